#include "ArchivoFuzz.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {

fs::path& directorio() {
  static fs::path dir;
  return dir;
}

void borraDirectorio() {
  std::error_code ec;
  fs::remove_all(directorio(), ec);
}

const fs::path& directorioDelProceso() {
  fs::path& dir = directorio();
  if (!dir.empty()) return dir;
  std::error_code ec;
  fs::path base = fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::temp_directory_path();
  // The pid keeps parallel fuzzing jobs apart.
  dir = base / ("rn_fuzz_" + std::to_string(::getpid()));
  fs::create_directories(dir, ec);
  std::atexit(borraDirectorio);
  return dir;
}

}  // namespace

std::string rutaFuzz(const std::string& nombre) { return (directorioDelProceso() / nombre).string(); }

bool escribeBytes(const std::string& ruta, std::string_view datos) {
  std::ofstream f(ruta, std::ios::binary | std::ios::trunc);
  f.write(datos.data(), static_cast<std::streamsize>(datos.size()));
  f.close();
  return !f.fail();
}

std::string leeBytes(const std::string& ruta) {
  std::ifstream f(ruta, std::ios::binary);
  std::ostringstream s;
  s << f.rdbuf();
  return s.str();
}
