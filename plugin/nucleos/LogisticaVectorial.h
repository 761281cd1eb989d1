// The logistic function over arrays, four arguments at a time, equal to funcSigmoide
// to the last bit (how: LogisticaCuatro.h), for whoever checks that claim.
#pragma once

#include <cstddef>

#include "plugin/nucleos/ParametrosLogistica.h"

namespace gradel {

// y[i] = funcSigmoide(x[i]) for i below n, the vector way where the processor has the
// vectors (else the scalar one). A narrower band or fewer terms (1 to 14) make it
// wrong on purpose, to show what each is for.
void logisticaVectorial(const float* x, float* y, std::size_t n,
                        double margen = kMargenLogistica, int terminos = kTerminosExponencial);
// y[i] = funcSigmoide(x[i]) for i below n, one at a time through the tiny networks'
// in-line function (LogisticaEscalar.h) where the processor has AVX2 with FMA (else
// funcSigmoide itself). A narrower band, fewer terms of its exponential's series (1 to
// 5) or a lower degree of its polynomial (1 to 7) make it wrong on purpose.
void logisticaEnLinea(const float* x, float* y, std::size_t n, double margen = kMargenLogistica,
                      int terminos = 5, int grado = 7);
// Of the first n / 4 x 4 arguments, how many the vector function hands to funcSigmoide
// (0 without the vectors): the few near a rounding boundary and the NaNs, no others.
long carrilesEntregados(const float* x, std::size_t n);

}  // namespace gradel
