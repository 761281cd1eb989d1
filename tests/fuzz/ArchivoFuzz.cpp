#include "tests/fuzz/ArchivoFuzz.h"

#include <filesystem>
#include <system_error>

#include "tests/apoyo/CarpetaTemporal.h"

namespace fs = std::filesystem;

namespace {

// Removed when the process exits, with everything the checks left in it.
const prueba::CarpetaTemporal& carpetaDelProceso() {
  static const prueba::CarpetaTemporal carpeta([] {
    std::error_code ec;
    return fs::is_directory("/dev/shm", ec) ? fs::path("/dev/shm") : fs::path();
  }());
  return carpeta;
}

}  // namespace

std::string rutaFuzz(const std::string& nombre) { return carpetaDelProceso().ruta(nombre); }
