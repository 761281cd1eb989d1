// The help viewer: a help file named by the program, at a context number or at its
// contents. The files lie outside the system; the viewer looks in the "ayuda" folder
// beside the programs and otherwise says which file and topic were asked for.
#pragma once

#include <cstdint>
#include <string>

namespace plat {

// Opens help file 'archivo' at context 'contexto'.
void WinHelpContexto(const std::string& archivo, std::uint32_t contexto);
// Opens help file 'archivo' at its contents (index).
void WinHelpContenido(const std::string& archivo);

}  // namespace plat
