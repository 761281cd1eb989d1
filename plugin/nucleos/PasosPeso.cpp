// Each loop is compiled twice, once with 256-bit vectors, and the version the
// processor can run is chosen at each call. Only separate multiplies and adds are used (no
// fused multiply-add), so both versions round exactly alike.
#include "plugin/nucleos/PasosPeso.h"

#include "plugin/nucleos/Procesador.h"

namespace gradel {

namespace {

[[gnu::always_inline]] inline void pasosFilas(double* w, float* ant, const double* x,
                                              std::size_t largo, std::size_t filas,
                                              const double* errorPorEta, double alpha) {
  for (std::size_t r = 0; r < filas; ++r)
    pasosSeguidos(w + r * largo, ant + r * largo, x, largo, errorPorEta[r], alpha);
}

__attribute__((target("avx2"))) void pasosSeguidosAvx2(double* w, float* ant, const double* x,
                                                       std::size_t largo, double e, double a) {
  pasosSeguidos(w, ant, x, largo, e, a);
}

void pasosSeguidosBase(double* w, float* ant, const double* x, std::size_t largo, double e,
                       double a) {
  pasosSeguidos(w, ant, x, largo, e, a);
}

__attribute__((target("avx2"))) void pasosFilasAvx2(double* w, float* ant, const double* x,
                                                    std::size_t largo, std::size_t filas,
                                                    const double* e, double a) {
  pasosFilas(w, ant, x, largo, filas, e, a);
}

void pasosFilasBase(double* w, float* ant, const double* x, std::size_t largo, std::size_t filas,
                    const double* e, double a) {
  pasosFilas(w, ant, x, largo, filas, e, a);
}

}  // namespace

void pasosSeguidosRapido(double* w, float* ant, const double* x, std::size_t largo,
                         double errorPorEta, double alpha) {
  (hayVectores() ? pasosSeguidosAvx2 : pasosSeguidosBase)(w, ant, x, largo, errorPorEta, alpha);
}

void pasosFilasRapido(double* w, float* ant, const double* x, std::size_t largo, std::size_t filas,
                      const double* errorPorEta, double alpha) {
  (hayVectores() ? pasosFilasAvx2 : pasosFilasBase)(w, ant, x, largo, filas, errorPorEta, alpha);
}

}  // namespace gradel
