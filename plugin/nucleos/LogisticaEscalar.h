// The logistic function 1 / (1 + e^-x) of one float, equal to funcSigmoide,
// float(1 / (1 + exp(-x))) in double, to the last bit, in line and in half its
// time: the tiny networks' kernel runs two of these in a row per pattern, each
// waiting for the one before, so it is their latency that counts.
//
// Where sums land, |x| <= 16, no exponential and no division: a polynomial of degree
// 7 around the nearest of the points k/16 (|h| <= 1/32), whose Taylor coefficients a
// table of 32 KB holds; what the series leaves out is about 2^-53 of the value. Beyond 16, e^-x reduced by whole
// multiples of ln 2 / 64, the 64 powers 2^(j/64) looked up in a table and five terms
// of the series on what is left (|r| <= 0.0055), within 2^-54 of the value.
//
// So the double this computes and the one the scalar function rounds differ by far
// less than 2^-44 of their size, and, as in LogisticaCuatro.h, when both ends of y
// (1 -+ 2^-44) round to the same float that float is the answer; otherwise (about
// one argument in half a million) and for a NaN funcSigmoide gives it. Arguments are
// clamped to [-700, 700], which changes no result (see LogisticaCuatro.h). Every
// float argument was checked against funcSigmoide (bench/plugin/BarridoLogistica.cpp).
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

// Points k/16 for k from -256 to 256 (x from -16 to 16) and the Taylor coefficients
// of the logistic function there, sigma^(n) / n! for n below 8, in long double. At
// x0 <= 0, sigma(x0 + h) = y0 e^h / (1 + y0 (e^h - 1)) with y0 = sigma(x0) <= 1/2, a
// quotient of two series whose terms shrink, so no coefficient loses digits to
// cancellation; at -x0 the coefficients follow from sigma(-x) = 1 - sigma(x).
inline constexpr int kPuntosPorUnidad = 16;
inline constexpr int kPuntosLado = 16 * kPuntosPorUnidad;
inline constexpr int kGrado = 7;
struct alignas(64) Coeficientes {
  double a[kGrado + 1];
};
struct TablaLogistica {
  // Point k/16 at punto[k + kPuntosLado].
  Coeficientes punto[2 * kPuntosLado + 1];
  TablaLogistica() {
    for (int k = 0; k <= kPuntosLado; ++k) {
      const long double x0 = -static_cast<long double>(k) / kPuntosPorUnidad;
      const long double y0 = 1.0L / (1.0L + std::exp(-x0));
      long double numerador[kGrado + 1], divisor[kGrado + 1], a[kGrado + 1];
      long double factorial = 1.0L;
      for (int n = 0; n <= kGrado; ++n) {
        if (n > 0) factorial *= n;
        numerador[n] = y0 / factorial;
        divisor[n] = n == 0 ? 1.0L : y0 / factorial;
      }
      for (int n = 0; n <= kGrado; ++n) {
        long double s = numerador[n];
        for (int j = 1; j <= n; ++j) s -= divisor[j] * a[n - j];
        a[n] = s;
        punto[kPuntosLado - k].a[n] = static_cast<double>(s);
        // sigma(-x0 + h) = 1 - sigma(x0 - h): the odd terms keep their sign.
        const long double espejo = n == 0 ? 1.0L - s : n % 2 ? s : -s;
        punto[kPuntosLado + k].a[n] = static_cast<double>(espejo);
      }
    }
  }
};
inline const TablaLogistica kTabla;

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

// 1.5 x 2^52: added, it leaves the nearest whole number in the low bits.
inline constexpr double kDesplaza = 0x1.8p52;

// e^z for |z| <= kTopeLogistica, within a few units in the last place; with fewer
// 'terminos' of the series (1 to 5) coarser on purpose, for the tests.
[[gnu::always_inline]] inline double exponencial(double z, int terminos) {
  constexpr double kPorLn2 = 64.0 / 0.6931471805599453094;
  // ln 2 / 64 in two parts; k x the first is exact for the k met here (below 2^17).
  constexpr double kLn2Alto = 6.93147180369123816490e-01 / 64.0;
  constexpr double kLn2Bajo = 1.90821492927058770002e-10 / 64.0;
  const double t = fma(z, kPorLn2, kDesplaza);
  const double k = t - kDesplaza;
  const std::int64_t ki = std::int64_t(bitsDe(t) - bitsDe(kDesplaza));
  double r = fma(-k, kLn2Alto, z);
  r = fma(-k, kLn2Bajo, r);
  // 2^(k/64) = 2^(k div 64) x 2^((k mod 64)/64), the first through the exponent bits.
  const double escala = deBits(bitsDe(kPotencias.v[ki & 63]) + (std::uint64_t(ki >> 6) << 52));
  // e^r - 1 = r + r^2 (1/2 + r/6 + r^2/24 + r^3/120), paired so that the chain is short.
  const double r2 = r * r;
  const double c1 = terminos >= 2 ? 0.5 : 0.0;
  const double c2 = terminos >= 3 ? 1.0 / 6.0 : 0.0;
  const double c3 = terminos >= 4 ? 1.0 / 24.0 : 0.0;
  const double c4 = terminos >= 5 ? 1.0 / 120.0 : 0.0;
  const double q = fma(r2, fma(r2, fma(r, c4, c3), fma(r, c2, c1)), r);
  return fma(escala, q, escala);
}

// sigma(x) for |x| <= 16 from the table, the polynomial of degree 'grado' (1 to 7;
// lower degrees coarser on purpose, for the tests) by Estrin's scheme.
[[gnu::always_inline]] inline double porTabla(double x, int grado) {
  // The point k = round(16 x), h = x - k/16, exact.
  const double t = fma(x, double(kPuntosPorUnidad), kDesplaza);
  const std::int64_t k = std::int64_t(bitsDe(t) - bitsDe(kDesplaza));
  const double h = fma(t - kDesplaza, -1.0 / kPuntosPorUnidad, x);
  const double* a = kTabla.punto[k + kPuntosLado].a;
  auto c = [&](int n) { return n <= grado ? a[n] : 0.0; };
  const double h2 = h * h;
  const double h4 = h2 * h2;
  const double bajo = fma(fma(c(3), h, c(2)), h2, fma(c(1), h, c(0)));
  const double alto = fma(fma(c(7), h, c(6)), h2, fma(c(5), h, c(4)));
  return fma(alto, h4, bajo);
}

}  // namespace logistica

// funcSigmoide(x), to the last bit. 'margen', 'terminos' and 'grado' are the defaults
// but where a test shows what each is needed for.
[[gnu::always_inline]] inline float logisticaEscalar(float x, double margen = kMargenLogistica,
                                                      int terminos = 5, int grado = logistica::kGrado) {
  const double d = x;
  double y;
  if (__builtin_expect(std::fabs(d) <= 16.0, 1)) {
    y = logistica::porTabla(d, grado);
  } else {
    // The comparisons keep a NaN, which is caught below.
    double acotado = d < -kTopeLogistica ? -kTopeLogistica : d;
    acotado = acotado > kTopeLogistica ? kTopeLogistica : acotado;
    y = 1.0 / (1.0 + logistica::exponencial(-acotado, terminos));
  }
  // Both ends of the band round alike: so does the scalar result, and so does y.
  const float bajo = float(logistica::fma(-y, margen, y));
  const float alto = float(logistica::fma(y, margen, y));
  if (__builtin_expect(bajo != alto || d != d, 0)) return funcSigmoide(x);
  return float(y);
}

}  // namespace gradel

RN_AVX2_FIN
