// The batch libraries' PARAMETROS dialog, in the dialog library beside the plug-in,
// loaded on the first request: a training run never maps it.
#include "plugin/gradel/BibliotecaDialogos.h"
#include "plugin/gradel/EntradasDialogos.h"
#include "plugin/porlotes/DescripcionAlgoritmo.h"

namespace gradel {

std::uint16_t ejecutaDialogoRegla(void* padre, const DescripcionAlgoritmo& d, ReglaPorLotes& regla) {
  const auto dialogo = reinterpret_cast<EntradaDialogoRegla>(entradaDialogos(kEntradaDialogoRegla));
  return dialogo != nullptr ? dialogo(padre, &d, &regla) : kDialogoSinCrear;
}

}  // namespace gradel
