// The layered kernel against the plain reference: every group width, the workers,
// the plain kernel it leaves irregular networks to, and the choice between them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "tests/apoyo/RegistrosEnUso.h"
#include "tests/plugin/ComparaConReferencia.h"
#include "plugin/nucleos/Procesador.h"
#include "tests/plugin/RedDePrueba.h"

namespace gradel {
namespace {

// Loads 'd' into 'red' with the kernel chosen and 'hilos' threads sharing every
// layer, however small; orders it.
void carga(RedNeuEntBP& red, const DefinicionDePrueba& d,
           RedNeuEntBP::Nucleo nucleo = RedNeuEntBP::Nucleo::Capas, unsigned hilos = 1) {
  red.eligeNucleo(nucleo);
  red.putHilos(hilos, 0);
  llenaRed(red, d.neuronas, d.conexiones);
  ASSERT_EQ(red.ordena(), 0);
}

// Holds the vector kernels back for one scope.
struct SinVectores {
  SinVectores() { retieneVectores(true); }
  ~SinVectores() { retieneVectores(false); }
};

// Layer sizes of every remainder modulo 4, single neurons, and layers of more than
// four groups (the sweeps take four groups of four at a time, the backward pass four
// quads of sources).
const std::vector<std::vector<std::uint16_t>> kTopologias = {
    {1, 1, 1},  {2, 1, 3},    {3, 5, 1},       {4, 4, 4},         {1, 6, 2},
    {5, 9, 6, 7}, {7, 6, 2, 3}, {6, 23, 18, 5}, {9, 13, 10},      {17, 3, 1, 1, 5},
    {2, 16, 32, 4}, {12, 37, 11}};

// The vector paths the layered kernel has: groups of eight in 512-bit registers and
// groups of four in 256-bit ones, each forced in turn; the test skips, saying so, the
// paths the processor lacks.
class NucleoCapasPorCamino : public ::testing::TestWithParam<Vectores> {
 protected:
  void SetUp() override {
    limitaVectores(GetParam());
    if (GetParam() == Vectores::Bits512 && !hayVectores512())
      GTEST_SKIP() << "the processor has no AVX-512F";
    if (!hayVectores()) GTEST_SKIP() << "the processor has no AVX2 with FMA";
  }
  void TearDown() override { limitaVectores(Vectores::Bits512); }
};

INSTANTIATE_TEST_SUITE_P(Caminos, NucleoCapasPorCamino,
                         ::testing::Values(Vectores::Bits512, Vectores::Bits256),
                         [](const auto& info) { return info.param == Vectores::Bits512 ? "Bits512" : "Bits256"; });

TEST_P(NucleoCapasPorCamino, LayersOfEveryWidthMatchThePlainReference) {
  std::mt19937 g(21);
  for (bool mezclada : {false, true})
    for (const auto& capas : kTopologias) {
      SCOPED_TRACE(nombre(capas) + (mezclada ? " mixed" : " logistic"));
      DefinicionDePrueba d = redEnCapas(capas, g);
      if (mezclada) mezcla(d);
      RedNeuEntBP red;
      carga(red, d);
      ASSERT_TRUE(red.entrenaEnCapas());
      EXPECT_EQ(red.getHilos(), 1u);
      comparaConReferencia(red, g, 12);
    }
}

// The parts of a layer split its wide groups, whatever their number: some parts get
// none, the last also takes the narrow groups; up to the automatic count's top and
// beyond it.
TEST_P(NucleoCapasPorCamino, LayersSharedAmongWorkersMatchThePlainReference) {
  std::mt19937 g(22);
  for (unsigned hilos : {2u, 3u, 4u, 6u, 7u, 8u})
    for (const auto& capas : {std::vector<std::uint16_t>{6, 23, 18, 5},
                              std::vector<std::uint16_t>{3, 5, 1},
                              std::vector<std::uint16_t>{12, 37, 11},
                              std::vector<std::uint16_t>{5, 70, 9}}) {
      SCOPED_TRACE(nombre(capas) + ", threads " + std::to_string(hilos));
      DefinicionDePrueba d = redEnCapas(capas, g);
      mezcla(d);
      RedNeuEntBP red;
      carga(red, d, RedNeuEntBP::Nucleo::Capas, hilos);
      ASSERT_TRUE(red.entrenaEnCapas());
      ASSERT_EQ(red.getHilos(), hilos);
      comparaConReferencia(red, g, 8);
    }
}

// A network saturated by a large rate: its sums pass +-80 at once and its outputs
// sit at 0 and 1, where the logistic function stays on the vector path.
TEST_P(NucleoCapasPorCamino, SaturatedNetworksMatchThePlainReference) {
  std::mt19937 g(28);
  for (const auto& capas : {std::vector<std::uint16_t>{16, 32, 4}, std::vector<std::uint16_t>{9, 21, 6}}) {
    SCOPED_TRACE(nombre(capas));
    DefinicionDePrueba d = redEnCapas(capas, g);
    for (auto& c : d.conexiones) c.peso *= 200.0;
    RedNeuEntBP red;
    carga(red, d);
    red.putEta(40.0f);
    ASSERT_TRUE(red.entrenaEnCapas());
    comparaConReferencia(red, g, 10);
  }
}

// The sweeps leave the upper halves of the registers in use; returned like that to
// its caller, a training iteration made the caller's own SSE code (the trainer, or
// FANN in the side-by-side measure) run five times slower until something cleared
// them. Each vector path returns them clear.
TEST_P(NucleoCapasPorCamino, EveryPassReturnsWithTheUpperVectorHalvesClear) {
  if (apoyo::mitadesAltasEnUso() < 0) GTEST_SKIP() << "the processor does not report the registers in use";
  std::mt19937 g(29);
  for (const auto& capas : {std::vector<std::uint16_t>{16, 32, 4}, std::vector<std::uint16_t>{64, 128, 10}}) {
    SCOPED_TRACE(nombre(capas));
    const DefinicionDePrueba d = redEnCapas(capas, g);
    RedNeuEntBP red;
    carga(red, d);
    ASSERT_TRUE(red.entrenaEnCapas());
    const std::size_t tam = capas.front() + capas.back();
    std::vector<float> filas(tam * 3, 0.5f);
    float rms, max;
    red.iteracion(filas.data(), 3, std::uint16_t(tam), rms, max);
    EXPECT_EQ(apoyo::mitadesAltasEnUso(), 0) << "after iteracion";
    red.propaga(filas.data());
    EXPECT_EQ(apoyo::mitadesAltasEnUso(), 0) << "after propaga";
    red.Bpropaga(filas.data() + capas.front());
    EXPECT_EQ(apoyo::mitadesAltasEnUso(), 0) << "after Bpropaga";
    red.cambiaPesos();
    EXPECT_EQ(apoyo::mitadesAltasEnUso(), 0) << "after cambiaPesos";
  }
}

// GRADEL_HILOS sets the automatic count; what is not a count from 1 to 64 leaves the
// automatic one.
TEST(NucleoCapas, TheEnvironmentSetsTheAutomaticThreadCount) {
  if (!hayVectores()) GTEST_SKIP() << "the processor has no AVX2 with FMA";
  std::mt19937 g(27);
  const DefinicionDePrueba d = redEnCapas({12, 37, 11}, g);
  auto hilosCon = [&](const char* valor) {
    if (valor) setenv("GRADEL_HILOS", valor, 1); else unsetenv("GRADEL_HILOS");
    RedNeuEntBP red;
    carga(red, d, RedNeuEntBP::Nucleo::Capas, 0);
    return red.getHilos();
  };
  const unsigned automatico = hilosCon(nullptr);
  const struct { const char* valor; unsigned hilos; } casos[] = {
      {"1", 1}, {"3", 3}, {"0", automatico}, {"65", automatico}, {"2x", automatico}, {"", automatico}, {"-2", automatico}};
  for (const auto& caso : casos) EXPECT_EQ(hilosCon(caso.valor), caso.hilos) << "GRADEL_HILOS=" << caso.valor;
  {
    setenv("GRADEL_HILOS", "3", 1);
    RedNeuEntBP red;
    carga(red, d, RedNeuEntBP::Nucleo::Capas, 0);
    comparaConReferencia(red, g, 6);
  }
  unsetenv("GRADEL_HILOS");
}

TEST(NucleoCapas, WithoutVectorsThePlainPathsTrainLayers) {
  SinVectores sin;
  std::mt19937 g(23);
  for (const auto& capas : kTopologias) {
    SCOPED_TRACE(nombre(capas));
    RedNeuEntBP red;
    carga(red, redEnCapas(capas, g));
    EXPECT_FALSE(red.entrenaEnCapas());
    comparaConReferencia(red, g, 6);
  }
}

// Each change makes the network something other than full layers read in order.
TEST(NucleoCapas, NetworksNotMadeOfFullLayersTakeTheGroupedKernel) {
  struct Caso {
    const char* nombre;
    std::function<void(DefinicionDePrueba&)> cambio;
  };
  // A 4-9-3 network: inputs 1-4, hidden 5-13, outputs 14-16.
  const std::vector<Caso> casos = {
      {"one connection missing", [](DefinicionDePrueba& d) { d.conexiones.erase(d.conexiones.begin() + 7); }},
      {"an input straight to an output", [](DefinicionDePrueba& d) { d.conexiones.push_back({2, 15, 0.25}); }},
      {"a fixed weight", [](DefinicionDePrueba& d) { d.conexiones[11].fija = 1; }},
      {"a run out of source order",
       [](DefinicionDePrueba& d) { std::swap(d.conexiones[4].desde, d.conexiones[5].desde); }},
      {"a link inside the hidden layer", [](DefinicionDePrueba& d) { d.conexiones.push_back({5, 9, -0.25}); }},
      {"an output fed by an output", [](DefinicionDePrueba& d) { d.conexiones.push_back({14, 16, 0.5}); }},
      {"a connection into an input", [](DefinicionDePrueba& d) { d.conexiones.push_back({7, 1, 0.5}); }},
      {"the output layer reading the inputs too",
       [](DefinicionDePrueba& d) {
         for (std::uint16_t o = 14; o <= 16; ++o) d.conexiones.push_back({1, o, 0.125});
       }},
  };
  std::mt19937 g(24);
  {
    RedNeuEntBP red;
    carga(red, redEnCapas({4, 9, 3}, g));
    EXPECT_EQ(red.entrenaEnCapas(), hayVectores());
  }
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.nombre);
    DefinicionDePrueba d = redEnCapas({4, 9, 3}, g);
    caso.cambio(d);
    RedNeuEntBP red;
    carga(red, d);
    EXPECT_FALSE(red.entrenaEnCapas());
    comparaConReferencia(red, g, 6);
  }
}

