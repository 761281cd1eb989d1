// A fresh directory for one test, removed with everything in it afterwards.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

class DirectorioTemporal {
 public:
  // Creates a new directory under 'base' (the system temporary folder by default).
  explicit DirectorioTemporal(const std::filesystem::path& base = {});
  ~DirectorioTemporal();
  DirectorioTemporal(const DirectorioTemporal&) = delete;
  DirectorioTemporal& operator=(const DirectorioTemporal&) = delete;

  const std::filesystem::path& ruta() const { return Ruta; }
  // 'nombre' inside the directory.
  std::filesystem::path operator/(const std::string& nombre) const { return Ruta / nombre; }
  // The names of the entries in the directory, sorted.
  std::vector<std::string> entradas() const;

 private:
  std::filesystem::path Ruta;
};

// The whole content of a file; empty when it cannot be read.
std::string leeArchivoEntero(const std::filesystem::path& ruta);
// Writes 'contenido' as the whole file; true when it was written.
bool escribeArchivoEntero(const std::filesystem::path& ruta, const std::string& contenido);
