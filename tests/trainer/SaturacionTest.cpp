/*
 * Feeds series of largest errors to the saturation watcher and checks when, and how often, it
 * reports a run stuck at 1 from its start. Each series goes through a fresh watcher, except in the
 * last case, which reuses one after reinicia.
 */
#include "trainer/model/Saturacion.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace murvo;

namespace {

// The iteration (1-based) at which the watcher speaks, or 0 when it never does.
int avisaEn(const std::vector<float>& maximos) {
  VigiaSaturacion v;
  int en = 0;
  // The loop goes on after the first report, so that a second one is caught by the check on en.
  for (std::size_t i = 0; i < maximos.size(); ++i)
    if (v.observa(maximos[i])) {
      EXPECT_EQ(en, 0) << "spoke twice";
      en = static_cast<int>(i) + 1;
    }
  EXPECT_EQ(v.saturada(), en != 0);
  return en;
}

std::vector<float> serie(std::vector<float> inicio, float resto, int total = 40) {
  while (static_cast<int>(inicio.size()) < total) inicio.push_back(resto);
  return inicio;
}

}  // namespace

TEST(Saturacion, SpeaksOnceAtTheTenthIterationOfASaturatedStart) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  struct Caso {
    const char* nombre;
    std::vector<float> maximos;
    int esperado;
  };
  // Early values below 1 are forgiven when the error is still climbing, as with 0.6 and 0.97, but
  // a 0.9 in fifth place clears the run. Nine ones end one iteration short of a report.
  const Caso casos[] = {
      {"stuck at 1 from the first", serie({}, 1.0f), kIteracionesSaturacion},
      {"the first two still on the way", serie({0.6f, 0.97f}, 0.99999f), kIteracionesSaturacion},
      {"learning: the error falls", serie({0.92f, 0.56f, 0.28f}, 0.1f), 0},
      {"one iteration below 1 in the window", serie({1, 1, 1, 1, 0.9f}, 1.0f), 0},
      {"reaches 1 only after the window", serie(std::vector<float>(10, 0.5f), 1.0f), 0},
      {"run ends before the window does", std::vector<float>(9, 1.0f), 0},
      {"a diverged network is not saturated", serie({1, 1, 1, nan}, 1.0f), 0},
  };
  for (const Caso& c : casos) EXPECT_EQ(avisaEn(c.maximos), c.esperado) << c.nombre;
}

TEST(Saturacion, ANewRunIsWatchedAfresh) {
  VigiaSaturacion v;
  for (int i = 0; i < kIteracionesSaturacion; ++i) v.observa(1.0f);
  ASSERT_TRUE(v.saturada());
  v.reinicia();
  EXPECT_FALSE(v.saturada());
  int avisos = 0;
  // observa's answer adds as 0 or 1, so avisos counts the reports.
  for (int i = 0; i < kIteracionesSaturacion; ++i) avisos += v.observa(1.0f);
  EXPECT_EQ(avisos, 1);
}
