// The scratch folder every test folder uses: a fresh folder of its own, removed
// with everything in it afterwards, and whole-file reads and writes as bytes.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace prueba {

// A new folder with a name no other test or process uses (tests run as
// parallel processes), under 'base' or the system's temporary folder.
class CarpetaTemporal {
 public:
  explicit CarpetaTemporal(const std::filesystem::path& base = {});
  // Gives back the rights a test may have taken away, then removes it all.
  ~CarpetaTemporal();
  CarpetaTemporal(const CarpetaTemporal&) = delete;
  CarpetaTemporal& operator=(const CarpetaTemporal&) = delete;

  // The folder; empty when it could not be created.
  const std::filesystem::path& ruta() const { return Ruta; }
  // The path of 'nombre' inside the folder.
  std::string ruta(const std::string& nombre) const { return (Ruta / nombre).string(); }
  std::filesystem::path operator/(const std::string& nombre) const { return Ruta / nombre; }
  // Writes 'contenido' as the file 'nombre' and returns its path.
  std::string escribe(const std::string& nombre, std::string_view contenido) const;
  // The names in the folder, sorted: what a test left, or what a save left beside.
  std::vector<std::string> entradas() const;
  // How many names the folder holds.
  std::size_t cuantosArchivos() const { return entradas().size(); }

 private:
  std::filesystem::path Ruta;
};

// The whole content of a file as bytes; empty when it cannot be read.
std::string leeArchivo(const std::filesystem::path& ruta);
// Writes 'contenido' as the whole file, replacing it; true when it was written.
bool escribeArchivo(const std::filesystem::path& ruta, std::string_view contenido);

}  // namespace prueba
