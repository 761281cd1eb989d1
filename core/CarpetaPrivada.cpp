#include "core/CarpetaPrivada.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace {

// TMPDIR when set; otherwise shared memory when the system has it, since scratch
// files may be written many times a second (a best network at each improvement)
// and need not reach a disk; otherwise /tmp.
std::string carpetaBase() {
  const char* tmp = std::getenv("TMPDIR");
  if (tmp != nullptr && *tmp != '\0') return tmp;
  if (::access("/dev/shm", W_OK | X_OK) == 0) return "/dev/shm";
  return "/tmp";
}

}  // namespace

CarpetaPrivada::CarpetaPrivada() {
  std::string plantilla = carpetaBase() + "/redneu-XXXXXX";
  std::vector<char> nombre(plantilla.begin(), plantilla.end());
  nombre.push_back('\0');
  if (::mkdtemp(nombre.data()) != nullptr) Ruta = nombre.data();
}

CarpetaPrivada::~CarpetaPrivada() {
  if (Ruta.empty()) return;
  std::error_code ignorado;
  std::filesystem::remove_all(Ruta, ignorado);
}
