#include "plugin/gradel/BibliotecaDialogos.h"

#include <dlfcn.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "plugin/gradel/EntradasDialogos.h"

namespace gradel {

std::string rutaDialogosJunto(const void* direccion) {
  Dl_info info{};
  if (dladdr(direccion, &info) == 0 || info.dli_fname == nullptr || info.dli_fname[0] == '\0')
    return {};
  // The name the plug-in was loaded by may be relative to the folder the host was
  // in; behind a link, the dialogs lie beside the file itself.
  std::error_code ec;
  std::filesystem::path archivo = std::filesystem::canonical(info.dli_fname, ec);
  if (ec) archivo = std::filesystem::absolute(info.dli_fname, ec);
  if (ec || !archivo.has_parent_path()) return {};
  return (archivo.parent_path() / kBibliotecaDialogos).string();
}

namespace {

// Taken when the plug-in is loaded, while the host is still in the folder a
// relative path to the plug-in was given from.
const std::string kRutaDialogos = rutaDialogosJunto(reinterpret_cast<const void*>(&entradaDialogos));

void* cargaDialogos() {
  if (kRutaDialogos.empty()) {
    std::fprintf(stderr, "No se puede abrir el diálogo del algoritmo: no se sabe en qué carpeta está "
                         "el algoritmo, donde debe estar su biblioteca de diálogos %s.\n",
                 kBibliotecaDialogos);
    return nullptr;
  }
  void* manejador = dlopen(kRutaDialogos.c_str(), RTLD_NOW | RTLD_LOCAL);
  if (manejador == nullptr) {
    const char* causa = dlerror();
    std::fprintf(stderr, "No se puede abrir el diálogo del algoritmo: falta su biblioteca de "
                         "diálogos %s o no se puede cargar (%s).\n",
                 kRutaDialogos.c_str(), causa != nullptr ? causa : "causa desconocida");
  }
  return manejador;
}

}  // namespace

void* entradaDialogos(const char* nombre) {
  // Once loaded, kept; while missing, tried again at each request, so a library
  // put in place meanwhile is found without restarting the host.
  static void* manejador = nullptr;
  if (manejador == nullptr) manejador = cargaDialogos();
  if (manejador == nullptr) return nullptr;
  void* entrada = dlsym(manejador, nombre);
  if (entrada == nullptr)
    std::fprintf(stderr, "No se puede abrir el diálogo del algoritmo: la biblioteca de diálogos %s "
                         "no tiene la entrada %s.\n",
                 kRutaDialogos.c_str(), nombre);
  return entrada;
}

}  // namespace gradel
