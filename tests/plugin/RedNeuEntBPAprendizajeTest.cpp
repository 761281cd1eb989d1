#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "tests/plugin/ComparaConReferencia.h"
#include "tests/plugin/RedDePrueba.h"
#include "core/TextoNumeros.h"

namespace gradel {
namespace {

constexpr std::uint16_t E = NeuEntrada, O = NeuOculta, S = NeuSalida;

// One input feeding one output with weight 0.5, both thresholds 0.
void unaEntradaUnaSalida(RedNeuEntBP& red, std::uint16_t funcion) {
  llenaRed(red, {{E}, {S, 0.0, funcion}}, {{1, 2, 0.5}});
  ASSERT_EQ(red.ordena(), 0);
}

TEST(Aprendizaje, OneInputLogisticStep) {
  RedNeuEntBP red;
  unaEntradaUnaSalida(red, FunLogistica);
  const float entrada = 1.0f, objetivo = 1.0f;
  red.propaga(&entrada);
  red.Bpropaga(&objetivo);
  EXPECT_EQ(formatoGeneral(red.errorRMS(&objetivo)), "0.266962");
  EXPECT_EQ(formatoGeneral(red.errorMAX(&objetivo)), "0.377541");
  red.cambiaPesos();
  EXPECT_EQ(formatoGeneral(red.neurona(1).salida), "0.622459");
  EXPECT_EQ(formatoGeneral(red.neurona(1).error), "0.0887235");
  EXPECT_EQ(formatoGeneral(red.conexion(0).getPeso()), "0.677447");
  EXPECT_EQ(formatoGeneral(red.neurona(1).getUmbral()), "0.177447");
  // The threshold of an input neuron is not learnt.
  EXPECT_EQ(red.neurona(0).getUmbral(), 0.0);
}

TEST(Aprendizaje, OutputErrorTermUsesTheDerivativeOfTheOutput) {
  struct Caso {
    std::uint16_t funcion;
    float (*deri)(float);
  };
  for (Caso caso :
       {Caso{FunLineal, derivLineal}, Caso{FunTangh, derivTanh}, Caso{5, derivSigmoide}}) {
    RedNeuEntBP red;
    unaEntradaUnaSalida(red, caso.funcion);
    const float entrada = 0.75f, objetivo = -0.25f;
    red.propaga(&entrada);
    red.Bpropaga(&objetivo);
    float y = red.neurona(1).salida;
    EXPECT_EQ(red.neurona(1).error, float(double(caso.deri(y)) * (double(objetivo) - double(y))))
        << "function " << caso.funcion;
    if (caso.funcion == FunLineal) {
      EXPECT_EQ(red.neurona(1).error, objetivo - y);
    }
  }
}

TEST(Aprendizaje, FixedWeightsAndThresholdsStayThroughLearningAndInitialisation) {
  RedNeuEntBP red;
  llenaRed(red, {{E, 0.3}, {O, 0.4, FunLogistica, 1}, {O, 0.2}, {S, -0.6, FunLogistica, 1}},
           {{1, 2, 0.5, 1}, {1, 3, 0.25}, {2, 4, -0.5}, {3, 4, 0.75, 3}});
  ASSERT_EQ(red.ordena(), 0);
  std::vector<float> fila = {1.0f, 0.0f};
  for (int paso = 0; paso < 3; ++paso) {
    red.propaga(fila.data());
    red.Bpropaga(fila.data() + 1);
    red.cambiaPesos();
  }
  red.inicializaPesos();
  EXPECT_EQ(red.consulta(0, 1).getPeso(), 0.5);
  EXPECT_EQ(red.consulta(2, 3).getPeso(), 0.75);
  EXPECT_EQ(red.consulta(0, 1).anterior, 0.0f);
  EXPECT_EQ(red.neurona(1).getUmbral(), 0.4);
  EXPECT_EQ(red.neurona(3).getUmbral(), -0.6);
  EXPECT_EQ(red.neurona(0).getUmbral(), 0.3);
  // The trainable ones were drawn afresh, within [-1, 1], without momentum memory.
  for (auto [desde, hasta] : {std::pair{0, 2}, std::pair{1, 3}}) {
    ConexionEnt c = red.consulta(desde, hasta);
    EXPECT_LE(std::abs(c.getPeso()), 1.0);
    EXPECT_EQ(c.anterior, 0.0f);
  }
  EXPECT_LE(std::abs(red.neurona(2).getUmbral()), 1.0);
  EXPECT_EQ(red.neurona(2).anterior, 0.0f);
}

TEST(Aprendizaje, WithoutMomentumAStepDependsOnlyOnThePattern) {
  RedNeuEntBP red;
  unaEntradaUnaSalida(red, FunLogistica);
  red.putAlpha(0.0f);
  cambiaConexion(red, 0, [](ConexionEnt& c) { c.anterior = 5.0f; });
  cambiaNeurona(red, 1, [](NeuronaEnt& n) { n.anterior = -5.0f; });
  const float entrada = 1.0f, objetivo = 1.0f;
  red.propaga(&entrada);
  red.Bpropaga(&objetivo);
  red.cambiaPesos();
  EXPECT_EQ(formatoGeneral(red.conexion(0).getPeso()), "0.677447");
  EXPECT_EQ(formatoGeneral(red.neurona(1).getUmbral()), "0.177447");
}

TEST(Aprendizaje, NetworkWithoutHiddenNeuronsOrWithoutInputs) {
  // Without hidden neurons the output error comes from the targets alone.
  RedNeuEntBP sinOcultas;
  llenaRed(sinOcultas, {{E}, {E}, {S, 0.1, FunLineal}}, {{1, 3, 0.5}, {2, 3, -0.25}});
  ASSERT_EQ(sinOcultas.ordena(), 0);
  const float fila[] = {1.0f, 2.0f, 1.0f};
  sinOcultas.propaga(fila);
  EXPECT_EQ(sinOcultas.neurona(2).salida, float(double(float(0.5 - 0.5)) + 0.1));
  sinOcultas.Bpropaga(fila + 2);
  EXPECT_EQ(sinOcultas.neurona(0).error, 0.0f);

  // Without inputs the hidden range starts at position 0 and runs on thresholds.
  RedNeuEntBP sinEntradas;
  llenaRed(sinEntradas, {{O, 0.0, FunLineal}, {S, 0.0, FunLineal}}, {{1, 2, 2.0}});
  ASSERT_EQ(sinEntradas.ordena(), 0);
  cambiaNeurona(sinEntradas, 0, [](NeuronaEnt& n) { n.putUmbral(1.5); });
  sinEntradas.propaga(nullptr);
  EXPECT_EQ(sinEntradas.neurona(1).salida, 3.0f);
  const float objetivo = 4.0f;
  sinEntradas.Bpropaga(&objetivo);
  EXPECT_EQ(sinEntradas.neurona(0).error, 2.0f);
  EXPECT_EQ(sinEntradas.errorRMS(), 0.5f);
}

TEST(Aprendizaje, GeneralizationErrorIsTheMeanRootErrorWithoutLearning) {
  RedNeuEntBP red;
  unaEntradaUnaSalida(red, FunLineal);
  const float filas[] = {1.0f, 1.0f, 2.0f, 0.0f};  // outputs 0.5 and 1
  float esperado = float(double(float(0.5 / std::sqrt(2.0))) + double(float(1.0 / std::sqrt(2.0))));
  EXPECT_EQ(red.errorGeneraliza(filas, 2, 2), float(double(esperado) / 2.0));
  EXPECT_EQ(red.conexion(0).getPeso(), 0.5);
}

// Skip connections, hidden-to-hidden links, every activation, a fixed weight and
// a fixed threshold; ordered, with random trainable thresholds.
void redIrregular(RedNeuEntBP& red, std::mt19937& g) {
  std::vector<NeuronaDePrueba> neuronas = {{E},
                                           {E},
                                           {E},
                                           {O, 0, FunTangh},
                                           {O, 0, FunLogistica},
                                           {O, 0, FunLineal, 1},
                                           {O, 0, 4},
                                           {S},
                                           {S, 0, FunTangh}};
  std::vector<ConexionDePrueba> conexiones;
  std::uniform_real_distribution<double> peso(-1.0, 1.0);
  for (std::uint16_t a = 1; a <= 3; ++a)
    for (std::uint16_t b = 4; b <= 7; ++b) conexiones.push_back({a, b, peso(g)});
  conexiones.push_back({4, 7, peso(g)});
  for (std::uint16_t a = 4; a <= 7; ++a)
    for (std::uint16_t b = 8; b <= 9; ++b) conexiones.push_back({a, b, peso(g)});
  conexiones.push_back({1, 9, peso(g), 1});
  llenaRed(red, neuronas, conexiones);
  ASSERT_EQ(red.ordena(), 0);
  for (std::uint16_t i = 3; i < 9; ++i)
    if (i != 5) cambiaNeurona(red, i, [&](NeuronaEnt& n) { n.putUmbral(peso(g)); });
}

TEST(Aprendizaje, IrregularNetworkMatchesThePlainReferenceExactly) {
  RedNeuEntBP red;
  std::mt19937 g(7);
  redIrregular(red, g);
  comparaConReferencia(red, g, 50);
}

// The plain scalar kernel the engine ships is the reference's arithmetic on the flat
// state: an irregular network, and one whose links read the pass before.
TEST(Aprendizaje, ThePlainScalarKernelMatchesThePlainReferenceExactly) {
  {
    RedNeuEntBP red;
    red.eligeNucleo(RedNeuEntBP::Nucleo::Escalar);
    std::mt19937 g(7);
    redIrregular(red, g);
    comparaConReferencia(red, g, 50);
  }
  std::mt19937 g(5);
  std::uniform_real_distribution<double> peso(-1.0, 1.0);
  RedNeuEntBP red;
  red.eligeNucleo(RedNeuEntBP::Nucleo::Escalar);
  llenaRed(red, {{E}, {E}, {O, peso(g)}, {S, peso(g)}, {S, peso(g), FunTangh}},
           {{1, 3, peso(g)}, {3, 4, peso(g)}, {5, 4, peso(g)}, {4, 4, peso(g)}, {3, 1, peso(g)}});
  ASSERT_EQ(red.ordena(), 0);
  EXPECT_FALSE(red.entrenaEnCapas());
  comparaConReferencia(red, g, 30);
}

// Links a plain forward pass reads from the pass before: an output fed by a later
// output, a self-connection on an output, and a connection into an input neuron.
TEST(Aprendizaje, BackwardLinksMatchThePlainReferenceExactly) {
  std::mt19937 g(5);
  std::uniform_real_distribution<double> peso(-1.0, 1.0);
  RedNeuEntBP red;
  llenaRed(red, {{E}, {E}, {O, peso(g)}, {S, peso(g)}, {S, peso(g), FunTangh}},
           {{1, 3, peso(g)},
            {2, 3, peso(g)},
            {3, 4, peso(g)},
            {3, 5, peso(g)},
            {5, 4, peso(g)},
            {4, 4, peso(g)},
            {3, 1, peso(g)}});
  ASSERT_EQ(red.ordena(), 0);
  comparaConReferencia(red, g, 30);
}

// Wide layers exercise the side-by-side sums (shared consecutive sources, and
// shuffled partial connections) and the vectorised weight steps.
TEST(Aprendizaje, WideLayeredNetworksMatchThePlainReferenceExactly) {
  std::mt19937 g(11);
  std::uniform_real_distribution<double> peso(-0.5, 0.5);
  for (int variante = 0; variante < 3; ++variante) {
    const std::uint16_t entradas = 9, ocultas = 14, salidas = 10;  // groups of 8, 4 and 2
    std::vector<NeuronaDePrueba> neuronas;
    for (int i = 0; i < entradas; ++i) neuronas.push_back({E});
    for (int i = 0; i < ocultas; ++i) neuronas.push_back({O, peso(g), std::uint16_t(i % 3)});
    for (int i = 0; i < salidas; ++i) neuronas.push_back({S, peso(g)});
    std::vector<ConexionDePrueba> conexiones;
    for (std::uint16_t b = entradas + 1; b <= entradas + ocultas; ++b)
      for (std::uint16_t a = 1; a <= entradas; ++a) conexiones.push_back({a, b, peso(g)});
    for (std::uint16_t b = entradas + ocultas + 1; b <= entradas + ocultas + salidas; ++b) {
      std::vector<std::uint16_t> fuentes;
      for (std::uint16_t a = entradas + 1; a <= entradas + ocultas; ++a)
        if (variante == 0 || g() % 3 != 0) fuentes.push_back(a);
      if (variante == 2) std::shuffle(fuentes.begin(), fuentes.end(), g);
      for (std::uint16_t a : fuentes)
        conexiones.push_back({a, b, peso(g), std::uint8_t(variante == 1 && g() % 7 == 0)});
    }
    RedNeuEntBP red;
    llenaRed(red, neuronas, conexiones);
    ASSERT_EQ(red.ordena(), 0);
    comparaConReferencia(red, g, 20);
  }
}

// Where a deliberately wrong training differs from the network's own by the least
// amount: one value one unit in the last place off.
enum class Desvio { Rms, Max, Peso, AnteriorPeso, Umbral, AnteriorUmbral, Error };

// The network's training, wrong in one value: the errors it reports at every
// iteration, or the state it leaves after the last one.
struct Desviada : EntrenamientoDe {
  void iteracion(const float* filas, std::uint16_t n, std::uint16_t tam, float& rms,
                 float& max) {
    red.iteracion(filas, n, tam, rms, max);
    const float arriba = std::numeric_limits<float>::infinity();
    if (desvio == Desvio::Rms) rms = std::nextafter(rms, arriba);
    if (desvio == Desvio::Max) max = std::nextafter(max, arriba);
    if (--restantes > 0) return;
    auto siguiente = [](double v) { return std::nextafter(v, 2.0 * std::abs(v) + 1.0); };
    auto siguienteFloat = [](float v) { return std::nextafter(v, std::abs(v) + 1.0f); };
    const std::uint16_t oculta = 3;
    if (desvio == Desvio::Peso)
      cambiaConexion(red, 0, [&](ConexionEnt& c) { c.putPeso(siguiente(c.getPeso())); });
    if (desvio == Desvio::AnteriorPeso)
      cambiaConexion(red, 0, [&](ConexionEnt& c) { c.anterior = siguienteFloat(c.anterior); });
    if (desvio == Desvio::Umbral)
      cambiaNeurona(red, oculta, [&](NeuronaEnt& m) { m.putUmbral(siguiente(m.getUmbral())); });
    if (desvio == Desvio::AnteriorUmbral)
      cambiaNeurona(red, oculta, [&](NeuronaEnt& m) { m.anterior = siguienteFloat(m.anterior); });
    if (desvio == Desvio::Error)
      cambiaNeurona(red, oculta, [&](NeuronaEnt& m) { m.error = siguienteFloat(m.error); });
  }
  Desvio desvio;
  int restantes;  // iterations before the state is put wrong
};

// The comparison itself is checked: a training wrong anywhere it looks, by one unit
// in the last place, must fail it, whichever kernel trains (the grouped one, the
// layered one alone or with workers, the plain scalar one).
TEST(Aprendizaje, ComparisonWithTheReferenceCatchesTheLeastDeviation) {
  struct Caso {
    const char* nombre;
    Desvio desvio;
  };
  struct Red {
    const char* nombre;
    RedNeuEntBP::Nucleo nucleo;
    unsigned hilos;
  };
  for (Red tipo : {Red{"irregular", RedNeuEntBP::Nucleo::Automatico, 1},
                   Red{"layered", RedNeuEntBP::Nucleo::Capas, 1},
                   Red{"layered, three threads", RedNeuEntBP::Nucleo::Capas, 3},
                   Red{"plain scalar", RedNeuEntBP::Nucleo::Escalar, 1}})
    for (Caso caso :
         {Caso{"rms", Desvio::Rms}, Caso{"max", Desvio::Max}, Caso{"weight", Desvio::Peso},
          Caso{"weight momentum", Desvio::AnteriorPeso}, Caso{"threshold", Desvio::Umbral},
          Caso{"threshold momentum", Desvio::AnteriorUmbral}, Caso{"error term", Desvio::Error}}) {
      SCOPED_TRACE(std::string(tipo.nombre) + ": " + caso.nombre);
      RedNeuEntBP red;
      std::mt19937 g(7);
      red.eligeNucleo(tipo.nucleo);
      red.putHilos(tipo.hilos, 0);
      if (tipo.nucleo == RedNeuEntBP::Nucleo::Automatico) {
        redIrregular(red, g);
      } else {
        // Three inputs, so that position 3, which the deviation changes, is hidden.
        const DefinicionDePrueba d = redEnCapas({3, 6, 3}, g);
        llenaRed(red, d.neuronas, d.conexiones);
        ASSERT_EQ(red.ordena(), 0);
      }
      const int iteraciones = 3;
      Desviada desviada{{red}, caso.desvio, iteraciones};
      ::testing::TestPartResultArray fallos;
      {
        ::testing::ScopedFakeTestPartResultReporter captura(
            ::testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &fallos);
        comparaConReferencia(desviada, g, iteraciones);
      }
      ASSERT_EQ(fallos.size(), 1);
      EXPECT_TRUE(fallos.GetTestPartResult(0).fatally_failed());
    }
}

// Two inputs feeding two linear outputs through fixed unit weights, thresholds fixed
// at 0: nothing learns, and each output is its input.
TEST(Aprendizaje, IterationCarriesANonFiniteErrorThrough) {
  const float inf = std::numeric_limits<float>::infinity();
  for (float diverge : {std::numeric_limits<float>::quiet_NaN(), inf, -inf}) {
    RedNeuEntBP red;
    llenaRed(red, {{E}, {E}, {S, 0.0, FunLineal, 1}, {S, 0.0, FunLineal, 1}},
             {{1, 3, 1.0, 1}, {2, 4, 1.0, 1}});
    ASSERT_EQ(red.ordena(), 0);
    // The first output of the first pattern diverges; everything after it is finite.
    const std::vector<float> filas = {diverge, 0.5f, 0.0f, 0.0f, 0.5f, 0.5f, 0.0f, 0.0f};
    float rms = 0, max = 0;
    red.iteracion(filas.data(), 2, 4, rms, max);
    if (std::isnan(diverge)) {
      EXPECT_TRUE(std::isnan(max)) << max;
      EXPECT_TRUE(std::isnan(rms)) << rms;
    } else {
      EXPECT_EQ(max, inf);
      EXPECT_EQ(rms, inf);
    }
  }
}

TEST(Aprendizaje, TwoInitialisationsInARowDrawDifferentWeights) {
  RedNeuEntBP red;
  std::mt19937 g(3);
  redIrregular(red, g);
  auto entrenables = [&red] {
    std::vector<double> v;
    for (std::uint16_t k = 0; k < red.numConexiones(); ++k)
      if (red.conexion(k).getFija() == 0) v.push_back(red.conexion(k).getPeso());
    for (std::uint16_t i = red.getNumEntradas(); i < red.numNeuronas(); ++i)
      if (red.neurona(i).getFijoUmbral() == 0) v.push_back(red.neurona(i).getUmbral());
    return v;
  };
  red.inicializaPesos();
  const std::vector<double> primera = entrenables();
  red.inicializaPesos();
  const std::vector<double> segunda = entrenables();
  EXPECT_NE(primera, segunda);
  // Every value is 1 - r x 2 / 32767 for a whole r from 0 to 32767.
  for (double w : segunda) {
    const double r = (1.0 - w) * 32767.0 / 2.0;
    EXPECT_NEAR(r, std::round(r), 1e-6) << w;
    EXPECT_GE(std::round(r), 0.0);
    EXPECT_LE(std::round(r), 32767.0);
  }
}

}  // namespace
}  // namespace gradel
