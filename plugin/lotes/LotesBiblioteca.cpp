// The Lotes library's own: its rule, its parameter dialog's caption and number and
// its help book; the entry points are those every batch algorithm shares.
#include "plugin/porlotes/DescripcionAlgoritmo.h"
#include "plugin/porlotes/ReglaLotes.h"

namespace gradel {

ModuloPorLotes& moduloPorLotes() {
  static ModuloPorLotes unico(std::make_unique<ReglaLotes>());
  return unico;
}

const DescripcionAlgoritmo& descripcionAlgoritmo() {
  static const DescripcionAlgoritmo d{"Parametros Lotes", 2003, "lotes.hlp"};
  return d;
}

}  // namespace gradel
