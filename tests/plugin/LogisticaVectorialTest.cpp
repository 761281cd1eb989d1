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
#include "tests/plugin/ArgumentosLogistica.h"
#include "plugin/nucleos/Procesador.h"
#include "core/RedNeu.h"

namespace gradel {
namespace {

std::vector<float> argumentos() {
  return argumentosLogistica({80.0f, -80.0f, 0.0f, -0.0f, 88.7f, -88.7f, 104.0f, -104.0f});
}

// Arguments whose vector result differs from the scalar one in any bit (two NaNs agree).
long diferencias(const std::vector<float>& x, double margen, int terminos) {
  std::vector<float> y(x.size());
  logisticaVectorial(x.data(), y.data(), x.size(), margen, terminos);
  return distintasDeSigmoide(x, y);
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
