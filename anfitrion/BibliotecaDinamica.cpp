#include "anfitrion/BibliotecaDinamica.h"

#include <dlfcn.h>

#include "anfitrion/SimbolosEnMemoria.h"
#include "anfitrion/SinMayusculas.h"

namespace plat {

std::unique_ptr<BibliotecaDinamica> BibliotecaDinamica::carga(const std::string& ruta) {
  // A bare name would make dlopen search the library path: only the file given is loaded.
  std::string camino = ruta;
  if (camino.find('/') == std::string::npos) camino = "./" + camino;
  std::vector<std::string> nombres = simbolosExportadosElf(camino);
  void* manejador = dlopen(camino.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (!manejador) return nullptr;
  // A file without section headers still has its dynamic section, as loaded.
  if (nombres.empty()) nombres = simbolosEnMemoria(manejador);
  return std::unique_ptr<BibliotecaDinamica>(
      new BibliotecaDinamica(manejador, ruta, std::move(nombres)));
}

BibliotecaDinamica::BibliotecaDinamica(void* manejador, std::string ruta,
                                       std::vector<std::string> nombres)
    : manejador_(manejador), ruta_(std::move(ruta)), nombres_(std::move(nombres)) {}

BibliotecaDinamica::~BibliotecaDinamica() { dlclose(manejador_); }

void* BibliotecaDinamica::GetProcAddress(const std::string& nombre) const {
  const std::string* elegido = nullptr;
  int parecidos = 0;
  for (const std::string& n : nombres_) {
    if (n == nombre) {
      elegido = &n;
      parecidos = 1;
      break;
    }
    if (igualesSinMayusculas(n, nombre)) {
      elegido = &n;
      ++parecidos;
    }
  }
  // Two names that differ only in case leave no way to tell which one was meant.
  if (!elegido || parecidos != 1) return nullptr;
  return dlsym(manejador_, elegido->c_str());
}

}  // namespace plat
