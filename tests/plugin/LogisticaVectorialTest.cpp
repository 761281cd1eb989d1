// The vector logistic function against funcSigmoide over a large sweep of arguments:
// every float of four whole binades, a stride through every bit pattern (infinities,
// NaNs, subnormals, the largest floats) and the ends of the range it computes itself.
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
  // Every float in [0.5, 1) and [4, 8), either sign: where most sums land; and in
  // [64, 128), where saturated sums land and the results reach the subnormal floats.
  for (std::uint32_t exponente : {126u, 129u, 133u})
    for (std::uint32_t signo : {0u, 1u})
      for (std::uint32_t m = 0; m < (1u << 23); ++m)
        x.push_back(deBits(signo << 31 | exponente << 23 | m));
  for (std::uint64_t b = 0; b < (1ull << 32); b += 251) x.push_back(deBits(std::uint32_t(b)));
  const float inf = std::numeric_limits<float>::infinity();
  for (float borde : {80.0f, -80.0f, 0.0f, -0.0f, 88.7f, -88.7f, 104.0f, -104.0f}) {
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

// Arguments whose vector result differs from the scalar one in any bit (two NaNs agree).
long diferencias(const std::vector<float>& x, double margen, int terminos) {
  std::vector<float> y(x.size());
  logisticaVectorial(x.data(), y.data(), x.size(), margen, terminos);
  long distintas = 0;
  for (std::size_t i = 0; i < x.size(); ++i) {
    const float esperado = funcSigmoide(x[i]);
    if (std::isnan(esperado) && std::isnan(y[i])) continue;
    distintas += std::memcmp(&esperado, &y[i], sizeof esperado) != 0;
  }
  return distintas;
}

TEST(LogisticaVectorial, EqualsTheScalarFunctionOverALargeSweep) {
  if (!hayVectores()) GTEST_SKIP() << "the processor has no AVX2 with FMA";
  EXPECT_EQ(diferencias(argumentos(), kMargenLogistica, kTerminosExponencial), 0);
}

// The sweep finds a vector function that is wrong by much less than a float's last
// place: one whose exponential has four terms too few (errors near 1e-11).
TEST(LogisticaVectorial, TheSweepCatchesAnExponentialTooCoarseForTheBand) {
  if (!hayVectores()) GTEST_SKIP() << "the processor has no AVX2 with FMA";
  EXPECT_GT(diferencias(argumentos(), kMargenLogistica, kTerminosExponencial - 4), 0);
}

// Saturated sums stay on the vector path: beyond +-80 only the lanes near a rounding
// boundary are handed over, as anywhere else, not every lane.
TEST(LogisticaVectorial, SaturatedArgumentsStayOnTheVectorPath) {
  if (!hayVectores()) GTEST_SKIP() << "the processor has no AVX2 with FMA";
  const float inf = std::numeric_limits<float>::infinity();
  std::vector<float> x;
  for (float a = 80.5f; a < 1e30f; a *= 1.001f) {
    x.push_back(a);
    x.push_back(-a);
  }
  for (int i = 0; i < 4; ++i) x.insert(x.end(), {inf, -inf, std::numeric_limits<float>::max(),
                                                 std::numeric_limits<float>::lowest()});
  EXPECT_LT(carrilesEntregados(x.data(), x.size()), long(x.size() / 10000) + 1);
  EXPECT_EQ(diferencias(x, kMargenLogistica, kTerminosExponencial), 0);
  const float nan[4] = {std::numeric_limits<float>::quiet_NaN(), 1.0f, -90.0f, 90.0f};
  EXPECT_EQ(carrilesEntregados(nan, 4), 1);
}

}  // namespace
}  // namespace gradel
