/*
 * Makes a uniquely named scratch folder, fills and lists it, and deletes it when the object dies.
 * Ruta is set once, in the constructor, and stays empty if creation failed, which the destructor
 * checks first.
 */
#include "tests/apoyo/CarpetaTemporal.h"

#include <stdlib.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <system_error>

namespace prueba {

namespace fs = std::filesystem;

CarpetaTemporal::CarpetaTemporal(const fs::path& base) {
  std::error_code ec;
  fs::path raiz = base.empty() ? fs::temp_directory_path(ec) : base;
  // mkdtemp overwrites the six X in place, so it needs a writable string.
  std::string plantilla = (raiz / "rn_prueba_XXXXXX").string();
  if (::mkdtemp(plantilla.data()) != nullptr) Ruta = plantilla;
}

CarpetaTemporal::~CarpetaTemporal() {
  if (Ruta.empty()) return;
  std::error_code ec;
  // Only the top folder regains its rights, without which remove_all could not list or empty it.
  fs::permissions(Ruta, fs::perms::owner_all, fs::perm_options::add, ec);
  fs::remove_all(Ruta, ec);
}

std::string CarpetaTemporal::escribe(const std::string& nombre, std::string_view contenido) const {
  escribeArchivo(Ruta / nombre, contenido);
  return ruta(nombre);
}

std::vector<std::string> CarpetaTemporal::entradas() const {
  std::vector<std::string> nombres;
  std::error_code ec;
  // A folder that cannot be opened yields no entries.
  for (const auto& e : fs::directory_iterator(Ruta, ec))
    nombres.push_back(e.path().filename().string());
  std::sort(nombres.begin(), nombres.end());
  return nombres;
}

std::string leeArchivo(const fs::path& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

bool escribeArchivo(const fs::path& ruta, std::string_view contenido) {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f.write(contenido.data(), static_cast<std::streamsize>(contenido.size()));
  // Closing flushes the buffer, so a late write error still reaches fail().
  f.close();
  return !f.fail();
}

}  // namespace prueba
