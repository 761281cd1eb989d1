// The logistic function 1 / (1 + e^-x) of one float, equal to funcSigmoide,
// float(1 / (1 + exp(-x))) in double, to the last bit, in about two thirds of its
// time and without a call: the tiny networks' kernel runs three of these in a row
// per pattern, each waiting for the one before.
//
// The exponential reduces by whole multiples of ln 2 / 64 and looks the 64 powers
// 2^(j/64) up in a table; on what is left (|r| <= 0.0055) five terms of the series
// leave out less than 2^-54 of the value. So the double this computes and the one the
// scalar function rounds differ by far less than 2^-44 of their size, and, as in
// LogisticaCuatro.h, when both ends of y (1 -+ 2^-44) round to the same float that
// float is the answer; otherwise (about one argument in half a million) and for a NaN
// funcSigmoide gives it. Arguments are clamped to [-700, 700], which changes no result
// (see LogisticaCuatro.h). Every float argument was checked against funcSigmoide
// (bench/plugin/BarridoLogistica.cpp).
//
// Compiled for AVX2 and FMA: include it only in code the processor check guards.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>

#include "plugin/nucleos/ConAvx2.h"
#include "plugin/nucleos/ParametrosLogistica.h"
#include "core/RedNeu.h"

namespace gradel {

namespace logistica {

// 2^(j/64) for j below 64, each within half a unit in the last place; filled with
// the plain instructions, at load time.
struct PotenciasDeDos {
  double v[64];
  PotenciasDeDos() {
    for (int j = 0; j < 64; ++j) v[j] = std::exp2(double(j) / 64.0);
  }
};
inline const PotenciasDeDos kPotencias;

}  // namespace logistica

}  // namespace gradel

RN_AVX2_INICIO

namespace gradel {

namespace logistica {

inline std::uint64_t bitsDe(double x) {
  std::uint64_t b;
  std::memcpy(&b, &x, sizeof b);
  return b;
}

inline double deBits(std::uint64_t b) {
  double x;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

// a x b + c rounded once: the processor's instruction inside the FMA stretch.
[[gnu::always_inline]] inline double fma(double a, double b, double c) { return __builtin_fma(a, b, c); }

// e^z for |z| <= kTopeLogistica, within a few units in the last place; with fewer
// 'terminos' of the series (1 to 5) coarser on purpose, for the tests.
[[gnu::always_inline]] inline double exponencial(double z, int terminos = 5) {
  constexpr double kPorLn2 = 64.0 / 0.6931471805599453094;
  // 1.5 x 2^52: added, it leaves the nearest whole number in the low bits.
  constexpr double kDesplaza = 0x1.8p52;
  // ln 2 / 64 in two parts; k x the first is exact for the k met here (below 2^17).
  constexpr double kLn2Alto = 6.93147180369123816490e-01 / 64.0;
  constexpr double kLn2Bajo = 1.90821492927058770002e-10 / 64.0;
  const double t = fma(z, kPorLn2, kDesplaza);
  const double k = t - kDesplaza;
  const std::int64_t ki = std::int64_t(bitsDe(t) - bitsDe(kDesplaza));
  double r = fma(-k, kLn2Alto, z);
  r = fma(-k, kLn2Bajo, r);
  // 2^(k/64) = 2^(k div 64) x 2^((k mod 64)/64), the first through the exponent bits.
  const double escala =
      deBits(bitsDe(kPotencias.v[ki & 63]) + (std::uint64_t(ki >> 6) << 52));
  // e^r - 1 = r + r^2 (1/2 + r/6 + r^2/24 + r^3/120), paired so that the chain is short.
  const double r2 = r * r;
  const double c3 = terminos >= 4 ? 1.0 / 24.0 : 0.0;
  const double c4 = terminos >= 5 ? 1.0 / 120.0 : 0.0;
  const double c2 = terminos >= 3 ? 1.0 / 6.0 : 0.0;
  const double c1 = terminos >= 2 ? 0.5 : 0.0;
  const double a = fma(r, c2, c1);
  const double b = fma(r, c4, c3);
  const double q = fma(r2, fma(r2, b, a), r);
  return fma(escala, q, escala);
}

}  // namespace logistica

// funcSigmoide(x), to the last bit. 'margen' and 'terminos' are the defaults but where
// a test shows what each is needed for.
[[gnu::always_inline]] inline float logisticaEscalar(float x, double margen = kMargenLogistica,
                                                      int terminos = 5) {
  const double d = x;
  // The comparisons keep a NaN, which is caught below.
  double acotado = d < -kTopeLogistica ? -kTopeLogistica : d;
  acotado = acotado > kTopeLogistica ? kTopeLogistica : acotado;
  const double y = 1.0 / (1.0 + logistica::exponencial(-acotado, terminos));
  const float bajo = float(logistica::fma(-y, margen, y));
  const float alto = float(logistica::fma(y, margen, y));
  if (__builtin_expect(bajo != alto || d != d, 0)) return funcSigmoide(x);
  return bajo;
}

}  // namespace gradel

RN_AVX2_FIN
