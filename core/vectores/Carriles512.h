// Eight doubles side by side in a 512-bit register, with the interface of the
// narrower lanes of Carriles.h and the same rounding rules.
//
// Compiled for AVX-512F: include it only in code the processor check guards.
#pragma once

#include <immintrin.h>

#include "Carriles.h"
#include "ConAvx2.h"

RN_AVX512_INICIO

namespace vectores::carriles {

template <>
struct Carriles<8> {
  using D = __m512d;  // eight doubles
  using F = __m256;   // eight floats

  [[gnu::always_inline]] static D carga(const double* p) { return _mm512_loadu_pd(p); }
  [[gnu::always_inline]] static void guarda(double* p, D v) { _mm512_storeu_pd(p, v); }
  [[gnu::always_inline]] static F cargaF(const float* p) { return _mm256_loadu_ps(p); }
  [[gnu::always_inline]] static void guardaF(float* p, F v) { _mm256_storeu_ps(p, v); }
  [[gnu::always_inline]] static D difunde(const double* p) { return _mm512_set1_pd(*p); }
  [[gnu::always_inline]] static D uno() { return _mm512_set1_pd(1.0); }
  [[gnu::always_inline]] static D cero() { return _mm512_setzero_pd(); }
  [[gnu::always_inline]] static D deFloat(F f) { return _mm512_cvtps_pd(f); }
  [[gnu::always_inline]] static F aFloat(D d) { return _mm512_cvtpd_ps(d); }
  [[gnu::always_inline]] static D redondea(D d) { return deFloat(aFloat(d)); }
  [[gnu::always_inline]] static D suma(D a, D b) { return _mm512_add_pd(a, b); }
  [[gnu::always_inline]] static D resta(D a, D b) { return _mm512_sub_pd(a, b); }
  [[gnu::always_inline]] static D producto(D a, D b) { return _mm512_mul_pd(a, b); }
  [[gnu::always_inline]] static D sumaProductoExacto(D a, D b, D c) { return _mm512_fmadd_pd(a, b, c); }
  // The low and the high four lanes.
  [[gnu::always_inline]] static __m256d baja(D d) { return _mm512_castpd512_pd256(d); }
  [[gnu::always_inline]] static __m256d alta(D d) { return _mm512_extractf64x4_pd(d, 1); }
  [[gnu::always_inline]] static D junta(__m256d baja, __m256d alta) { return _mm512_insertf64x4(_mm512_castpd256_pd512(baja), alta, 1); }
};

[[gnu::always_inline]] inline __m512d junta(__m512d v) { return v; }

// Eight doubles as four halves of two lanes, for a chain of sums that runs alone (see
// Mitades): a 512-bit round trip to float and back is longer still than a 256-bit one.
struct Cuartos {
  Mitades baja, alta;
};

// sum + a where every lane is rounded to float, in 128-bit halves.
[[gnu::always_inline]] inline void sumaRedondeada(Cuartos& suma, __m512d a) {
  sumaRedondeada(suma.baja, Carriles<8>::baja(a));
  sumaRedondeada(suma.alta, Carriles<8>::alta(a));
}

// The eight lanes in one register again.
// (The masked forms: GCC 12's unmasked insert starts from an undefined register.)
[[gnu::always_inline]] inline __m512d junta(Cuartos c) {
  const __m512d baja = _mm512_maskz_insertf64x4(__mmask8(0xFF), _mm512_setzero_pd(), junta(c.baja), 0);
  return _mm512_maskz_insertf64x4(__mmask8(0xFF), baja, junta(c.alta), 1);
}

}  // namespace vectores::carriles

RN_AVX512_FIN
