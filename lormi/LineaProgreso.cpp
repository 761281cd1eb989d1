/*
 * Draws a one-line progress report over itself on a terminal and formats the figures in it.
 * muestra decides whether a redraw is due, takes the speed from velocidad and lets texto build the
 * words; termina wipes the line if one is showing. Speed and elapsed time count from the object's
 * construction, so it belongs right at the start of the run.
 */
#include "LineaProgreso.h"

#include <cmath>
#include <cstdio>

namespace lormi {

namespace {

constexpr std::chrono::milliseconds kCada{200};
// Carriage return and "erase to the end of the line".
constexpr const char* kBorra = "\r\x1b[K";

std::string fijo(double v, int decimales) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.*f", decimales, v);
  return buffer;
}

std::string general(float v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.4g", double(v));
  return buffer;
}

}  // namespace

std::string textoDuracion(double segundos) {
  if (!std::isfinite(segundos) || segundos < 0) return "-";
  // Rounded before it is split, so the seconds field cannot show 60: 59.6 becomes 60 and prints as
  // 0:01:00.
  const auto total = static_cast<unsigned long long>(segundos + 0.5);
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%llu:%02llu:%02llu", total / 3600, total / 60 % 60, total % 60);
  return buffer;
}

LineaProgreso::LineaProgreso(std::ostream& destino, bool terminal, std::uint64_t limite)
    : Destino(destino), Terminal(terminal), Limite(limite), Inicio(Reloj::now()), Ultima(Inicio) {}

std::string LineaProgreso::texto(std::uint64_t hechas, std::uint64_t limite, float rms, float max,
                                 std::optional<float> generalizacion, double porSegundo) {
  std::string t = "iteración " + std::to_string(hechas) + " de " + std::to_string(limite) +
                  "  medio " + general(rms) + "  máx " + general(max);
  if (generalizacion) t += "  gen " + general(*generalizacion);
  t += "  " + fijo(porSegundo, 0) + " it/s";
  // With 250 of 1000 done at 50 it/s, 750 / 50 gives 0:00:15. The subtraction is unsigned, so
  // hechas must not exceed limite.
  if (porSegundo > 0) t += "  quedan " + textoDuracion(double(limite - hechas) / porSegundo);
  return t;
}

void LineaProgreso::muestra(std::uint64_t hechas, float rms, float max,
                            std::optional<float> generalizacion) {
  if (!Terminal) return;
  const Reloj::time_point ahora = Reloj::now();
  // Ultima starts equal to Inicio, so nothing is drawn in the first 200 ms.
  if (ahora - Ultima < kCada) return;
  Ultima = ahora;
  Destino << kBorra << texto(hechas, Limite, rms, max, generalizacion, velocidad(hechas))
          << std::flush;
  Mostrada = true;
}

void LineaProgreso::termina() {
  if (Mostrada) Destino << kBorra << std::flush;
  Mostrada = false;
}

double LineaProgreso::segundos() const {
  return std::chrono::duration<double>(Reloj::now() - Inicio).count();
}

double LineaProgreso::velocidad(std::uint64_t hechas) const {
  const double s = segundos();
  return s > 0 ? double(hechas) / s : 0.0;
}

}  // namespace lormi
