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
#include "tests/plugin/ArgumentosLogistica.h"
#include "plugin/nucleos/Procesador.h"
#include "core/RedNeu.h"

namespace gradel {
namespace {

std::vector<float> argumentos() {
  return argumentosLogistica({700.0f, -700.0f, 0.0f, -0.0f, 16.0f, -16.0f, 17.33f, -88.7f, -104.0f, -745.1f});
}

long diferencias(const std::vector<float>& x, double margen, int terminos, int grado) {
  std::vector<float> y(x.size());
  logisticaEnLinea(x.data(), y.data(), x.size(), margen, terminos, grado);
  return distintasDeSigmoide(x, y);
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
