/*
 * Runs Quickprop with two memories per weight, which reinicia must size before aplica; their zeros
 * make the first step a pure gradient one.
 */
#include "plugin/porlotes/ReglaRapida.h"

#include "plugin/porlotes/PasosReglas.h"

namespace gradel {

std::vector<ParametroRegla> ReglaRapida::valores() {
  return {{"mu", "Crecimiento maximo", 1.75f, 0.01f, 10.0f},
          {"decaimiento", "Decaimiento", -0.0001f, -1.0f, 0.0f},
          {"eta", "Rata Aprendizaje", 0.7f, 0.0f, 100.0f}};
}

void ReglaRapida::reinicia(std::size_t entrenables) {
  Paso.assign(entrenables, 0.0);
  Anterior.assign(entrenables, 0.0);
}

void ReglaRapida::aplica(EstadoCompacto& e, const std::vector<double>& suma, std::uint16_t n) {
  const pasos::Dobles8 cero{};
  const double mu = valor(Mu);
  // The last field, mu / (1 + mu), is the slope ratio where the jump reaches mu times the old
  // step: for mu 1.75, 0.636 / 0.364 = 1.75.
  const PasoRapida paso{cero + mu, cero + valor(Decaimiento), cero + double(valor(Eta)) / double(n),
                        cero + mu / (1.0 + mu)};
  recorreConPaso(e, suma, Paso.data(), Anterior.data(), paso);
}

}  // namespace gradel
