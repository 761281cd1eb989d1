// Reading the command's input files and writing its output files so that an
// output is either complete or not there at all.
#pragma once

#include <cstdint>
#include <fstream>
#include <functional>
#include <memory>
#include <streambuf>
#include <string>
#include <string_view>
#include <vector>

#include "Consola.h"
#include "EscrituraSegura.h"
#include "Fallo.h"
#include "PATRONES.h"
#include "Vexdraco.h"

namespace lormi {

// What one kind of input can hold at most, and how a longer one is refused.
struct LimiteEntrada {
  std::size_t bytes;   // the most bytes an input of the kind takes
  Salida codigo;       // the kind of the refusal
  const char* que;     // the kind of file, as the message names it
  const char* porque;  // what the bound comes from
};

// No bound: the input is bounded by the caller in some other way.
inline constexpr LimiteEntrada kSinLimite{SIZE_MAX, Salida::ArchivoIlegible, "", ""};
// A network file: 65535 neurons and 65535 connections.
inline constexpr LimiteEntrada kLimiteRed{kMaxBytesRed, Salida::RedInvalida, "un archivo de red",
                                          "65535 neuronas y 65535 conexiones"};
// A pattern file: 16383 values.
inline constexpr LimiteEntrada kLimitePatrones{kMaxBytesPatrones, Salida::PatronesInvalidos,
                                               "un archivo de patrones", "16383 valores"};

// Chooses an input's bound from its first bytes (at most 64, fewer only when the
// input is shorter).
using EligeLimite = std::function<const LimiteEntrada&(std::string_view inicio)>;

// The whole content of 'ruta' ("-" reads the standard input); a failure of kind
// ArchivoIlegible naming the file otherwise, and one of the bound's kind as soon
// as the input passes what it can hold (an endless pipe, /dev/zero).
Fallo leeEntrada(const std::string& ruta, std::string& texto, const LimiteEntrada& limite);
// The same, with the bound chosen from the input's first bytes.
Fallo leeEntrada(const std::string& ruta, std::string& texto, const EligeLimite& elige);
// The first 'n' bytes of the file 'ruta' (fewer when it is shorter; none when it
// cannot be read or is "-", which is not read twice).
std::string inicioDe(const std::string& ruta, std::size_t n);
// A failure of kind ArchivoIlegible when 'ruta' cannot be opened for reading.
Fallo entradaLegible(const std::string& ruta);
// A failure of kind EscrituraFallida when 'ruta' cannot be written: its folder is
// missing or not writable, it is a folder, or an existing file may not be written.
// A character device the user may write (/dev/null) is accepted and written into.
// Checked before long work, so that its result is not lost at the end.
Fallo salidaPosible(const std::string& ruta);
// True when 'ruta' is a character device (/dev/null), which keeps nothing written to it.
bool esDispositivo(const std::string& ruta);
// Writes 'contenido' to 'ruta' ("-" writes the standard output), beside the
// target first and then in its place.
Fallo escribeSalida(Consola& consola, const std::string& ruta, const std::string& contenido);

// An output written as it is produced: into a file beside the target, which
// replaces the target only when confirmed; otherwise it is removed.
class SalidaDiferida {
 public:
  // Creates the file beside 'ruta'; see abierta().
  explicit SalidaDiferida(std::string ruta);
  ~SalidaDiferida();
  SalidaDiferida(const SalidaDiferida&) = delete;
  SalidaDiferida& operator=(const SalidaDiferida&) = delete;

  // True while the output can still be completed.
  bool abierta() const { return Archivo.abierta(); }
  // Where the content goes.
  std::ostream& flujo() { return Flujo; }
  // Completes the file and puts it in place of the target; true when it is there.
  bool confirma();

 private:
  // Hands the stream's text to the file in pieces, so a long output is never
  // held whole in memory.
  class Tampon : public std::streambuf {
   public:
    explicit Tampon(EscrituraSegura& archivo);
    // Writes what the buffer holds; false when the file refused it.
    bool vacia();

   protected:
    int_type overflow(int_type c) override;
    int sync() override;

   private:
    EscrituraSegura& Archivo;
    std::vector<char> Datos;
  };

  EscrituraSegura Archivo;
  Tampon Buffer;
  std::ostream Flujo;
  bool Confirmada = false;
};

}  // namespace lormi
