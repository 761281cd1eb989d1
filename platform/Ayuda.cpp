/*
 * Packs each help call into one request for the installed interaction to show; the contents form
 * sends context 0.
 */
#include "platform/Ayuda.h"

#include "platform/Interaccion.h"

namespace plat {

void WinHelpContexto(const std::string& archivo, std::uint32_t contexto) {
  interaccion().ayuda(PedidoAyuda{archivo, TipoAyuda::Contexto, contexto});
}

void WinHelpContenido(const std::string& archivo) {
  interaccion().ayuda(PedidoAyuda{archivo, TipoAyuda::Contenido, 0});
}

}  // namespace plat
