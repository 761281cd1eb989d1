#include "plugin/porlotes/ReglaRapida.h"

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
  const double mu = valor(Mu), decaimiento = valor(Decaimiento);
  const double epsilon = double(valor(Eta)) / double(n);
  const double encoge = mu / (1.0 + mu);
  // A step this small counts as none: the weight starts again from the gradient.
  constexpr double kQuieto = 0.001;
  recorreEntrenables(e, [&](double& w, std::size_t i) {
    const double g = suma[i] + decaimiento * w;
    const double antes = Paso[i], gAntes = Anterior[i];
    double paso = 0.0;
    if (antes > kQuieto) {
      if (g > 0.0) paso += epsilon * g;
      if (g > encoge * gAntes) paso += mu * antes;
      else paso += antes * g / (gAntes - g);
    } else if (antes < -kQuieto) {
      if (g < 0.0) paso += epsilon * g;
      if (g < encoge * gAntes) paso += mu * antes;
      else paso += antes * g / (gAntes - g);
    } else {
      paso += epsilon * g;
    }
    Paso[i] = paso;
    Anterior[i] = g;
    w += paso;
  });
}

}  // namespace gradel
