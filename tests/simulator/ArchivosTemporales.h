// A scratch folder per test, removed afterwards, and small file helpers.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

class CarpetaTemporal {
 public:
  CarpetaTemporal() {
    static int contador = 0;
    Ruta = std::filesystem::temp_directory_path() /
           ("kelto-" + std::to_string(::getpid()) + "-" + std::to_string(contador++));
    std::filesystem::create_directories(Ruta);
  }
  ~CarpetaTemporal() { std::filesystem::remove_all(Ruta); }
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

  // The path of 'nombre' inside the folder.
  std::string ruta(const std::string& nombre) const { return (Ruta / nombre).string(); }
  // Writes 'contenido' to 'nombre' and returns its path.
  std::string escribe(const std::string& nombre, const std::string& contenido) const {
    std::ofstream(ruta(nombre), std::ios::binary) << contenido;
    return ruta(nombre);
  }

  std::filesystem::path Ruta;
};

// The whole content of a file, or "" when it cannot be read.
inline std::string leeArchivo(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}
