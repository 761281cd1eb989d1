// The batch algorithms' gradient and rules return with the upper halves of the vector
// registers clear on every path, with and without workers: left in use, they would
// slow the trainer's own SSE code between two iterations.
#include <gtest/gtest.h>

#include <memory>
#include <random>
#include <vector>

#include "plugin/nucleos/Procesador.h"
#include "plugin/porlotes/GradientePorLotes.h"
#include "plugin/porlotes/ReglaLotes.h"
#include "plugin/porlotes/ReglaRapida.h"
#include "plugin/porlotes/ReglaResiliente.h"
#include "tests/apoyo/RegistrosEnUso.h"
#include "tests/plugin/RedDePrueba.h"

namespace gradel {
namespace {

TEST(PorLotesRegistros, EveryPathReturnsWithTheUpperVectorHalvesClear) {
  // A negative answer means the register state cannot be read, so the checks for 0 below would
  // mean nothing.
  if (apoyo::mitadesAltasEnUso() < 0) GTEST_SKIP() << "the processor does not report the registers in use";
  const std::vector<Vectores> caminos = {Vectores::Bits256, Vectores::Bits512};
  for (Vectores camino : caminos)
    for (unsigned hilos : {1u, 3u}) {
      SCOPED_TRACE(testing::Message() << "vectores " << int(camino) << " hilos " << hilos);
      // The limit outlives this scope, so it is set before any work in each round and put back to
      // 512 bits after the loops for the tests that follow.
      limitaVectores(camino);
      std::mt19937 g(5);
      // None of the three sizes is a multiple of four, so the sweeps also meet leftover neurons.
      const DefinicionDePrueba d = redEnCapas({13, 9, 6}, g);
      RedNeuEntBP red;
      llenaRed(red, d.neuronas, d.conexiones);
      ASSERT_EQ(red.ordena(), 0);
      red.eligeNucleo(RedNeuEntBP::Nucleo::Escalar);
      const std::size_t tam = std::size_t(red.getNumEntradas()) + red.getNumSalidas();
      std::vector<float> filas(37 * tam);
      std::uniform_real_distribution<float> v(0.0f, 1.0f);
      for (float& x : filas) x = v(g);
      GradientePorLotes gradiente(red.estadoPesos());
      gradiente.prepara(hilos);
      const std::unique_ptr<ReglaPorLotes> reglas[] = {std::make_unique<ReglaResiliente>(),
                                                      std::make_unique<ReglaRapida>(),
                                                      std::make_unique<ReglaLotes>()};
      for (const auto& regla : reglas) {
        // One slot for each connection and each neuron's threshold: 13 * 9 + 9 * 6 = 171
        // connections and 28 neurons give 199.
        regla->reinicia(std::size_t(red.numConexiones()) + red.numNeuronas());
        float rms, max;
        // The gradient must come first, since the rule consumes the sums it leaves. The registers
        // are read right after each call, because a later one could clear them and hide which call
        // left them in use.
        gradiente.calcula(filas.data(), 37, tam, rms, max);
        EXPECT_EQ(apoyo::mitadesAltasEnUso(), 0) << "after calcula";
        regla->aplica(red.estadoPesos(), gradiente.suma(), 37);
        EXPECT_EQ(apoyo::mitadesAltasEnUso(), 0) << "after aplica";
      }
    }
  limitaVectores(Vectores::Bits512);
}

}  // namespace
}  // namespace gradel
