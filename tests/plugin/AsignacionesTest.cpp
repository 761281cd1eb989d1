// A training iteration allocates nothing: every allocation of this program is
// counted while iterations run.
#include <gtest/gtest.h>

#include <random>
#include <vector>

#include "tests/plugin/ContadorAsignaciones.h"
#include "plugin/nucleos/Procesador.h"
#include "tests/plugin/RedDePrueba.h"

namespace gradel {
namespace {

TEST(Asignaciones, TrainingIterationsAllocateNothing) {
  std::vector<NeuronaDePrueba> neuronas;
  std::vector<ConexionDePrueba> conexiones;
  for (int i = 0; i < 3; ++i) neuronas.push_back({NeuEntrada});
  for (int i = 0; i < 10; ++i) neuronas.push_back({NeuOculta});
  neuronas.push_back({NeuSalida});
  for (std::uint16_t b = 4; b <= 13; ++b)
    for (std::uint16_t a = 1; a <= 3; ++a) conexiones.push_back({a, b, 0.1 * a - 0.05 * b});
  for (std::uint16_t a = 4; a <= 13; ++a) conexiones.push_back({a, 14, 0.02 * a});
  RedNeuEntBP red;
  llenaRed(red, neuronas, conexiones);
  ASSERT_EQ(red.ordena(), 0);
  const std::vector<float> filas = {0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 0, 0.5f};
  float rms = 0, max = 0;

  long antes = asignacionesHechas();
  for (int it = 0; it < 5; ++it) red.iteracion(filas.data(), 3, 4, rms, max);
  EXPECT_EQ(asignacionesHechas() - antes, 0);

  // Neither after a re-initialisation of the weights nor after a look at them.
  red.inicializaPesos();
  cambiaNeurona(red, 5, [](NeuronaEnt& n) { n.putUmbral(0.25); });
  antes = asignacionesHechas();
  red.iteracion(filas.data(), 3, 4, rms, max);
  EXPECT_EQ(asignacionesHechas() - antes, 0);
}

// The layered kernel with workers: preparing it starts them, training allocates nothing.
TEST(Asignaciones, LayeredTrainingWithWorkersAllocatesNothing) {
  std::mt19937 g(4);
  const DefinicionDePrueba d = redEnCapas({6, 23, 18, 5}, g);
  RedNeuEntBP red;
  red.eligeNucleo(RedNeuEntBP::Nucleo::Capas);
  red.putHilos(3, 0);
  llenaRed(red, d.neuronas, d.conexiones);
  ASSERT_EQ(red.ordena(), 0);
  EXPECT_EQ(red.getHilos(), hayVectores() ? 3u : 1u);
  std::vector<float> filas(4 * 11, 0.25f);
  float rms = 0, max = 0;

  long antes = asignacionesHechas();
  for (int it = 0; it < 5; ++it) red.iteracion(filas.data(), 4, 11, rms, max);
  red.propaga(filas.data());
  red.Bpropaga(filas.data() + 6);
  red.cambiaPesos();
  EXPECT_EQ(asignacionesHechas() - antes, 0);
}

}  // namespace
}  // namespace gradel
