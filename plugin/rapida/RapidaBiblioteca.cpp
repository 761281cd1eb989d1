// The Rapida library's own: its rule, its parameter dialog's caption and number and
// its help book; the entry points are those every batch algorithm shares.
#include "plugin/porlotes/DescripcionAlgoritmo.h"
#include "plugin/porlotes/ReglaRapida.h"

namespace gradel {

ModuloPorLotes& moduloPorLotes() {
  static ModuloPorLotes unico(std::make_unique<ReglaRapida>());
  return unico;
}

const DescripcionAlgoritmo& descripcionAlgoritmo() {
  static const DescripcionAlgoritmo d{"Parametros Rapida", 2002, "rapida.hlp"};
  return d;
}

}  // namespace gradel
