// The tiny networks' in-line logistic function against funcSigmoide over the sweep the
// vector function is held to (every float of six binades, a stride through every bit
// pattern, the ends of both of its ranges), and what that sweep catches. Every float
// argument: bench/plugin/BarridoLogistica.cpp.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <vector>

#include "plugin/nucleos/LogisticaVectorial.h"
#include "plugin/nucleos/Procesador.h"
#include "core/RedNeu.h"

namespace gradel {
namespace {

float deBits(std::uint32_t b) {
  float x;
  std::memcpy(&x, &b, sizeof x);
  return x;
}

std::vector<float> argumentos() {
  std::vector<float> x;
  for (std::uint32_t exponente : {126u, 129u, 133u})
    for (std::uint32_t signo : {0u, 1u})
      for (std::uint32_t m = 0; m < (1u << 23); ++m) x.push_back(deBits(signo << 31 | exponente << 23 | m));
  for (std::uint64_t b = 0; b < (1ull << 32); b += 251) x.push_back(deBits(std::uint32_t(b)));
  const float inf = std::numeric_limits<float>::infinity();
  for (float borde : {700.0f, -700.0f, 0.0f, -0.0f, 16.0f, -16.0f, 17.33f, -88.7f, -104.0f, -745.1f}) {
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

long diferencias(const std::vector<float>& x, double margen, int terminos, int grado) {
  std::vector<float> y(x.size());
  logisticaEnLinea(x.data(), y.data(), x.size(), margen, terminos, grado);
  long distintas = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const float esperado = funcSigmoide(x[i]);
    if (std::isnan(esperado) && std::isnan(y[i])) continue;
    distintas += std::memcmp(&esperado, &y[i], sizeof esperado) != 0;
  }
  return distintas;
}

TEST(LogisticaEscalar, EqualsTheScalarFunctionOverALargeSweep) {
  if (!hayVectores()) GTEST_SKIP() << "the processor has no AVX2 with FMA";
  EXPECT_EQ(diferencias(argumentos(), kMargenLogistica, 5, 7), 0);
}

// The sweep finds a function wrong by much less than a float's last place, on either
// side of 16: each approximation made too coarse for the band.
TEST(LogisticaEscalar, TheSweepCatchesApproximationsTooCoarseForTheBand) {
  if (!hayVectores()) GTEST_SKIP() << "the processor has no AVX2 with FMA";
  const std::vector<float> x = argumentos();
  const struct {
    double margen;
    int terminos, grado;
  } casos[] = {
      {kMargenLogistica, 3, 7},  // the exponential two terms short: errors near 4e-11
      {kMargenLogistica, 5, 5},  // the polynomial two degrees short
  };
  for (const auto& c : casos)
    EXPECT_GT(diferencias(x, c.margen, c.terminos, c.grado), 0)
        << "band " << c.margen << ", terms " << c.terminos << ", degree " << c.grado;
}

}  // namespace
}  // namespace gradel
