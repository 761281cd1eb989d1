// How a help request is named inside the built help: one book per help file (the file's
// name in lower case, without folder or extension) and one identifier per topic. The help
// generator writes these identifiers and the viewer looks them up, so both take them from
// here. Qt-free and header-only: the generator does not link the platform layer.
#pragma once

#include <cctype>
#include <cstdint>
#include <string>

namespace plat {

// The namespace and virtual folder of the compressed help, and its file beside the programs.
inline constexpr const char* kEspacioAyuda = "ze-lormi.ayuda";
inline constexpr const char* kCarpetaVirtualAyuda = "ayuda";
inline constexpr const char* kCarpetaAyuda = "ayuda";
inline constexpr const char* kArchivoAyuda = "ayuda.qch";

// The book of help file 'archivo' ("C:\\AYUDA\\Dunmira.HLP" gives "dunmira").
inline std::string libroAyuda(const std::string& archivo) {
  const std::size_t barra = archivo.find_last_of("/\\");
  std::string nombre = barra == std::string::npos ? archivo : archivo.substr(barra + 1);
  const std::size_t punto = nombre.rfind('.');
  if (punto != std::string::npos && punto > 0) nombre.resize(punto);
  for (char& c : nombre) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return nombre;
}

// The identifier of context 'contexto' of book 'libro' ("dunmira:1994").
inline std::string identificadorTema(const std::string& libro, std::uint32_t contexto) {
  return libro + ":" + std::to_string(contexto);
}

// The identifier of the contents page of book 'libro' ("dunmira:contenido").
inline std::string identificadorContenido(const std::string& libro) {
  return libro + ":contenido";
}

}  // namespace plat
