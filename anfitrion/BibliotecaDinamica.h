// Dynamic libraries: load by path, look entries up by name without regard to
// letter case, free on destruction.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace plat {

// A loaded shared library; freed when destroyed.
class BibliotecaDinamica {
 public:
  // Loads the library at 'ruta' (a path, never searched for); null when it cannot be loaded.
  static std::unique_ptr<BibliotecaDinamica> carga(const std::string& ruta);
  ~BibliotecaDinamica();
  BibliotecaDinamica(const BibliotecaDinamica&) = delete;
  BibliotecaDinamica& operator=(const BibliotecaDinamica&) = delete;

  // The entry whose exported name equals 'nombre' ignoring letter case; an exact match
  // wins; null when there is none, or several that differ only in case.
  void* GetProcAddress(const std::string& nombre) const;
  // The names the library exports (defined functions and data), in its table order.
  const std::vector<std::string>& nombresExportados() const { return nombres_; }
  const std::string& ruta() const { return ruta_; }

 private:
  BibliotecaDinamica(void* manejador, std::string ruta, std::vector<std::string> nombres);
  void* manejador_;
  std::string ruta_;
  std::vector<std::string> nombres_;
};

// The exported (defined, global or weak) symbol names of an ELF shared library file;
// empty when the file is not one. Every offset is checked against the file size.
std::vector<std::string> simbolosExportadosElf(const std::string& ruta);

}  // namespace plat
