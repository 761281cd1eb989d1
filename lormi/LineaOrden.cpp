// Reading one command's line: help first, then the options and the file names.
#include "lormi/AyudaLormi.h"
#include "lormi/Ordenes.h"

namespace lormi {

// Help wins over every other fault of the line, so that it is always reachable.
bool pideAyuda(const std::vector<std::string>& palabras) {
  for (const std::string& p : palabras) {
    if (p == "--") return false;
    if (p == "--ayuda" || p == "-h") return true;
  }
  return false;
}

int leeLinea(Consola& consola, const char* orden, const std::vector<std::string>& palabras,
             std::span<const Opcion> opciones, const Nombres& nombres, Argumentos& a) {
  if (pideAyuda(palabras)) {
    consola.salida << ayudaDe(orden);
    return 0;
  }
  if (Fallo f = a.analiza(palabras, opciones); !f.ok()) return informa(consola, orden, f);
  const std::size_t n = a.nombres().size();
  if (n < nombres.necesarios.size())
    return informa(consola, orden,
                   falla(Salida::Uso, std::string("falta ") + nombres.necesarios[n]));
  if (n > nombres.maximo)
    return informa(consola, orden, falla(Salida::Uso, "sobra «" + a.nombres()[nombres.maximo] + "»"));
  return -1;
}

}  // namespace lormi
