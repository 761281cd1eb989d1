#include "trainer/model/ParadaTemprana.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

using murvo::ParadaTemprana;

namespace {

// Feeds 'errores' (the generalization error of iterations 1, 2, ...) until the rule
// stops the run; the iteration it stopped after, 0 when it never did.
std::uint64_t corre(ParadaTemprana& regla, const std::vector<float>& errores) {
  for (std::size_t k = 0; k < errores.size(); ++k) {
    const std::uint64_t hechas = k + 1;
    regla.registra(hechas, 1.0f / float(hechas), 2.0f / float(hechas), errores[k]);
    if (regla.agotada(hechas)) return hechas;
  }
  return 0;
}

}  // namespace

// Overfitting: the error falls to its lowest at iteration 4 and then rises.
TEST(ParadaTemprana, StopsPatienceIterationsAfterTheLowestErrorOfARisingCurve) {
  const std::vector<float> curva{0.9f, 0.6f, 0.4f, 0.3f, 0.35f, 0.4f, 0.5f, 0.6f, 0.7f};
  ParadaTemprana regla(3);
  EXPECT_EQ(corre(regla, curva), 7u);
  ASSERT_TRUE(regla.mejor());
  EXPECT_EQ(regla.mejor()->iteracion, 4u);
  EXPECT_EQ(regla.mejor()->generalizacion, 0.3f);
  EXPECT_EQ(regla.mejor()->errorRMS, 0.25f);   // the training errors of that iteration
  EXPECT_EQ(regla.mejor()->errorMAX, 0.5f);
}

TEST(ParadaTemprana, EdgeCasesOfTheCurve) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  struct Caso {
    const char* nombre;
    std::uint64_t paciencia;
    std::vector<float> curva;
    std::uint64_t paraEn, mejor;  // mejor 0: no iteration kept
  } casos[] = {
      {"a tie is no improvement", 2, {0.5f, 0.5f, 0.5f, 0.4f}, 3, 1},
      {"patience 0 keeps the best and never stops", 0, {0.5f, 0.2f, 0.9f, 0.9f, 0.9f}, 0, 2},
      {"patience 1 stops at the first worse iteration", 1, {0.5f, 0.4f, 0.45f, 0.1f}, 3, 2},
      {"errors that are not numbers never count", 3, {nan, inf, 0.7f, nan, inf, nan, nan}, 6, 3},
      {"no finite error: counted from the start", 2, {nan, nan, nan}, 2, 0},
      {"a falling curve runs to its end", 2, {0.5f, 0.4f, 0.3f, 0.2f}, 0, 4},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    ParadaTemprana regla(c.paciencia);
    EXPECT_EQ(corre(regla, c.curva), c.paraEn);
    EXPECT_EQ(regla.mejor() ? regla.mejor()->iteracion : 0u, c.mejor);
  }
}
