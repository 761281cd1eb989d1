/*
 * Drives pasoEntrenamiento one tick at a time against a scripted plug-in and checks what each tick
 * leaves in the trainer state and in its returned result. The fixture binds the fake library and
 * raises the three flags a tick needs; a case then scripts its errors through falso before
 * ticking. The plug-in's record shows which calls really ran, while the state holds the counters,
 * scales and stored curves. A finished run leaves Iterando at 0, so cases that run several rounds
 * in one body raise it again themselves.
 */
#include "trainer/model/PasoEntrenamiento.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "tests/trainer/ControlPluginFalso.h"
#include "anfitrion/LibreriaAlgoritmo.h"

using namespace murvo;

namespace {

// A trainer state ready to run with the fake plug-in bound.
class PasoEntrenamientoTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(falso.listo());
    ASSERT_EQ(lib.cargar(kPluginFalso), LibreriaAlgoritmo::Cargada);
    // The limits keep their defaults here, and the hundred-iteration and error-limit cases rely on
    // those values.
    e.HayRed = e.HayPatron = e.Iterando = 1;
  }
  // Ticks until the run ends (at most 'tope' ticks); the number of ticks taken.
  int corre(int tope = 70000) {
    int n = 0;
    // The cap of 70000 lies above 65535, the largest 16-bit limit, so a run that fails to stop
    // shows up as a wrong count instead of hanging the test.
    while (e.Iterando && n < tope) {
      pasoEntrenamiento(e, lib.entradas());
      ++n;
    }
    return n;
  }

  ControlPluginFalso falso;
  LibreriaAlgoritmo lib;
  EstadoEntrenador e;
};

}  // namespace

TEST_F(PasoEntrenamientoTest, DoesNothingUnlessNetworkPatternsAndRunAreAllThere) {
  for (std::int16_t EstadoEntrenador::*flag :
       {&EstadoEntrenador::HayRed, &EstadoEntrenador::HayPatron, &EstadoEntrenador::Iterando}) {
    // A fresh copy each round lowers one flag while the other two stay at 1, so no flag can hide
    // behind another.
    EstadoEntrenador s = e;
    s.*flag = 0;
    EXPECT_FALSE(pasoEntrenamiento(s, lib.entradas()).itero);
  }
  // The result alone could say nothing ran while the plug-in had been called; its own record
  // settles it.
  EXPECT_EQ(falso.cuenta("iteracion"), 0);
}

TEST_F(PasoEntrenamientoTest, DefaultLimitsRunExactlyOneHundredIterations) {
  EXPECT_EQ(corre(), 100);
  EXPECT_EQ(falso.cuenta("iteracion"), 100);
  EXPECT_EQ(e.iterar, 100);
  // HayGenera was not raised, so no generalization error is measured.
  EXPECT_EQ(falso.cuenta("errorGeneraliza"), 0);
}

TEST_F(PasoEntrenamientoTest, ErrorAtOrUnderTheLimitStopsAfterOneIteration) {
  for (float max : {0.1f, 0.05f}) {
    falso->reinicia();
    // The root error 0.2 stays above the limit, so it is the largest error, second in the pair,
    // that has to stop the run. The script is set after reinicia, which would wipe it.
    falso->errores = {{0.2f, max}, {0.5f, 0.5f}};
    e.Iterando = 1;
    e.iterar = 0;
    ResultadoPaso r = pasoEntrenamiento(e, lib.entradas());
    EXPECT_TRUE(r.termino) << max;
    EXPECT_EQ(falso.cuenta("iteracion"), 1) << max;
  }
}

TEST_F(PasoEntrenamientoTest, ANonFiniteErrorEndsTheRunAsDivergedNeverAsReachingTheLimit) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Minus infinity compares below any limit, so a plain comparison would take it for success;
  // divergence has to win over the error limit.
  const float inf = std::numeric_limits<float>::infinity();
  // A plug-in that skips NaN in its largest error reports 0 there: below any limit.
  for (std::pair<float, float> errores : {std::pair{nan, 0.0f}, std::pair{0.3f, nan},
                                          std::pair{inf, 0.5f}, std::pair{0.2f, -inf}}) {
    falso->reinicia();
    // The bad pair comes second: the first tick must pass as healthy, and the healthy third pair
    // would let a missed divergence run on past two iterations.
    falso->errores = {{0.4f, 0.6f}, errores, {0.4f, 0.6f}};
    e.Iterando = 1;
    e.iterar = 0;
    EXPECT_FALSE(pasoEntrenamiento(e, lib.entradas()).diverge);
    const ResultadoPaso r = pasoEntrenamiento(e, lib.entradas());
    EXPECT_TRUE(r.diverge) << errores.first << " " << errores.second;
    EXPECT_EQ(r.motivo, MotivoParada::Divergencia);
    EXPECT_TRUE(r.termino);
    EXPECT_EQ(e.Iterando, 0);
    EXPECT_EQ(falso.cuenta("iteracion"), 2);
  }
  // A finite error at the limit is the limit reached, not a divergence.
  falso->reinicia();
  falso->errores = {{0.05f, 0.1f}};
  e.Iterando = 1;
  const ResultadoPaso r = pasoEntrenamiento(e, lib.entradas());
  EXPECT_TRUE(r.termino);
  EXPECT_FALSE(r.diverge);
  EXPECT_EQ(r.motivo, MotivoParada::LimiteError);
}

