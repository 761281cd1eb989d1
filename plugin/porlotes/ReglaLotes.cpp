/*
 * Turns the rule's two parameters into a step and runs it over the state, with one memory per
 * weight that reinicia must size first.
 */
#include "plugin/porlotes/ReglaLotes.h"

#include "plugin/porlotes/PasosReglas.h"

namespace gradel {

std::vector<ParametroRegla> ReglaLotes::valores() {
  return {{"eta", "Rata Aprendizaje", 2.0f, 0.0f, 100.0f},
          {"alfa", "Momento", 0.9f, 0.0f, 0.999f}};
}

void ReglaLotes::aplica(EstadoCompacto& e, const std::vector<double>& suma, std::uint16_t n) {
  const pasos::Dobles8 cero{};
  const PasoLotes paso{cero + double(valor(Eta)) / double(n), cero + valor(Alfa)};
  // The null pointer keeps the loop from loading or storing a second memory.
  recorreConPaso(e, suma, Anterior.data(), nullptr, paso);
}

}  // namespace gradel
