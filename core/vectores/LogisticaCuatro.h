// The logistic function 1 / (1 + e^-x) of four float arguments at once, equal lane
// for lane to the scalar funcSigmoide, float(1 / (1 + exp(-x))) in double, to the
// last bit.
//
// The vector exponential is a degree-13 Taylor polynomial after reducing by whole
// multiples of ln 2, within a few units in the last place of the true value; the
// library's exp is within one. So the double this computes and the one the scalar
// function rounds differ by far less than 2^-44 of their size, and when both ends
// of y (1 -+ 2^-44) round to the same float, so does the scalar result: that float
// is the answer. A lane whose ends round apart, about one in half a million, or
// whose argument is NaN is handed to funcSigmoide.
//
// Saturated sums stay on the vector path: arguments are clamped to [-700, 700], where
// e^-x is still a normal double. Beyond +17 both functions give 1 and below -104
// both give 0 (the scalar exponential's overflow to infinity included), so the clamp
// changes no result; in between the exponential is as close as near zero.
//
// Compiled for AVX2 and FMA: include it only in code the processor check guards.
#pragma once

#include <immintrin.h>

#include "ConAvx2.h"

#include "ParametrosLogistica.h"
#include "../RedNeu.h"

RN_AVX2_INICIO

namespace vectores {

namespace logistica {

// The sum of c[i] r^i for i below n, by pairs of terms, pairs of pairs and so on
// (Estrin's scheme): four levels of multiply-adds, not thirteen in a row, so that the
// four lanes' result is there in a quarter of the time.
[[gnu::always_inline]] inline __m256d polinomio(__m256d r, const double* c, int n) {
  __m256d t[16];
  int m = 0;
#pragma GCC unroll 8
  for (int i = 0; i < n; i += 2, ++m)
    t[m] = i + 1 < n ? _mm256_fmadd_pd(_mm256_set1_pd(c[i + 1]), r, _mm256_set1_pd(c[i]))
                     : _mm256_set1_pd(c[i]);
#pragma GCC unroll 4
  for (__m256d potencia = _mm256_mul_pd(r, r); m > 1; potencia = _mm256_mul_pd(potencia, potencia)) {
    int k = 0;
#pragma GCC unroll 8
    for (int i = 0; i < m; i += 2, ++k)
      t[k] = i + 1 < m ? _mm256_fmadd_pd(t[i + 1], potencia, t[i]) : t[i];
    m = k;
  }
  return t[0];
}

// e^x for |x| <= kTopeLogistica, from the first 'terminos' terms of the series.
[[gnu::always_inline]] inline __m256d exponencial(__m256d x, int terminos) {
  // ln 2 in two parts; the first has 21 low zero bits, so k x ln2Alto is exact.
  const __m256d ln2Alto = _mm256_set1_pd(6.93147180369123816490e-01);
  const __m256d ln2Bajo = _mm256_set1_pd(1.90821492927058770002e-10);
  const __m256d k = _mm256_round_pd(_mm256_mul_pd(x, _mm256_set1_pd(1.4426950408889634)),
                                    _MM_FROUND_TO_NEAREST_INT | _MM_FROUND_NO_EXC);
  __m256d r = _mm256_fnmadd_pd(k, ln2Alto, x);
  r = _mm256_fnmadd_pd(k, ln2Bajo, r);
  // 1 / i!; with |r| <= 0.35 the first term left out of 14, r^14 / 14!, is below 2^-57.
  static constexpr double kCoeficientes[kTerminosExponencial] = {
      1.0,           1.0,            0.5,             1.0 / 6.0,         1.0 / 24.0,
      1.0 / 120.0,   1.0 / 720.0,    1.0 / 5040.0,    1.0 / 40320.0,     1.0 / 362880.0,
      1.0 / 3628800.0, 1.0 / 39916800.0, 1.0 / 479001600.0, 1.0 / 6227020800.0};
  const __m256d p = polinomio(r, kCoeficientes, terminos);
  // x 2^k through the exponent bits; |k| <= 1010 keeps it a normal double.
  const __m256i e = _mm256_slli_epi64(
      _mm256_add_epi64(_mm256_cvtepi32_epi64(_mm256_cvtpd_epi32(k)), _mm256_set1_epi64x(1023)),
      52);
  return _mm256_mul_pd(p, _mm256_castsi256_pd(e));
}

}  // namespace logistica

// funcSigmoide of the four float values in x, as doubles. The band and the terms of
// the series are the defaults but where a test shows what each is needed for; with
// 'entregados', the lanes handed to funcSigmoide are added to it.
[[gnu::always_inline]] inline __m256d logistica4(__m256d x, double margen = kMargenLogistica,
                                                 int terminos = kTerminosExponencial,
                                                 long* entregados = nullptr) {
  const __m256d uno = _mm256_set1_pd(1.0);
  const __m256d tope = _mm256_set1_pd(kTopeLogistica);
  // min and max give their second operand for a NaN: it is caught below.
  const __m256d acotado = _mm256_max_pd(_mm256_min_pd(x, tope), _mm256_sub_pd(_mm256_setzero_pd(), tope));
  const __m256d y = _mm256_div_pd(
      uno, _mm256_add_pd(uno, logistica::exponencial(_mm256_sub_pd(_mm256_setzero_pd(), acotado), terminos)));
  const __m256d m = _mm256_set1_pd(margen);
  const __m128 bajo = _mm256_cvtpd_ps(_mm256_fnmadd_pd(y, m, y));
  const __m128 alto = _mm256_cvtpd_ps(_mm256_fmadd_pd(y, m, y));
  const int dudosos = _mm_movemask_ps(_mm_cmpneq_ps(bajo, alto)) |
                      _mm256_movemask_pd(_mm256_cmp_pd(x, x, _CMP_UNORD_Q));
  __m256d r = _mm256_cvtps_pd(bajo);
  if (entregados != nullptr) *entregados += __builtin_popcount(unsigned(dudosos));
  if (__builtin_expect(dudosos != 0, 0)) {
    alignas(32) double xs[4], rs[4];
    _mm256_store_pd(xs, x);
    _mm256_store_pd(rs, r);
    for (int i = 0; i < 4; ++i)
      if ((dudosos >> i) & 1) rs[i] = double(funcSigmoide(float(xs[i])));
    r = _mm256_load_pd(rs);
  }
  return r;
}

}  // namespace vectores

RN_AVX2_FIN
