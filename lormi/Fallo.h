// What a step of a command reports: success, or the kind of failure with the
// file and line it concerns and a Spanish message for the user.
#pragma once

#include <cstddef>
#include <string>

namespace lormi {

// The program's exit status, one per kind of failure.
enum class Salida : int {
  Exito = 0,
  ErrorInterno = 1,       // out of memory or an inconsistency of the program itself
  Uso = 2,                // an unknown option, a missing argument, a malformed number
  ArchivoIlegible = 3,    // an input file that does not exist or cannot be read
  RedInvalida = 4,        // a network file the programs refuse
  PatronesInvalidos = 5,  // a pattern file the programs refuse, or one that does not fit
  DatosInvalidos = 6,     // data to import that does not make a pattern file
  EscrituraFallida = 7,   // an output file that could not be written
  Algoritmo = 8,          // a plug-in that does not load or lacks an entry that is needed
  Divergencia = 9,        // training stopped because an error stopped being finite
  Interrumpido = 130,     // the user interrupted the run
};

// The result of one step: Exito, or a failure with what the user must be told.
struct Fallo {
  Salida codigo = Salida::Exito;
  std::string mensaje;     // Spanish, without the program's name in front
  std::string archivo;     // the file concerned; empty when none
  std::size_t linea = 0;   // its line, counted from 1; 0 when none

  // True for success.
  bool ok() const { return codigo == Salida::Exito; }
};

// Success.
inline Fallo bien() { return {}; }
// A failure of kind 'codigo'.
inline Fallo falla(Salida codigo, std::string mensaje, std::string archivo = {},
                   std::size_t linea = 0) {
  return Fallo{codigo, std::move(mensaje), std::move(archivo), linea};
}

// The exit status of 'f'.
inline int estado(const Fallo& f) { return static_cast<int>(f.codigo); }

}  // namespace lormi
