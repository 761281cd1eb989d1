#include "plugin/porlotes/ReglaLotes.h"

namespace gradel {

std::vector<ParametroRegla> ReglaLotes::valores() {
  return {{"eta", "Rata Aprendizaje", 2.0f, 0.0f, 100.0f},
          {"alfa", "Momento", 0.9f, 0.0f, 0.999f}};
}

void ReglaLotes::aplica(EstadoCompacto& e, const std::vector<double>& suma, std::uint16_t n) {
  const double rata = double(valor(Eta)) / double(n), momento = valor(Alfa);
  recorreEntrenables(e, [&](double& w, std::size_t i) {
    const double cambio = rata * suma[i] + momento * Anterior[i];
    w += cambio;
    Anterior[i] = cambio;
  });
}

}  // namespace gradel
