#include "anfitrion/LibreriaAlgoritmo.h"

namespace murvo {

namespace {

// Entries are matched by name without regard to letter case (Gradel exports capitals).
template <typename Fn>
bool enlaza(const plat::BibliotecaDinamica& biblioteca, const char* nombre, Fn& destino) {
  destino = reinterpret_cast<Fn>(biblioteca.GetProcAddress(nombre));
  return destino != nullptr;
}

}  // namespace

LibreriaAlgoritmo::Resultado LibreriaAlgoritmo::cargar(const std::string& ruta) {
  liberar();
  std::unique_ptr<plat::BibliotecaDinamica> b = plat::BibliotecaDinamica::carga(ruta);
  if (!b) return NoSeCargo;
  EntradasAlgoritmo e;
  // The host's binding order; the first missing entry refuses the library.
  bool completa = enlaza(*b, "inicializaPeso", e.inicializaPeso) &&
                  enlaza(*b, "inicializaRed", e.inicializaRed) &&
                  enlaza(*b, "inicializaPat", e.inicializaPat) &&
                  enlaza(*b, "salvar", e.salvar) &&
                  enlaza(*b, "iteracion", e.iteracion) &&
                  enlaza(*b, "parametros", e.parametros) &&
                  enlaza(*b, "errorGeneraliza", e.errorGeneraliza);
  if (!completa) return FormatoErroneo;  // b frees the library
  // Missing optional entries stay null and refuse nothing.
  enlaza(*b, "ponParametros", e.ponParametros);
  enlaza(*b, "leeParametros", e.leeParametros);
  enlaza(*b, "inicializaPesoSemilla", e.inicializaPesoSemilla);
  enlaza(*b, "parametro", e.parametro);
  enlaza(*b, "copiaPesos", e.copiaPesos);
  Biblioteca = std::move(b);
  Entradas = e;
  return Cargada;
}

void LibreriaAlgoritmo::liberar() {
  Entradas = EntradasAlgoritmo{};
  Biblioteca.reset();
}

}  // namespace murvo