// A random network in which every neuron after the inputs reads a random choice of
// the neurons before it: skip links, links within the hidden neurons, outputs fed by
// outputs, fixed weights and thresholds, every activation.
DefinicionDePrueba redAlAzar(std::mt19937& g) {
  std::uniform_int_distribution<int> entradas(1, 5), ocultas(0, 12), salidas(1, 4), codigo(0, 4);
  std::uniform_real_distribution<double> peso(-0.75, 0.75), azar(0.0, 1.0);
  DefinicionDePrueba d;
  const int ne = entradas(g), no = ocultas(g), ns = salidas(g);
  for (int i = 0; i < ne + no + ns; ++i) {
    const std::uint16_t tipo = i < ne ? NeuEntrada : i < ne + no ? NeuOculta : NeuSalida;
    d.neuronas.push_back({tipo, peso(g), std::uint16_t(codigo(g)), std::uint16_t(azar(g) < 0.1)});
  }
  const double densidad = 0.2 + 0.7 * azar(g);
  for (int b = ne; b < ne + no + ns; ++b)
    for (int a = 0; a < b; ++a)
      if (azar(g) < densidad)
        d.conexiones.push_back({std::uint16_t(a + 1), std::uint16_t(b + 1), peso(g),
                                std::uint8_t(azar(g) < 0.05)});
  std::shuffle(d.conexiones.begin(), d.conexiones.end(), g);
  return d;
}

