// The stand-alone C++ console program that loads and simulates one network.
#pragma once

#include <iosfwd>
#include <string>

namespace kelto {

// Writes the 106-line program for the network file 'nombreArchivo' (its full path,
// as the open dialog returned it), simulated as feed-forward when 'feedForw' is 1.
void escribePrograma(std::ostream& s, const std::string& nombreArchivo, int feedForw);

// The text of the path inside the program's header comment: one line that cannot
// close the comment.
std::string textoEnComentario(const std::string& texto);
// 'texto' as the characters of a C++ string literal, quotes excluded.
std::string textoEnLiteral(const std::string& texto);

}  // namespace kelto
