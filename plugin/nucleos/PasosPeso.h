// The momentum step of back-propagation on runs of weights, the innermost loop of
// training: delta = error x Eta x source output + previous delta x Alpha, rounded to
// float; weight += delta in double.
#pragma once

#include <cstddef>

namespace gradel {

// One momentum step: the change is rounded to float, the weight stays double.
inline void paso(double& peso, float& anterior, double errorPorEtaPorSalida, double alpha) {
  float delta = float(errorPorEtaPorSalida + double(anterior) * alpha);
  peso += double(delta);
  anterior = delta;
}

// The step on 'largo' weights whose sources are the consecutive outputs x.
[[gnu::always_inline]] inline void pasosSeguidos(double* __restrict w, float* __restrict ant,
                                                 const double* __restrict x, std::size_t largo,
                                                 double errorPorEta, double alpha) {
  for (std::size_t k = 0; k < largo; ++k) paso(w[k], ant[k], errorPorEta * x[k], alpha);
}

// pasosSeguidos in vector form where the processor has 256-bit vectors.
void pasosSeguidosRapido(double* w, float* ant, const double* x, std::size_t largo,
                         double errorPorEta, double alpha);
// The step on 'filas' consecutive runs of 'largo' weights, all reading the outputs x;
// run r learns with errorPorEta[r].
void pasosFilasRapido(double* w, float* ant, const double* x, std::size_t largo, std::size_t filas,
                      const double* errorPorEta, double alpha);

}  // namespace gradel