TEST(NucleoCapas, RandomNonLayeredNetworksMatchThePlainReference) {
  std::mt19937 g(25);
  for (int caso = 0; caso < 60; ++caso) {
    SCOPED_TRACE("network " + std::to_string(caso));
    RedNeuEntBP red;
    carga(red, redAlAzar(g), RedNeuEntBP::Nucleo::Automatico);
    comparaConReferencia(red, g, 8);
  }
}

// Trains with the kernels taking turns, each laying the weights out its own way.
struct Alternante : EntrenamientoDe {
  void iteracion(const float* filas, std::uint16_t n, std::uint16_t tam, float& rms, float& max) {
    red.eligeNucleo((vuelta++ % 2) ? RedNeuEntBP::Nucleo::Agrupado : RedNeuEntBP::Nucleo::Capas);
    red.iteracion(filas, n, tam, rms, max);
  }
  int vuelta = 0;
};

TEST(NucleoCapas, SwitchingKernelsKeepsEveryWeightInItsPlace) {
  std::mt19937 g(26);
  RedNeuEntBP red;
  carga(red, redEnCapas({6, 23, 18, 5}, g));
  Alternante alternante{{red}};
  comparaConReferencia(alternante, g, 9);
  red.eligeNucleo(RedNeuEntBP::Nucleo::Agrupado);
  EXPECT_TRUE(red.estado().enOrden());
}

}  // namespace
}  // namespace gradel
