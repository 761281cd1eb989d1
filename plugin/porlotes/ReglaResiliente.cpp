#include "plugin/porlotes/ReglaResiliente.h"

#include <algorithm>

#include "plugin/porlotes/PasosReglas.h"

namespace gradel {

std::vector<ParametroRegla> ReglaResiliente::valores() {
  return {{"eta+", "Aumento del paso", 1.2f, 1.0f, 10.0f},
          {"eta-", "Reduccion del paso", 0.5f, 0.0f, 1.0f},
          {"delta_min", "Paso minimo", 0.0f, 0.0f, 1000.0f},
          {"delta_max", "Paso maximo", 50.0f, 0.0f, 1000.0f},
          {"delta0", "Primer paso", 0.1f, 0.0f, 1000.0f}};
}

std::string ReglaResiliente::objecionConjunta(const std::vector<ParametroRegla>& p) const {
  if (p[DeltaMin].valor > p[DeltaMax].valor) return "El paso minimo no puede superar al paso maximo";
  return {};
}

void ReglaResiliente::reinicia(std::size_t entrenables) {
  // A negative step stands for the first step not yet taken: delta0 is read then, so
  // that a first step set before the first iteration counts.
  Paso.assign(entrenables, -1.0);
  Anterior.assign(entrenables, 0.0);
}

void ReglaResiliente::aplica(EstadoCompacto& e, const std::vector<double>& suma, std::uint16_t) {
  const pasos::Dobles8 cero{};
  const double minimo = valor(DeltaMin), maximo = valor(DeltaMax);
  const PasoResiliente paso{cero + valor(EtaMas), cero + valor(EtaMenos), cero + minimo, cero + maximo,
                            cero + std::clamp(double(valor(Delta0)), minimo, maximo)};
  recorreConPaso(e, suma, Paso.data(), Anterior.data(), paso);
}

}  // namespace gradel
