// The shared ordering of a loaded network, on plain records.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "core/OrdenRed.h"

namespace {

constexpr std::uint16_t E = NeuEntrada, O = NeuOculta, S = NeuSalida;

// Neurons numbered 1..N in the given order.
std::vector<Neurona> neuronas(const std::vector<std::uint16_t>& tipos) {
  std::vector<Neurona> n;
  for (std::size_t k = 0; k < tipos.size(); ++k)
    n.emplace_back(static_cast<std::uint16_t>(k + 1), 0.0, tipos[k], FunLogistica, PosGrilla{});
  return n;
}

std::vector<Conexion> conexiones(const std::vector<std::pair<int, int>>& extremos) {
  std::vector<Conexion> c;
  for (auto [desde, hasta] : extremos)
    c.emplace_back(static_cast<std::uint16_t>(desde), static_cast<std::uint16_t>(hasta), 0.0, 0);
  return c;
}

// The loaded IDs in the order of the positions.
std::vector<int> idsPorPosicion(const OrdenRed& orden) {
  std::vector<int> ids;
  for (std::uint16_t cargada : orden.Neuronas) ids.push_back(cargada + 1);
  return ids;
}

struct CasoOrden {
  const char* nombre;
  std::vector<std::uint16_t> tipos;
  std::vector<std::pair<int, int>> extremos;
  std::vector<int> orden;  // loaded IDs by position; empty when refused
};

void PrintTo(const CasoOrden& caso, std::ostream* s) { *s << caso.nombre; }

class OrdenRedEnCapas : public ::testing::TestWithParam<CasoOrden> {};

TEST_P(OrdenRedEnCapas, DecidesTheFinalOrderOrRefuses) {
  const CasoOrden& caso = GetParam();
  OrdenRed orden;
  const int codigo = orden.ordena(neuronas(caso.tipos), conexiones(caso.extremos), ModoOrden::EnCapas);
  ASSERT_EQ(codigo, caso.orden.empty() ? 1 : 0);
  if (codigo != 0) return;
  EXPECT_EQ(idsPorPosicion(orden), caso.orden);
  for (std::size_t p = 0; p < orden.Neuronas.size(); ++p)
    EXPECT_EQ(orden.posicionDe(static_cast<std::uint16_t>(orden.Neuronas[p] + 1)), p);
}

INSTANTIATE_TEST_SUITE_P(
    Casos, OrdenRedEnCapas,
    ::testing::Values(
        CasoOrden{"InputOutputHiddenInput", {E, S, O, E}, {{1, 3}, {4, 3}, {3, 2}}, {1, 4, 3, 2}},
        // Swaps, not shifts: the hidden neurons change their relative order.
        CasoOrden{"SwapsReorderHidden", {O, E, O, E}, {}, {2, 4, 3, 1}},
        // The input's swap to the front must not permute the outputs.
        CasoOrden{"ThreeOutputsThenAnInput", {S, S, S, E}, {{4, 1}, {4, 2}, {4, 3}}, {4, 1, 2, 3}},
        CasoOrden{"OutputsKeepFileOrderHiddenKeepSwaps", {S, E, O, S, E}, {}, {2, 5, 3, 1, 4}},
        CasoOrden{"ChainPulledForward",
                  {E, O, O, O, S},
                  {{1, 4}, {4, 3}, {3, 2}, {2, 5}},
                  {1, 4, 3, 2, 5}},
        CasoOrden{"OutputFeedingHiddenIsPulledIn", {E, O, S, S}, {{1, 2}, {3, 2}, {2, 4}}, {1, 3, 2, 4}},
        CasoOrden{"SelfConnectionOnInputAndOutput", {E, S}, {{1, 1}, {2, 2}, {1, 2}}, {1, 2}},
        CasoOrden{"HiddenCycle", {E, O, O, S}, {{1, 2}, {2, 3}, {3, 2}, {3, 4}}, {}},
        CasoOrden{"HiddenSelfConnection", {E, O, S}, {{1, 2}, {2, 2}, {2, 3}}, {}},
        // The output pulled in to feed the hidden neuron sends it behind the
        // outputs; its self-connection must still be refused.
        CasoOrden{"SelfConnectionOnHiddenSentBehindOutputs",
                  {E, O, S, S},
                  {{1, 2}, {3, 2}, {2, 2}, {2, 4}},
                  {}},
        CasoOrden{"ConnectionToANeuronNotThere", {E, S}, {{1, 3}}, {}},
        CasoOrden{"ConnectionFromNeuronZero", {E, S}, {{0, 2}}, {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(OrdenRed, EmptyNetworkOrdersWithNothingToPlace) {
  OrdenRed orden;
  EXPECT_EQ(orden.ordena({}, {}, ModoOrden::EnCapas), 0);
  EXPECT_TRUE(orden.Neuronas.empty());
  EXPECT_EQ(orden.NumEntradas + orden.NumSalidas, 0);
}

TEST(OrdenRed, RefusesNeuronsOutOfTheirPlace) {
  std::vector<Neurona> desordenadas = neuronas({E, S});
  desordenadas[0].putID(2);
  desordenadas[1].putID(1);
  for (ModoOrden modo : {ModoOrden::General, ModoOrden::EnCapas}) {
    OrdenRed orden;
    EXPECT_EQ(orden.ordena(desordenadas, {}, modo), 1);
  }
}

// A neuron with its run members, as the networks' element types have them.
struct NeuronaConRuns : Neurona {
  explicit NeuronaConRuns(const Neurona& n) : Neurona(n) {}
  std::uint16_t nConexionesEnt = 0, apunConexionesEnt = 0, nConexionesSal = 0, apunConexionesSal = 0;
};

// 40 inputs feeding two outputs, the connections listed as a saved file lists
// them: grouped by destination, each group in the file's order of sources.
TEST(OrdenRed, IncomingRunsKeepTheFileOrderOfTheirSources) {
  std::vector<std::uint16_t> tipos(40, E);
  tipos.push_back(S);
  tipos.push_back(S);
  std::vector<std::pair<int, int>> extremos;
  for (int hasta : {41, 42})
    for (int k = 0; k < 40; ++k) extremos.emplace_back((k * 7) % 40 + 1, hasta);
  std::vector<NeuronaConRuns> red;
  for (const Neurona& n : neuronas(tipos)) red.emplace_back(n);
  std::vector<Conexion> c = conexiones(extremos);

  OrdenRed orden;
  ASSERT_EQ(orden.ordenaArreglos(red.data(), 42, c.data(), static_cast<std::uint16_t>(c.size()),
                                 ModoOrden::EnCapas),
            0);
  for (std::uint16_t p : {40, 41}) {
    ASSERT_EQ(red[p].nConexionesEnt, 40);
    for (int k = 0; k < 40; ++k) {
      const Conexion& entrante = c[red[p].apunConexionesEnt + k];
      EXPECT_EQ(entrante.getHasta(), p);
      EXPECT_EQ(entrante.getDesde(), (k * 7) % 40) << "position " << p << ", entry " << k;
    }
  }
}

TEST(OrdenRed, PlacesRunsAndTheOutgoingIndexByPosition) {
  // Loaded input 1, output 2, hidden 3, input 4: positions hold 1, 4, 3, 2.
  std::vector<NeuronaConRuns> red;
  for (const Neurona& n : neuronas({E, S, O, E})) red.emplace_back(n);
  std::vector<Conexion> c = conexiones({{1, 3}, {4, 3}, {3, 2}});
  std::vector<std::uint16_t> conexionesHasta(3);
  OrdenRed orden;
  ASSERT_EQ(orden.ordenaArreglos(red.data(), 4, c.data(), 3, ModoOrden::EnCapas), 0);
  orden.colocaSalientes(red.data(), conexionesHasta.data());
  EXPECT_EQ(orden.NumEntradas, 2);
  EXPECT_EQ(orden.NumSalidas, 1);
  for (std::uint16_t p = 0; p < 4; ++p) EXPECT_EQ(red[p].getID(), p + 1);
  // Grouped by the destination's loaded ID (2 before 3), ends turned into positions.
  std::vector<std::pair<int, int>> ends;
  for (const Conexion& k : c) ends.emplace_back(k.getDesde(), k.getHasta());
  EXPECT_EQ(ends, (std::vector<std::pair<int, int>>{{2, 3}, {0, 2}, {1, 2}}));
  EXPECT_EQ(red[2].nConexionesEnt, 2);
  EXPECT_EQ(red[2].apunConexionesEnt, 1);
  EXPECT_EQ(red[3].nConexionesEnt, 1);
  EXPECT_EQ(red[3].apunConexionesEnt, 0);
  EXPECT_EQ(red[0].nConexionesEnt + red[1].nConexionesEnt, 0);
  // Every neuron's outgoing run names exactly the connections leaving it.
  for (std::uint16_t p = 0; p < 4; ++p) {
    EXPECT_EQ(red[p].nConexionesSal, p == 3 ? 0 : 1) << p;
    for (std::uint16_t k = 0; k < red[p].nConexionesSal; ++k)
      EXPECT_EQ(c[conexionesHasta[red[p].apunConexionesSal + k]].getDesde(), p);
  }
}

TEST(OrdenRed, GeneralModeMovesNoNeuronAndCountsNoInputs) {
  // A recurrent network: hidden 2 and 3 feed each other.
  std::vector<NeuronaConRuns> red;
  for (const Neurona& n : neuronas({S, O, O, E})) red.emplace_back(n);
  std::vector<Conexion> c = conexiones({{3, 2}, {4, 3}, {2, 3}, {2, 1}});
  OrdenRed orden;
  ASSERT_EQ(orden.ordenaArreglos(red.data(), 4, c.data(), 4, ModoOrden::General), 0);
  EXPECT_EQ(idsPorPosicion(orden), (std::vector<int>{1, 2, 3, 4}));
  EXPECT_EQ(orden.NumEntradas + orden.NumSalidas, 0);
  std::vector<std::pair<int, int>> ends;
  for (const Conexion& k : c) ends.emplace_back(k.getDesde(), k.getHasta());
  EXPECT_EQ(ends, (std::vector<std::pair<int, int>>{{1, 0}, {2, 1}, {3, 2}, {1, 2}}));
  EXPECT_EQ(red[2].nConexionesEnt, 2);
  EXPECT_EQ(red[2].apunConexionesEnt, 2);
}

}  // namespace
