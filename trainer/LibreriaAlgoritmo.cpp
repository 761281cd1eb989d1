#include "LibreriaAlgoritmo.h"

#include <dlfcn.h>

#include <cctype>

namespace {

std::string enMayusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string enMinusculas(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// Plug-ins spell their exports in any case (Gradel uses capitals): try the host's
// spelling, then the all-capitals and all-lowercase forms.
void* buscaEntrada(void* manejador, const char* nombre) {
  for (const std::string& forma : {std::string(nombre), enMayusculas(nombre), enMinusculas(nombre)}) {
    if (void* simbolo = ::dlsym(manejador, forma.c_str())) return simbolo;
  }
  return nullptr;
}

template <typename Fn>
bool enlaza(void* manejador, const char* nombre, Fn& destino) {
  destino = reinterpret_cast<Fn>(buscaEntrada(manejador, nombre));
  return destino != nullptr;
}

// A bare file name would make the loader search the system's library folders
// instead of the folder the user chose it in.
std::string rutaExplicita(const std::string& ruta) {
  return ruta.find('/') == std::string::npos ? "./" + ruta : ruta;
}

}  // namespace

LibreriaAlgoritmo::~LibreriaAlgoritmo() { liberar(); }

LibreriaAlgoritmo::Resultado LibreriaAlgoritmo::cargar(const std::string& ruta) {
  liberar();
  void* manejador = ::dlopen(rutaExplicita(ruta).c_str(), RTLD_NOW | RTLD_LOCAL);
  if (manejador == nullptr) return NoSeCargo;
  EntradasAlgoritmo e;
  // The host's binding order; the first missing entry refuses the library.
  bool completa = enlaza(manejador, "inicializaPeso", e.inicializaPeso) &&
                  enlaza(manejador, "inicializaRed", e.inicializaRed) &&
                  enlaza(manejador, "inicializaPat", e.inicializaPat) &&
                  enlaza(manejador, "salvar", e.salvar) &&
                  enlaza(manejador, "iteracion", e.iteracion) &&
                  enlaza(manejador, "parametros", e.parametros) &&
                  enlaza(manejador, "errorGeneraliza", e.errorGeneraliza);
  if (!completa) {
    ::dlclose(manejador);
    return FormatoErroneo;
  }
  Manejador = manejador;
  Entradas = e;
  return Cargada;
}

void LibreriaAlgoritmo::liberar() {
  if (Manejador != nullptr) ::dlclose(Manejador);
  Manejador = nullptr;
  Entradas = EntradasAlgoritmo{};
}
