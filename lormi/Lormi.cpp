#include "lormi/Lormi.h"

#include <new>
#include <stdexcept>

#include "lormi/AyudaLormi.h"
#include "lormi/Ordenes.h"

namespace lormi {

namespace {

Fallo sinMemoria() {
  return falla(Salida::ErrorInterno, "memoria insuficiente: la orden se detuvo y no escribió nada");
}

}  // namespace

int principal(const std::vector<std::string>& palabras, Consola& consola) {
  if (palabras.empty()) {
    consola.errores << ayudaGeneral();
    return estado(falla(Salida::Uso, ""));
  }
  const std::string& primera = palabras.front();
  if (primera == "--ayuda" || primera == "-h" || primera == "ayuda") {
    // The command itself answers, so that its page is the same both ways (entrenar's
    // lists the algorithms at hand).
    if (palabras.size() > 1 && primera == "ayuda" && buscaOrden(palabras[1]) != nullptr)
      return buscaOrden(palabras[1])({"--ayuda"}, consola);
    consola.salida << ayudaGeneral();
    return 0;
  }
  Orden orden = buscaOrden(primera);
  if (orden == nullptr)
    return informa(consola, "", falla(Salida::Uso, "orden desconocida: «" + primera + "»"));
  try {
    return orden(std::vector<std::string>(palabras.begin() + 1, palabras.end()), consola);
  } catch (const std::bad_alloc&) {
    // Unwinding has run every output's destructor: no file beside a target is left,
    // and the memory it held is back for the message.
    return informa(consola, primera, sinMemoria());
  } catch (const std::length_error&) {
    return informa(consola, primera, sinMemoria());
  }
}

}  // namespace lormi
