// The Resiliente library's own: its rule, its parameter dialog's caption and number and
// its help book; the entry points are those every batch algorithm shares.
#include "plugin/porlotes/DescripcionAlgoritmo.h"
#include "plugin/porlotes/ReglaResiliente.h"

namespace gradel {

ModuloPorLotes& moduloPorLotes() {
  static ModuloPorLotes unico(std::make_unique<ReglaResiliente>());
  return unico;
}

const DescripcionAlgoritmo& descripcionAlgoritmo() {
  static const DescripcionAlgoritmo d{"Parametros Resiliente", 2001, "resiliente.hlp"};
  return d;
}

}  // namespace gradel
