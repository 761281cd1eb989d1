// The windowing side of Gradel's entry points, in the dialog library beside the
// plug-in, loaded on the first PARAMETROS or VENTANA: a training run never maps it.
#include "plugin/gradel/BibliotecaDialogos.h"
#include "plugin/gradel/DialogoParametros.h"
#include "plugin/gradel/EntradasDialogos.h"

namespace gradel {

std::uint16_t ejecutaDialogoParametros(void* padre, Estructura& datos) {
  const auto dialogo = reinterpret_cast<EntradaDialogoParametros>(entradaDialogos(kEntradaDialogoParametros));
  return dialogo != nullptr ? dialogo(padre, &datos) : kDialogoSinCrear;
}

void muestraVentanaEntro() {
  const auto caja = reinterpret_cast<EntradaVentanaEntro>(entradaDialogos(kEntradaVentanaEntro));
  if (caja != nullptr) caja();
}

}  // namespace gradel
