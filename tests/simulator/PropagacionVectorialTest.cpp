// The feed-forward pass on 256-bit and 512-bit registers gives every neuron the
// output of the plain pass, to the last bit, on networks of many shapes: layers
// whose widths are no multiple of the lanes, single neurons, runs of neurons that
// share their sources and neurons that do not, other activation functions, sums far
// into saturation, and NaN, infinite, negative-zero and subnormal inputs.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include "simulator/VectoresSimulacion.h"
#include "tests/simulator/RedesDePrueba.h"

namespace {

struct Forma {
  std::string nombre;
  std::vector<std::uint16_t> capas;
  double escalaPesos;  // weights in [-escala, escala]
  bool mezclaFunciones;  // some neurons tanh or linear
  bool saltos;           // hidden and output neurons also fed by earlier layers, shuffled
};

// A network of layers, each neuron fed by the whole layer before it in source
// order; with 'saltos', every third neuron of a layer also by some neurons of
// earlier layers, in a shuffled order, so that runs break and re-form.
RedEnMemoria redDe(const Forma& f, unsigned semilla) {
  std::mt19937 azar(semilla);
  std::uniform_real_distribution<double> peso(-f.escalaPesos, f.escalaPesos);
  std::uniform_real_distribution<double> umbral(-1.0, 1.0);
  RedEnMemoria red;
  std::vector<std::vector<std::uint16_t>> ids(f.capas.size());
  std::uint16_t id = 0;
  for (std::size_t c = 0; c < f.capas.size(); ++c)
    for (std::uint16_t k = 0; k < f.capas[c]; ++k) {
      const std::uint16_t tipo = c == 0 ? NeuEntrada : c + 1 == f.capas.size() ? NeuSalida : NeuOculta;
      std::uint16_t func = FunLogistica;
      if (f.mezclaFunciones && c > 0 && k % 5 == 3) func = k % 2 ? FunTangh : FunLineal;
      red.add(neurona(++id, tipo, c == 0 ? 0.0 : umbral(azar), func));
      ids[c].push_back(id);
    }
  for (std::size_t c = 1; c < f.capas.size(); ++c)
    for (std::uint16_t k = 0; k < f.capas[c]; ++k) {
      std::vector<std::uint16_t> fuentes = ids[c - 1];
      if (f.saltos && k % 3 == 0 && c >= 2) {
        for (std::size_t a = 0; a + 1 < c; ++a)
          for (std::size_t j = k % 2; j < ids[a].size(); j += 2) fuentes.push_back(ids[a][j]);
        std::shuffle(fuentes.begin(), fuentes.end(), azar);
      }
      for (std::uint16_t desde : fuentes) red.add(conexion(desde, ids[c][k], peso(azar)));
    }
  return red;
}

// Every neuron's output of every pattern, as bits, on registers up to 'bits'.
std::vector<std::uint32_t> todasLasSalidas(RedNeuSimBP& red, const std::vector<std::vector<float>>& patrones,
                                           int bits) {
  simulacion::limitaVectoresSimulacion(bits);
  std::vector<std::uint32_t> salidas;
  for (const auto& p : patrones) {
    std::vector<float> entrada = p;
    red.propaga(entrada.data());
    EXPECT_EQ(red.vectoresDelPase(), simulacion::anchoVectores());
    for (std::uint16_t id = 1; id <= red.numNeuronas(); ++id)
      salidas.push_back(std::bit_cast<std::uint32_t>(red.consultaSalida(id)));
  }
  simulacion::limitaVectoresSimulacion(512);
  return salidas;
}

std::vector<std::vector<float>> patronesPara(std::uint16_t entradas, unsigned semilla) {
  std::mt19937 azar(semilla);
  std::uniform_real_distribution<float> valor(-1.0f, 1.0f);
  const float especiales[] = {std::numeric_limits<float>::quiet_NaN(),
                              std::numeric_limits<float>::infinity(),
                              -std::numeric_limits<float>::infinity(),
                              -0.0f,
                              std::numeric_limits<float>::denorm_min(),
                              1e30f,
                              -3.0e38f};
  std::vector<std::vector<float>> patrones;
  for (int p = 0; p < 12; ++p) {
    std::vector<float> fila(entradas);
    for (float& v : fila) v = valor(azar);
    // After the plain patterns, one with each special value in one input.
    if (p >= 5) fila[std::size_t(p) % entradas] = especiales[p - 5];
    patrones.push_back(fila);
  }
  return patrones;
}

// Where two runs of todasLasSalidas first differ, "" when they do not.
std::string diferencia(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b,
                       std::uint16_t neuronas) {
  if (a.size() != b.size()) return "different lengths";
  for (std::size_t i = 0; i < a.size(); ++i)
    if (a[i] != b[i])
      return "pattern " + std::to_string(i / neuronas) + ", neuron " + std::to_string(i % neuronas + 1) +
             ": " + std::to_string(std::bit_cast<float>(a[i])) + " against " +
             std::to_string(std::bit_cast<float>(b[i]));
  return "";
}

// The paths this processor can run besides the plain one.
std::vector<int> caminosVectoriales() {
  simulacion::limitaVectoresSimulacion(512);
  std::vector<int> caminos;
  for (int bits : {256, 512})
    if (simulacion::anchoVectores() >= bits) caminos.push_back(bits);
  return caminos;
}

TEST(PropagacionVectorial, EveryPathGivesEveryNeuronThePlainOutput) {
  const std::vector<Forma> formas = {
      {"1-1", {1, 1}, 1.0, false, false},
      {"3-1", {3, 1}, 1.0, false, false},
      {"2-2-1", {2, 2, 1}, 2.0, false, false},
      {"5-7-3", {5, 7, 3}, 1.0, true, false},
      {"9-13-31-6", {9, 13, 31, 6}, 0.5, false, true},
      {"64-128-10", {64, 128, 10}, 0.3, false, false},
      {"17-45-15-2", {17, 45, 15, 2}, 0.5, true, true},
      {"11-39-1 saturated", {11, 39, 1}, 60.0, false, false},
      {"6-23-9-5 saturated, mixed", {6, 23, 9, 5}, 200.0, true, true},
      {"40-33-34-35-36", {40, 33, 34, 35, 36}, 0.4, false, true},
  };
  const std::vector<int> caminos = caminosVectoriales();
  if (caminos.empty()) GTEST_SKIP() << "no vector registers on this processor";
  unsigned semilla = 7;
  for (const Forma& f : formas) {
    auto red = llena<RedNeuSimBP>(redDe(f, ++semilla));
    ASSERT_EQ(red->ordena(), 0) << f.nombre;
    const auto patrones = patronesPara(f.capas.front(), semilla);
    const auto plano = todasLasSalidas(*red, patrones, 0);
    for (int bits : caminos)
      EXPECT_EQ(diferencia(todasLasSalidas(*red, patrones, bits), plano, red->numNeuronas()), "")
          << f.nombre << " on " << bits << " bits";
  }
}

// What the pass prepared from a network is laid out again when the network changes
// or the registers allowed do, and inputs set by hand are taken.
TEST(PropagacionVectorial, FollowsChangesOfTheNetworkAndOfTheRegisters) {
  const std::vector<int> caminos = caminosVectoriales();
  if (caminos.empty()) GTEST_SKIP() << "no vector registers on this processor";
  const Forma grande{"12-20-4", {12, 20, 4}, 1.0, false, false};
  const Forma otra{"12-9-4", {12, 9, 4}, 1.0, true, true};
  const auto patrones = patronesPara(12, 3);
  auto esperada = llena<RedNeuSimBP>(redDe(otra, 5));
  ASSERT_EQ(esperada->ordena(), 0);
  const auto plano = todasLasSalidas(*esperada, patrones, 0);

  auto red = llena<RedNeuSimBP>(redDe(grande, 4));
  ASSERT_EQ(red->ordena(), 0);
  todasLasSalidas(*red, patrones, caminos.back());
  // Refilled in place with another network: the old layout must not be used.
  RedEnMemoria registrosOtra = redDe(otra, 5);
  red->putMaxNeuronas(registrosOtra.numNeuronas());
  red->putMaxConexiones(registrosOtra.numConexiones());
  registrosOtra.copiar(*red);
  ASSERT_EQ(red->ordena(), 0);
  for (int bits : {caminos.back(), caminos.front(), 0, caminos.back()})
    EXPECT_EQ(diferencia(todasLasSalidas(*red, patrones, bits), plano, red->numNeuronas()), "")
        << bits << " bits";

  // Inputs set one by one, then a pass without a vector.
  for (int bits : caminos) {
    simulacion::limitaVectoresSimulacion(bits);
    for (std::uint16_t id = 1; id <= 12; ++id) red->cambiaSalida(id, patrones[1][id - 1]);
    red->propaga();
    EXPECT_EQ(red->vectoresDelPase(), bits);
    for (std::uint16_t id = 1; id <= red->numNeuronas(); ++id)
      EXPECT_EQ(std::bit_cast<std::uint32_t>(red->consultaSalida(id)),
                plano[red->numNeuronas() * 1 + id - 1u])
          << "neuron " << id << " on " << bits << " bits";
  }
  simulacion::limitaVectoresSimulacion(512);
}

}  // namespace

