// The names the designer gives and reads: anonymous network names and captions.
// Qt-free.
#pragma once

#include <string>

namespace vexdra {

// "anonim", the counter with a leading 0 when it has one digit, ".red":
// anonim00.red, anonim07.red, anonim100.red.
std::string nombreAnonimo(int contador);
// True when 'nombre' names a file to load: an anonymous name is 12 characters long
// and begins with "anonim" (anonim100.red, 13 characters, names a file).
bool esNombreArchivo(const std::string& nombre);
// The caption: the name, three blanks and "Esc:1/" with the scale divisor.
std::string textoTitulo(const std::string& nombre, int escala);

}  // namespace vexdra
