// Stand-in for builds without the windowing layer: the dialog is never accepted.
#include "plugin/gradel/DialogoParametros.h"

namespace gradel {

std::uint16_t ejecutaDialogoParametros(void*, Estructura&) { return 2; }

void muestraVentanaEntro() {}

}  // namespace gradel
