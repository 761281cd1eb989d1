/*
 * Computes the logistic function over float arrays, choosing at run time through hayVectores()
 * between AVX2 bodies and a plain funcSigmoide loop, or a count of 0 for carrilesEntregados.
 */
#include "plugin/nucleos/LogisticaVectorial.h"

#include "plugin/nucleos/ConAvx2.h"
#include "plugin/nucleos/LogisticaCuatro.h"
#include "plugin/nucleos/LogisticaEscalar.h"
#include "plugin/nucleos/Procesador.h"
#include "core/RedNeu.h"

namespace gradel {

namespace {

// The functions from here to RN_AVX2_FIN are entered only after hayVectores() has returned true.
RN_AVX2_INICIO

void logisticaAvx2(const float* x, float* y, std::size_t n, double margen, int terminos) {
  std::size_t i = 0;
  // With n = 10 this handles 0 to 7 in two blocks; 8 and 9 go to the scalar loop, which ignores
  // margen and terminos.
  for (; i + 4 <= n; i += 4)
    _mm_storeu_ps(y + i,
                  _mm256_cvtpd_ps(logistica4(_mm256_cvtps_pd(_mm_loadu_ps(x + i)), margen, terminos)));
  for (; i < n; ++i) y[i] = funcSigmoide(x[i]);
}

long entregadosAvx2(const float* x, std::size_t n) {
  long entregados = 0;
  // The results are dropped; only the counter passed by pointer matters.
  for (std::size_t i = 0; i + 4 <= n; i += 4)
    logistica4(_mm256_cvtps_pd(_mm_loadu_ps(x + i)), kMargenLogistica, kTerminosExponencial, &entregados);
  return entregados;
}

void enLineaAvx2(const float* x, float* y, std::size_t n, double margen, int terminos, int grado) {
  for (std::size_t i = 0; i < n; ++i) y[i] = logisticaEscalar(x[i], margen, terminos, grado);
}

RN_AVX2_FIN

}  // namespace

void logisticaVectorial(const float* x, float* y, std::size_t n, double margen, int terminos) {
  // An out-of-range count becomes the full one, not the nearest bound: 0 gives
  // kTerminosExponencial, not 1.
  if (terminos < 1 || terminos > kTerminosExponencial) terminos = kTerminosExponencial;
  if (hayVectores()) {
    logisticaAvx2(x, y, n, margen, terminos);
    return;
  }
  for (std::size_t i = 0; i < n; ++i) y[i] = funcSigmoide(x[i]);
}

void logisticaEnLinea(const float* x, float* y, std::size_t n, double margen, int terminos, int grado) {
  if (terminos < 1 || terminos > 5) terminos = 5;
  if (grado < 1 || grado > logistica::kGrado) grado = logistica::kGrado;
  if (hayVectores()) {
    enLineaAvx2(x, y, n, margen, terminos, grado);
    return;
  }
  // Without vectors, margen, terminos and grado have no effect.
  for (std::size_t i = 0; i < n; ++i) y[i] = funcSigmoide(x[i]);
}

long carrilesEntregados(const float* x, std::size_t n) { return hayVectores() ? entregadosAvx2(x, n) : 0; }

}  // namespace gradel
