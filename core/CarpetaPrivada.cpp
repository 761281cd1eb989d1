#include "CarpetaPrivada.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

CarpetaPrivada::CarpetaPrivada() {
  const char* tmp = std::getenv("TMPDIR");
  std::string plantilla = std::string(tmp != nullptr && *tmp != '\0' ? tmp : "/tmp") + "/redneu-XXXXXX";
  std::vector<char> nombre(plantilla.begin(), plantilla.end());
  nombre.push_back('\0');
  if (::mkdtemp(nombre.data()) != nullptr) Ruta = nombre.data();
}

CarpetaPrivada::~CarpetaPrivada() {
  if (Ruta.empty()) return;
  std::error_code ignorado;
  std::filesystem::remove_all(Ruta, ignorado);
}
