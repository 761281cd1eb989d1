// The sweep of arguments both fast logistic functions are held to against
// funcSigmoide: every float of [0.5, 1), [4, 8) and [64, 128) of either sign (where
// most sums land, and where saturated sums land and the results reach the subnormal
// floats), a stride through every bit pattern (infinities, NaNs, subnormals, the
// largest floats), 64 floats either side of each edge given, and the special values.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstring>
#include <initializer_list>
#include <limits>
#include <vector>

#include "core/RedNeu.h"

namespace gradel {

inline float floatDeBits(std::uint32_t b) {
  float x;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

inline std::vector<float> argumentosLogistica(std::initializer_list<float> bordes) {
  std::vector<float> x;
  for (std::uint32_t exponente : {126u, 129u, 133u})
    for (std::uint32_t signo : {0u, 1u})
      for (std::uint32_t m = 0; m < (1u << 23); ++m) x.push_back(floatDeBits(signo << 31 | exponente << 23 | m));
  for (std::uint64_t b = 0; b < (1ull << 32); b += 251) x.push_back(floatDeBits(std::uint32_t(b)));
  const float inf = std::numeric_limits<float>::infinity();
  for (float borde : bordes) {
    float arriba = borde, abajo = borde;
    for (int i = 0; i < 64; ++i) {
      x.push_back(arriba = std::nextafter(arriba, inf));
      x.push_back(abajo = std::nextafter(abajo, -inf));
    }
  }
  for (float v : {inf, -inf, std::numeric_limits<float>::quiet_NaN(), std::numeric_limits<float>::max(),
                  std::numeric_limits<float>::lowest(), std::numeric_limits<float>::min(),
                  std::numeric_limits<float>::denorm_min()})
    x.push_back(v);
  return x;
}

// How many of y differ in any bit from funcSigmoide of the same x (two NaNs agree).
inline long distintasDeSigmoide(const std::vector<float>& x, const std::vector<float>& y) {
  long distintas = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const float esperado = funcSigmoide(x[i]);
    if (std::isnan(esperado) && std::isnan(y[i])) continue;
    distintas += std::memcmp(&esperado, &y[i], sizeof esperado) != 0;
  }
  return distintas;
}

}  // namespace gradel
