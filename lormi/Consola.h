// Where a command writes: its results, its messages and, on a terminal, its
// progress line; and how a failure is told to the user.
#pragma once

#include <ostream>
#include <string>

#include "lormi/Fallo.h"

namespace lormi {

// The standard output and error of one run of the program.
struct Consola {
  std::ostream& salida;   // results
  std::ostream& errores;  // messages and the progress line
  bool terminal = false;  // the error stream is a terminal: progress is shown
};

// Writes 'f' on the error stream as "lormi ORDEN: ARCHIVO:LINEA: mensaje" (the file
// and line only when known; a usage failure adds where help is) and returns the
// exit status.
int informa(Consola& consola, const std::string& orden, const Fallo& f);

// Writes a warning that does not stop the command.
void avisa(Consola& consola, const std::string& orden, const std::string& archivo,
           std::size_t linea, const std::string& mensaje);

}  // namespace lormi