namespace {

// -1 + 10 x 0.1: the product rounds to 1 in double before the addition, so the sum
// is 0; added without that rounding (one fused multiply-add) it would be 2^-54.
// Fifteen such neurons fill groups of 8, 4, 2 and 1 lanes.
TEST(PropagacionVectorial, ProductsRoundBeforeTheyAreAdded) {
  RedEnMemoria registrosRed;
  registrosRed.add(neurona(1, NeuEntrada));
  registrosRed.add(neurona(2, NeuEntrada));
  for (std::uint16_t id = 3; id < 18; ++id) {
    registrosRed.add(neurona(id, NeuSalida, 0.0, FunLineal));
    registrosRed.add(conexion(1, id, -1.0));
    registrosRed.add(conexion(2, id, 0.1));
  }
  auto red = llena<RedNeuSimBP>(registrosRed);
  ASSERT_EQ(red->ordena(), 0);
  std::vector<int> caminos = caminosVectoriales();
  caminos.insert(caminos.begin(), 0);
  for (int bits : caminos) {
    simulacion::limitaVectoresSimulacion(bits);
    float entrada[] = {1.0f, 10.0f};
    red->propaga(entrada);
    for (std::uint16_t id = 3; id < 18; ++id)
      EXPECT_EQ(std::bit_cast<std::uint32_t>(red->consultaSalida(id)), 0u) << "neuron " << id << ", " << bits << " bits";
  }
  simulacion::limitaVectoresSimulacion(512);
}

}  // namespace
