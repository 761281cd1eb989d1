// The progress line of a training run on a terminal: iteration, errors, speed and
// the time left to the iteration limit, rewritten in place a few times a second.
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <ostream>
#include <string>

namespace lormi {

// One run's progress line; silent when the stream is not a terminal.
class LineaProgreso {
 public:
  LineaProgreso(std::ostream& destino, bool terminal, std::uint64_t limite);

  // After an iteration: redraws the line when enough time has passed since the last.
  void muestra(std::uint64_t hechas, float rms, float max, std::optional<float> generalizacion);
  // Clears the line, so that what follows starts on a clean one.
  void termina();
  // Iterations per second so far.
  double velocidad(std::uint64_t hechas) const;
  // Seconds since the run started.
  double segundos() const;

  // The text of the line (without its terminal controls).
  static std::string texto(std::uint64_t hechas, std::uint64_t limite, float rms, float max,
                           std::optional<float> generalizacion, double porSegundo);

 private:
  using Reloj = std::chrono::steady_clock;
  std::ostream& Destino;
  bool Terminal;
  std::uint64_t Limite;
  Reloj::time_point Inicio;
  Reloj::time_point Ultima;
  bool Mostrada = false;
};

// A duration as "h:mm:ss".
std::string textoDuracion(double segundos);

}  // namespace lormi
