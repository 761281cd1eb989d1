// The tiny networks' kernel against the plain reference: the shapes it is chosen for
// and larger ones forced on it, other activations and fixed thresholds, saturated
// sums, the choice of kernel and the kernels taking turns.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "plugin/nucleos/Procesador.h"
#include "tests/plugin/ComparaConReferencia.h"
#include "tests/plugin/RedDePrueba.h"

namespace gradel {
namespace {

void carga(RedNeuEntBP& red, const DefinicionDePrueba& d,
           RedNeuEntBP::Nucleo nucleo = RedNeuEntBP::Nucleo::Diminuto) {
  red.eligeNucleo(nucleo);
  llenaRed(red, d.neuronas, d.conexiones);
  ASSERT_EQ(red.ordena(), 0);
}

// One hidden layer of at most four neurons a layer takes the iterations compiled for
// its sizes when every neuron is logistic with a free threshold (the mixed networks
// do not); the others the general one.
const std::vector<std::vector<std::uint16_t>> kTopologias = {
    {1, 1},    {2, 1},       {1, 1, 1}, {2, 2, 1}, {3, 1, 2},   {1, 4, 3},
    {4, 3, 4}, {2, 3, 2, 1}, {4, 4, 2}, {5, 2, 1}, {3, 7, 5},   {16, 32, 4}};

TEST(NucleoDiminuto, LayeredNetworksMatchThePlainReference) {
  if (!hayVectores()) GTEST_SKIP() << "the processor has no AVX2 with FMA";
  std::mt19937 g(41);
  for (bool mezclada : {false, true})
    for (const auto& capas : kTopologias) {
      SCOPED_TRACE(nombre(capas) + (mezclada ? " mixed" : " logistic"));
      DefinicionDePrueba d = redEnCapas(capas, g);
      if (mezclada) mezcla(d);
      RedNeuEntBP red;
      carga(red, d);
      ASSERT_TRUE(red.entrenaDiminuto());
      comparaConReferencia(red, g, 12);
    }
}

// Weights two hundred times larger and a rate of 40: sums far beyond +-700, where the
// logistic function clamps its argument, outputs at 0 and 1.
TEST(NucleoDiminuto, SaturatedNetworksMatchThePlainReference) {
  if (!hayVectores()) GTEST_SKIP() << "the processor has no AVX2 with FMA";
  std::mt19937 g(42);
  for (const auto& capas : {std::vector<std::uint16_t>{2, 2, 1}, std::vector<std::uint16_t>{5, 4, 3}}) {
    SCOPED_TRACE(nombre(capas));
    DefinicionDePrueba d = redEnCapas(capas, g);
    for (auto& c : d.conexiones) c.peso *= 200.0;
    RedNeuEntBP red;
    carga(red, d);
    red.putEta(40.0f);
    ASSERT_TRUE(red.entrenaDiminuto());
    comparaConReferencia(red, g, 10);
  }
}

// The automatic choice: the tiny kernel on layered networks below 16 connections, and
// below 64 while no layer has more than six neurons; the layered kernel on the others
// from 16 connections, the grouped one for what is not layered; without the vectors
// the grouped kernel everywhere, with the same results.
TEST(NucleoDiminuto, TheAutomaticChoiceTakesItForTheSmallestLayeredNetworks) {
  std::mt19937 g(43);
  for (bool vectores : {true, false}) {
    retieneVectores(!vectores);
    const bool hay = hayVectores();
    struct Caso {
      std::vector<std::uint16_t> capas;
      bool diminuto, enCapas;
    } casos[] = {{{2, 2, 1}, hay, false}, {{1, 7, 1}, hay, false},  {{4, 4, 2}, hay, false},
                 {{5, 5, 5}, hay, false}, {{7, 7, 1}, false, hay}, {{2, 16, 1}, false, hay},
                 {{8, 8, 2}, false, hay}};
    for (const Caso& caso : casos) {
      SCOPED_TRACE(nombre(caso.capas) + (vectores ? "" : " without vectors"));
      RedNeuEntBP red;
      carga(red, redEnCapas(caso.capas, g), RedNeuEntBP::Nucleo::Automatico);
      EXPECT_EQ(red.entrenaDiminuto(), caso.diminuto);
      EXPECT_EQ(red.entrenaEnCapas(), caso.enCapas);
      comparaConReferencia(red, g, 6);
    }
    // 2-2-1 with an input wired straight to the output: not layered.
    DefinicionDePrueba d = redEnCapas({2, 2, 1}, g);
    d.conexiones.push_back({1, 5, 0.25});
    RedNeuEntBP red;
    carga(red, d, RedNeuEntBP::Nucleo::Automatico);
    EXPECT_FALSE(red.entrenaDiminuto());
    comparaConReferencia(red, g, 6);
  }
  retieneVectores(false);
}

// Trains with the tiny and the layered kernel taking turns, each laying the weights out
// its own way.
struct Alternante : EntrenamientoDe {
  void iteracion(const float* filas, std::uint16_t n, std::uint16_t tam, float& rms, float& max) {
    red.eligeNucleo((vuelta++ % 2) ? RedNeuEntBP::Nucleo::Diminuto : RedNeuEntBP::Nucleo::Capas);
    red.iteracion(filas, n, tam, rms, max);
  }
  int vuelta = 0;
};

TEST(NucleoDiminuto, SwitchingKernelsKeepsEveryWeightInItsPlace) {
  if (!hayVectores()) GTEST_SKIP() << "the processor has no AVX2 with FMA";
  std::mt19937 g(44);
  RedNeuEntBP red;
  carga(red, redEnCapas({3, 7, 5}, g));
  Alternante alternante{{red}};
  comparaConReferencia(alternante, g, 9);
  red.eligeNucleo(RedNeuEntBP::Nucleo::Diminuto);
  EXPECT_TRUE(red.estado().enOrden());
}

}  // namespace
}  // namespace gradel