TEST_F(PasoEntrenamientoTest, FirstTickRescalesAndRepaintsLaterTicksDrawTheirSample) {
  falso->errores = {{0.4f, 0.6f}, {0.3f, 0.5f}};
  e.error3 = 0.1f;
  ResultadoPaso r = pasoEntrenamiento(e, lib.entradas());
  EXPECT_TRUE(r.repinta);
  EXPECT_FALSE(r.dibujaMuestra);
  // The scale leaves half as much room again above the first error: 0.4 gives 0.6 and 0.6 gives
  // 0.9.
  EXPECT_FLOAT_EQ(e.EscalaRMS, 1.5f * 0.4f);
  EXPECT_FLOAT_EQ(e.EscalaMAX, 1.5f * 0.6f);
  r = pasoEntrenamiento(e, lib.entradas());
  EXPECT_EQ(r.ite, 1);
  EXPECT_TRUE(r.dibujaMuestra);
  EXPECT_FALSE(r.repinta);
  EXPECT_FLOAT_EQ(e.GraficaRMS[1], 0.3f);
  EXPECT_FLOAT_EQ(e.GraficaMAX[1], 0.5f);
}

TEST_F(PasoEntrenamientoTest, GeneralizationErrorAboveTrainingErrorSetsTheUpperScale) {
  e.HayGenera = 1;
  // The fake's training error stays at 0.5, so the scale must come from the larger 0.8: 1.2 rather
  // than 0.75.
  falso->errorGen = 0.8f;
  pasoEntrenamiento(e, lib.entradas());
  EXPECT_FLOAT_EQ(e.EscalaRMS, 1.5f * 0.8f);
}

TEST_F(PasoEntrenamientoTest, GeneralizationIsMeasuredEveryFifthIndexBeforeTheIteration) {
  e.HayGenera = 1;
  e.IteraMax = 12;
  corre();
  std::vector<std::string> esperado;
  // Indices 0, 5 and 10 measure first and then iterate, which makes 15 calls for 12 iterations.
  for (int i = 0; i < 12; ++i) {
    if (i % 5 == 0) esperado.push_back("errorGeneraliza");
    esperado.push_back("iteracion");
  }
  EXPECT_EQ(falso->llamadas, esperado);
  EXPECT_FLOAT_EQ(e.GraficaGenera[10], 0.25f);
  // Index 11 falls between measurements, so its slot keeps 0 rather than repeating the value of
  // index 10.
  EXPECT_FLOAT_EQ(e.GraficaGenera[11], 0.0f);
}

TEST_F(PasoEntrenamientoTest, The301stIterationWritesIndexZeroAgainAndRescales) {
  e.IteraMax = 400;
  // A largest error of 0.6 keeps the run going through all 300 slots; only the 301st call gets the
  // new pair.
  falso->errores.assign(300, {0.4f, 0.6f});
  falso->errores.push_back({0.2f, 0.3f});
  for (int i = 0; i < 300; ++i) pasoEntrenamiento(e, lib.entradas());
  ResultadoPaso r = pasoEntrenamiento(e, lib.entradas());
  EXPECT_EQ(r.ite, 0);
  EXPECT_TRUE(r.repinta);
  EXPECT_FLOAT_EQ(e.GraficaRMS[0], 0.2f);
  EXPECT_FLOAT_EQ(e.GraficaRMS[1], 0.4f);  // the older block, until overwritten
  EXPECT_FLOAT_EQ(e.EscalaRMS, 1.5f * 0.2f);
  // The slot index returns to 0 but the iteration count goes on, since the limit is compared with
  // the count.
  EXPECT_EQ(e.iterar, 301);
}

TEST_F(PasoEntrenamientoTest, ExtremeLimitsNeverRunOnThroughACounterWrap) {
  struct Caso {
    std::uint16_t limite;
    int iteraciones;
  };
  // The limit is checked after the iteration, so 0 still runs one. 32768 is one past the signed
  // 16-bit range, and at 65535 an unsigned 16-bit counter would wrap to 0 on the next step.
  for (Caso c : {Caso{0, 1}, Caso{1, 1}, Caso{32768, 32768}, Caso{65535, 65535}}) {
    e.Iterando = 1;
    e.iterar = 0;
    e.IteraMax = c.limite;
    EXPECT_EQ(corre(), c.iteraciones) << c.limite;
  }
}
