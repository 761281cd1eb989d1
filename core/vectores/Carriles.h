// Doubles side by side for the layered kernel: four in a 256-bit register, two in a
// 128-bit one, or a single one, behind one interface, so that each loop is written
// once for every width of a group of neurons. Each double holds what the plain
// arithmetic holds in one place, and every operation rounds exactly as the plain one
// does: the fused multiply-add is offered only for the cases where the product is
// exact (a float times a float, or a value times 1), so that it rounds once where
// the plain arithmetic rounds once.
//
// Compiled for AVX2 and FMA: include it only in code the processor check guards.
#pragma once

#include <immintrin.h>

#include "ConAvx2.h"

RN_AVX2_INICIO

namespace vectores::carriles {

template <int W>
struct Carriles;

template <>
struct Carriles<4> {
  using D = __m256d;  // four doubles
  using F = __m128;   // four floats

  [[gnu::always_inline]] static D carga(const double* p) { return _mm256_loadu_pd(p); }
  [[gnu::always_inline]] static void guarda(double* p, D v) { _mm256_storeu_pd(p, v); }
  [[gnu::always_inline]] static F cargaF(const float* p) { return _mm_loadu_ps(p); }
  [[gnu::always_inline]] static void guardaF(float* p, F v) { _mm_storeu_ps(p, v); }
  [[gnu::always_inline]] static D difunde(const double* p) { return _mm256_broadcast_sd(p); }
  [[gnu::always_inline]] static D uno() { return _mm256_set1_pd(1.0); }
  [[gnu::always_inline]] static D cero() { return _mm256_setzero_pd(); }
  [[gnu::always_inline]] static D deFloat(F f) { return _mm256_cvtps_pd(f); }
  [[gnu::always_inline]] static F aFloat(D d) { return _mm256_cvtpd_ps(d); }
  // The float rounding of every lane, widened again.
  [[gnu::always_inline]] static D redondea(D d) { return deFloat(aFloat(d)); }
  [[gnu::always_inline]] static D suma(D a, D b) { return _mm256_add_pd(a, b); }
  [[gnu::always_inline]] static D resta(D a, D b) { return _mm256_sub_pd(a, b); }
  [[gnu::always_inline]] static D producto(D a, D b) { return _mm256_mul_pd(a, b); }
  // a x b + c rounded once: only where a x b is exact.
  [[gnu::always_inline]] static D sumaProductoExacto(D a, D b, D c) { return _mm256_fmadd_pd(a, b, c); }
};

template <>
struct Carriles<2> {
  using D = __m128d;
  using F = __m128;  // the two floats in the low lanes

  [[gnu::always_inline]] static D carga(const double* p) { return _mm_loadu_pd(p); }
  [[gnu::always_inline]] static void guarda(double* p, D v) { _mm_storeu_pd(p, v); }
  // Eight bytes, never more: the two floats may end an array.
  [[gnu::always_inline]] static F cargaF(const float* p) {
    return _mm_castsi128_ps(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(p)));
  }
  [[gnu::always_inline]] static void guardaF(float* p, F v) {
    _mm_storel_epi64(reinterpret_cast<__m128i*>(p), _mm_castps_si128(v));
  }
  [[gnu::always_inline]] static D difunde(const double* p) { return _mm_loaddup_pd(p); }
  [[gnu::always_inline]] static D uno() { return _mm_set1_pd(1.0); }
  [[gnu::always_inline]] static D cero() { return _mm_setzero_pd(); }
  [[gnu::always_inline]] static D deFloat(F f) { return _mm_cvtps_pd(f); }
  [[gnu::always_inline]] static F aFloat(D d) { return _mm_cvtpd_ps(d); }
  [[gnu::always_inline]] static D redondea(D d) { return deFloat(aFloat(d)); }
  [[gnu::always_inline]] static D suma(D a, D b) { return _mm_add_pd(a, b); }
  [[gnu::always_inline]] static D resta(D a, D b) { return _mm_sub_pd(a, b); }
  [[gnu::always_inline]] static D producto(D a, D b) { return _mm_mul_pd(a, b); }
  [[gnu::always_inline]] static D sumaProductoExacto(D a, D b, D c) { return _mm_fmadd_pd(a, b, c); }
};

template <>
struct Carriles<1> {
  using D = double;
  using F = float;

  [[gnu::always_inline]] static D carga(const double* p) { return *p; }
  [[gnu::always_inline]] static void guarda(double* p, D v) { *p = v; }
  [[gnu::always_inline]] static F cargaF(const float* p) { return *p; }
  [[gnu::always_inline]] static void guardaF(float* p, F v) { *p = v; }
  [[gnu::always_inline]] static D difunde(const double* p) { return *p; }
  [[gnu::always_inline]] static D uno() { return 1.0; }
  [[gnu::always_inline]] static D cero() { return 0.0; }
  [[gnu::always_inline]] static D deFloat(F f) { return double(f); }
  [[gnu::always_inline]] static F aFloat(D d) { return float(d); }
  [[gnu::always_inline]] static D redondea(D d) { return double(float(d)); }
  [[gnu::always_inline]] static D suma(D a, D b) { return a + b; }
  [[gnu::always_inline]] static D resta(D a, D b) { return a - b; }
  [[gnu::always_inline]] static D producto(D a, D b) { return a * b; }
  // Two roundings of which the first is exact: the same value.
  [[gnu::always_inline]] static D sumaProductoExacto(D a, D b, D c) { return a * b + c; }
};

// Four doubles as two halves of two lanes. A 128-bit round trip to float and back
// takes about half as long as a 256-bit one, which crosses the register's halves: a
// chain of sums that each round to float, when nothing else runs beside it, is
// shorter in halves.
struct Mitades {
  __m128d baja, alta;
};

// sum + a where every lane is rounded to float, in halves.
[[gnu::always_inline]] inline void sumaRedondeada(Mitades& suma, __m256d a) {
  suma.baja = Carriles<2>::redondea(Carriles<2>::suma(suma.baja, _mm256_castpd256_pd128(a)));
  suma.alta = Carriles<2>::redondea(Carriles<2>::suma(suma.alta, _mm256_extractf128_pd(a, 1)));
}

// The four lanes in one register again.
[[gnu::always_inline]] inline __m256d junta(Mitades m) { return _mm256_set_m128d(m.alta, m.baja); }
[[gnu::always_inline]] inline __m256d junta(__m256d v) { return v; }

// The form of four running sums: in halves when few chains share a pass.
template <bool EnMitades>
struct SumasDeCuatro {
  using Tipo = Mitades;
};
template <>
struct SumasDeCuatro<false> {
  using Tipo = __m256d;
};

}  // namespace vectores::carriles

RN_AVX2_FIN
