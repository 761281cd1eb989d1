// Stand-in for builds without the windowing layer: the dialog is never accepted.
#include <cstdint>

#include "plugin/porlotes/DescripcionAlgoritmo.h"

namespace gradel {

std::uint16_t ejecutaDialogoRegla(void*, const DescripcionAlgoritmo&, ReglaPorLotes&) { return 2; }

}  // namespace gradel
