/*
 * Gives a test its own folder through mkdtemp and removes the tree when the object dies. Ruta
 * stays empty when the folder could not be made, and the destructor then removes nothing.
 */
#include "DirectorioTemporal.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

DirectorioTemporal::DirectorioTemporal(const std::filesystem::path& base) {
  std::filesystem::path raiz = base.empty() ? std::filesystem::temp_directory_path() : base;
  std::string plantilla = (raiz / "rn_prueba_XXXXXX").string();
  if (::mkdtemp(plantilla.data()) != nullptr) Ruta = plantilla;
}

DirectorioTemporal::~DirectorioTemporal() {
  if (Ruta.empty()) return;
  // With an error_code these calls report failure instead of throwing, which would end the process
  // from a destructor.
  std::error_code ec;
  // Tests may leave parts read-only; give them back before removing.
  std::filesystem::permissions(Ruta, std::filesystem::perms::owner_all,
                               std::filesystem::perm_options::add, ec);
  std::filesystem::remove_all(Ruta, ec);
}

std::vector<std::string> DirectorioTemporal::entradas() const {
  std::vector<std::string> nombres;
  std::error_code ec;
  // A folder that cannot be opened yields an empty list.
  for (const auto& e : std::filesystem::directory_iterator(Ruta, ec))
    nombres.push_back(e.path().filename().string());
  std::sort(nombres.begin(), nombres.end());
  return nombres;
}

std::string leeArchivoEntero(const std::filesystem::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}

bool escribeArchivoEntero(const std::filesystem::path& ruta, const std::string& contenido) {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f << contenido;
  // Closing flushes the buffer, so a write that fails only then still shows in fail().
  f.close();
  return !f.fail();
}
