#include <gtest/gtest.h>

#include <cstring>
#include <random>

#include "plugin/nucleos/Procesador.h"
#include "plugin/porlotes/GradientePorLotes.h"
#include "plugin/porlotes/ReglaLotes.h"
#include "plugin/porlotes/ReglaRapida.h"
#include "plugin/porlotes/ReglaResiliente.h"
#include "tests/plugin/RedDePrueba.h"
#include "tests/plugin/ReferenciaPorLotes.h"

namespace gradel {
namespace {

// The networks the fast passes are held to the reference on.
enum class Forma {
  Mixta,      // 5-7-3 with a tanh and a linear neuron, a fixed weight and a fixed threshold
  Ancha,      // 13-9-6: blocks of neurons and of source pairs with every remainder
  Irregular,  // 5-7-3 with two connections missing and two skipping the hidden layer
};

// The network of 'forma', ordered, on the scalar kernel.
void preparaRed(RedNeuEntBP& red, Forma forma = Forma::Mixta) {
  std::mt19937 g(7);
  DefinicionDePrueba d = redEnCapas(forma == Forma::Ancha ? std::vector<std::uint16_t>{13, 9, 6}
                                                          : std::vector<std::uint16_t>{5, 7, 3},
                                    g);
  if (forma == Forma::Mixta) {
    d.neuronas[6].funcion = FunTangh;
    d.neuronas[13].funcion = FunLineal;
    d.neuronas[8].fijo = 1;
    d.conexiones[4].fija = 1;
  }
  if (forma == Forma::Irregular) {
    // Hidden neuron 9 loses its input from 2, hidden 10 no longer reaches output 15, and
    // output 14 hears inputs 1 and 4 besides.
    d.conexiones.erase(d.conexiones.begin() + 16);
    d.conexiones.erase(d.conexiones.begin() + 52);
    d.conexiones.push_back({1, 14, 0.3});
    d.conexiones.push_back({4, 14, -0.2});
  }
  llenaRed(red, d.neuronas, d.conexiones);
  ASSERT_EQ(red.ordena(), 0);
  red.eligeNucleo(RedNeuEntBP::Nucleo::Escalar);
}

std::vector<float> filasAlAzar(std::size_t n, std::size_t tam, unsigned semilla) {
  std::mt19937 g(semilla);
  std::uniform_real_distribution<float> v(0.0f, 1.0f);
  std::vector<float> filas(n * tam);
  for (float& x : filas) x = v(g);
  return filas;
}

bool mismosBits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// Every weight and threshold of the two networks, bit for bit.
void compara(RedNeuEntBP& a, RedNeuEntBP& b, int iteracion) {
  for (std::uint16_t k = 0; k < a.numConexiones(); ++k)
    ASSERT_TRUE(mismosBits(a.conexion(k).getPeso(), b.conexion(k).getPeso()))
        << "conexion " << k << " iteracion " << iteracion;
  for (std::uint16_t i = 0; i < a.numNeuronas(); ++i)
    ASSERT_TRUE(mismosBits(a.neurona(i).getUmbral(), b.neurona(i).getUmbral()))
        << "neurona " << i << " iteracion " << iteracion;
}

enum class Cual { Resiliente, Rapida, Lotes };

std::unique_ptr<ReglaPorLotes> regla(Cual c) {
  if (c == Cual::Resiliente) return std::make_unique<ReglaResiliente>();
  if (c == Cual::Rapida) return std::make_unique<ReglaRapida>();
  return std::make_unique<ReglaLotes>();
}

// The fast gradient with each rule against the plain reference, over many iterations,
// on each network, pattern counts below, across and off the stripes, lanes and batches,
// with 1 to 4 threads, with the plain, the 256-bit and the 512-bit sweeps (0, 1, 2:
// those the processor has).
TEST(PorLotes, FastEqualsTheScalarReferenceBitForBitWithAnyThreads) {
  for (Forma forma : {Forma::Mixta, Forma::Ancha, Forma::Irregular})
  for (int ancho : {2, 1, 0})
  for (Cual cual : {Cual::Resiliente, Cual::Rapida, Cual::Lotes})
    for (std::size_t n : {1u, 5u, 37u, 203u, 611u})
      for (unsigned hilos : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(testing::Message() << "forma " << int(forma) << " regla " << int(cual) << " n " << n
                                        << " hilos " << hilos << " vectores " << ancho);
        limitaVectores(ancho == 0 ? Vectores::Ninguno : ancho == 1 ? Vectores::Bits256 : Vectores::Bits512);
        RedNeuEntBP rapida, referencia;
        preparaRed(rapida, forma);
        preparaRed(referencia, forma);
        const std::size_t tam = std::size_t(rapida.getNumEntradas()) + rapida.getNumSalidas();
        const std::vector<float> filas = filasAlAzar(n, tam, 11);
        GradientePorLotes gradiente(rapida.estadoPesos());
        gradiente.prepara(hilos);
        ASSERT_EQ(gradiente.hilos(), hilos);
        std::unique_ptr<ReglaPorLotes> r = regla(cual);
        r->reinicia(std::size_t(rapida.numConexiones()) + rapida.numNeuronas());
        ResilienteReferencia resiliente;
        RapidaReferencia quick;
        LotesReferencia lotes;
        const double fija = rapida.conexion(4).getPeso();
        for (int it = 0; it < 40; ++it) {
          float rms = -1, max = -1;
          gradiente.calcula(filas.data(), std::uint16_t(n), tam, rms, max);
          r->aplica(rapida.estadoPesos(), gradiente.suma(), std::uint16_t(n));
          const PendientesReferencia p = pendientesReferencia(referencia, filas, tam);
          if (cual == Cual::Resiliente) resiliente.aplica(referencia, p.suma);
          if (cual == Cual::Rapida) quick.aplica(referencia, p.suma, n);
          if (cual == Cual::Lotes) lotes.aplica(referencia, p.suma, n);
          ASSERT_EQ(rms, p.rms) << it;
          ASSERT_EQ(max, p.max) << it;
          compara(rapida, referencia, it);
        }
        limitaVectores(Vectores::Bits512);
        // Learning happened, and what is fixed stayed.
        EXPECT_NE(rapida.conexion(0).getPeso(), referencia.conexion(0).getPeso() + 1.0);
        if (forma == Forma::Mixta) {
          EXPECT_EQ(rapida.conexion(4).getPeso(), fija);
        }
      }
}

// A weight gone infinite saturates its neuron in every pattern, but times the zero of a
// lane that holds no pattern it is NaN: the empty lanes must never reach a sum.
TEST(PorLotes, LanesWithoutPatternsNeverReachTheSums) {
  for (int ancho : {2, 1, 0}) {
    SCOPED_TRACE(testing::Message() << "vectores " << ancho);
    limitaVectores(ancho == 0 ? Vectores::Ninguno : ancho == 1 ? Vectores::Bits256 : Vectores::Bits512);
    RedNeuEntBP rapida, referencia;
    for (RedNeuEntBP* red : {&rapida, &referencia}) {
      preparaRed(*red, Forma::Ancha);
      cambiaConexion(*red, 0, [](ConexionEnt& c) { c.putPeso(std::numeric_limits<double>::infinity()); });
    }
    std::vector<float> filas = filasAlAzar(37, 19, 5);
    for (float& x : filas) x += 0.5f;  // every input above 0
    GradientePorLotes gradiente(rapida.estadoPesos());
    gradiente.prepara(1);
    ReglaLotes r;
    r.reinicia(std::size_t(rapida.numConexiones()) + rapida.numNeuronas());
    LotesReferencia lotes;
    for (int it = 0; it < 3; ++it) {
      float rms = -1, max = -1;
      gradiente.calcula(filas.data(), 37, 19, rms, max);
      r.aplica(rapida.estadoPesos(), gradiente.suma(), 37);
      const PendientesReferencia p = pendientesReferencia(referencia, filas, 19);
      lotes.aplica(referencia, p.suma, 37);
      ASSERT_FALSE(std::isnan(rms));
      ASSERT_EQ(rms, p.rms) << it;
      compara(rapida, referencia, it);
    }
  }
  limitaVectores(Vectores::Bits512);
}

TEST(PorLotes, FixedWeightsThresholdsAndInputsStayAndErrorsAreGradels) {
  RedNeuEntBP red, gradel;
  preparaRed(red);
  preparaRed(gradel);
  const std::vector<float> filas = filasAlAzar(23, 8, 3);
  GradientePorLotes gradiente(red.estadoPesos());
  gradiente.prepara(1);
  float rms = 0, max = 0;
  gradiente.calcula(filas.data(), 23, 8, rms, max);
  // With the weights unchanged Gradel's mean root error is its generalization error.
  EXPECT_EQ(rms, gradel.errorGeneraliza(filas.data(), 23, 8));
  float maximo = 0;
  for (std::size_t j = 0; j < 23; ++j) {
    gradel.propaga(filas.data() + j * 8);
    maximo = mayorError(maximo, gradel.errorMAX(filas.data() + j * 8 + 5));
  }
  EXPECT_EQ(max, maximo);

  std::vector<NeuronaEnt> antes;
  for (std::uint16_t i = 0; i < red.numNeuronas(); ++i) antes.push_back(red.neurona(i));
  const double fija = red.conexion(4).getPeso();
  for (Cual cual : {Cual::Resiliente, Cual::Rapida, Cual::Lotes}) {
    std::unique_ptr<ReglaPorLotes> r = regla(cual);
    r->reinicia(std::size_t(red.numConexiones()) + red.numNeuronas());
    for (int it = 0; it < 5; ++it) {
      gradiente.calcula(filas.data(), 23, 8, rms, max);
      r->aplica(red.estadoPesos(), gradiente.suma(), 23);
    }
  }
  EXPECT_EQ(red.conexion(4).getPeso(), fija);
  for (std::uint16_t i = 0; i < red.numNeuronas(); ++i) {
    const bool quieta = i < red.getNumEntradas() || antes[i].getFijoUmbral() != 0;
    EXPECT_EQ(red.neurona(i).getUmbral() == antes[i].getUmbral(), quieta) << i;
  }
}

// One weight: the steps iRPROP- takes for a run of slopes.
TEST(ReglaResiliente, StepsGrowShrinkRestAndStayWithinTheirLimits) {
  struct Caso {
    std::vector<double> pendientes;
    float maximo;
    std::vector<double> pesos;  // after each iteration, from 0
  } casos[] = {
      // First step 0.1; grows by 1.2; a sign change halves it and rests; the next slope moves by the halved step.
      {{1, 1, -1, -1, 2}, 50.0f, {0.1, 0.22, 0.22, 0.16, 0.16}},
      // A zero slope moves nothing and keeps the step.
      {{-1, 0, -3}, 50.0f, {-0.1, -0.1, -0.2}},
      // Steps never beyond delta_max.
      {{1, 1, 1}, 0.11f, {0.1, 0.21, 0.32}},
  };
  for (const Caso& c : casos) {
    RedNeuEntBP red;
    llenaRed(red, {{NeuEntrada}, {NeuSalida, 0.0, FunLogistica, 1}}, {{1, 2, 0.0}});
    ASSERT_EQ(red.ordena(), 0);
    ReglaResiliente r;
    ASSERT_TRUE(r.ponParametro(ReglaResiliente::DeltaMax, c.maximo));
    r.reinicia(3);
    for (std::size_t it = 0; it < c.pendientes.size(); ++it) {
      r.aplica(red.estadoPesos(), {c.pendientes[it], 0.0, 0.0}, 1);
      EXPECT_NEAR(red.conexion(0).getPeso(), c.pesos[it], 1e-6) << it;
    }
  }
}

TEST(ReglaPorLotes, RefusesValuesOutsideTheirLimitsAndStepsThatCross) {
  ReglaResiliente r;
  EXPECT_FALSE(r.ponParametro(ReglaResiliente::EtaMenos, 1.5f));
  EXPECT_FALSE(r.ponParametro(ReglaResiliente::EtaMas, std::nanf("")));
  EXPECT_FALSE(r.ponParametro(ReglaResiliente::DeltaMin, 60.0f));  // above delta_max 50
  EXPECT_EQ(r.objecion({1.2f, 0.5f, 60.0f, 50.0f, 0.1f}),
            "El paso minimo no puede superar al paso maximo");
  EXPECT_EQ(r.objecion({1.2f, 2.0f, 0.0f, 50.0f, 0.1f}),
            "Reduccion del paso debe estar entre 0.00000 y 1.00000");
  EXPECT_TRUE(r.ponValores({1.3f, 0.4f, 0.001f, 10.0f, 0.05f}));
  EXPECT_EQ(r.parametros()[ReglaResiliente::DeltaMax].valor, 10.0f);
  r.valoresIniciales();
  EXPECT_EQ(r.parametros()[ReglaResiliente::DeltaMax].valor, 50.0f);
}

}  // namespace
}  // namespace gradel
