#include "anfitrion/ReglasParada.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

using murvo::MotivoParada;
using murvo::motivoParada;

struct Caso {
  std::uint64_t hechas, limite;
  float rms, max, limiteError;
  MotivoParada esperado;
};

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

}  // namespace

TEST(ReglasParada, EachRuleAndWhichOneWinsWhenSeveralHold) {
  const Caso casos[] = {
      {1, 100, 0.3f, 0.5f, 0.1f, MotivoParada::Sigue},
      {100, 100, 0.3f, 0.5f, 0.1f, MotivoParada::LimiteIteraciones},
      {1, 0, 0.3f, 0.5f, 0.1f, MotivoParada::LimiteIteraciones},  // a limit of 0 stops like 1
      {5000000000ull, 5000000000ull, 0.3f, 0.5f, 0.1f, MotivoParada::LimiteIteraciones},
      {1, 100, 0.3f, 0.1f, 0.1f, MotivoParada::LimiteError},  // equal to the limit stops
      {100, 100, 0.3f, 0.05f, 0.1f, MotivoParada::LimiteError},
      // A plug-in that skips NaN outputs reports a largest error of 0 with a NaN root error.
      {1, 100, kNaN, 0.0f, 0.1f, MotivoParada::Divergencia},
      {1, 100, kNaN, 0.5f, 0.1f, MotivoParada::Divergencia},
      {1, 100, 0.3f, kNaN, 0.1f, MotivoParada::Divergencia},
      {100, 100, kInf, 0.5f, 0.1f, MotivoParada::Divergencia},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(motivoParada(c.hechas, c.limite, c.rms, c.max, c.limiteError), c.esperado)
        << c.hechas << " " << c.limite << " " << c.rms << " " << c.max;
}
