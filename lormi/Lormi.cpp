#include "lormi/Lormi.h"

#include "lormi/AyudaLormi.h"
#include "lormi/Ordenes.h"

namespace lormi {

int principal(const std::vector<std::string>& palabras, Consola& consola) {
  if (palabras.empty()) {
    consola.errores << ayudaGeneral();
    return estado(falla(Salida::Uso, ""));
  }
  const std::string& primera = palabras.front();
  if (primera == "--ayuda" || primera == "-h" || primera == "ayuda") {
    if (palabras.size() > 1 && primera == "ayuda" && buscaOrden(palabras[1]) != nullptr) {
      consola.salida << ayudaDe(palabras[1]);
      return 0;
    }
    consola.salida << ayudaGeneral();
    return 0;
  }
  Orden orden = buscaOrden(primera);
  if (orden == nullptr)
    return informa(consola, "", falla(Salida::Uso, "orden desconocida: «" + primera + "»"));
  return orden(std::vector<std::string>(palabras.begin() + 1, palabras.end()), consola);
}

}  // namespace lormi
