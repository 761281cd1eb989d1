/*
 * Checks that ordena() rearranges a network so that inputs come first and a hidden neuron follows
 * the neurons that feed it, or returns 1 when no such order is accepted. The tests load small
 * networks through llenaRed, call ordena(), then read back positions, connection ends and the
 * per-neuron runs of incoming and outgoing connections. Reading positions is meaningful only after
 * a result of 0. The last test follows the ordered network out through copiar(), where positions
 * become IDs counted from 1 again.
 */
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "tests/plugin/RedDePrueba.h"
#include "core/RedEnMemoria.h"

namespace gradel {
namespace {

constexpr std::uint16_t E = NeuEntrada, O = NeuOculta, S = NeuSalida;

// The original IDs (grid-column markers) in the order the positions hold them.
std::vector<int> ordenOriginal(const RedNeuEntBP& red, std::uint16_t n) {
  std::vector<int> orden;
  // The column is read because ordena() rewrites the IDs to position + 1, so getID() can no longer
  // tell which loaded neuron sits here.
  for (std::uint16_t i = 0; i < n; ++i) orden.push_back(red.neurona(i).getPOS().X);
  return orden;
}

// Source and destination of the first n connections in stored order; after ordena() these are
// positions from 0, not the loaded IDs.
std::vector<std::pair<int, int>> extremos(const RedNeuEntBP& red, std::uint16_t n) {
  std::vector<std::pair<int, int>> e;
  for (std::uint16_t k = 0; k < n; ++k)
    e.emplace_back(red.conexion(k).getDesde(), red.conexion(k).getHasta());
  return e;
}

// One network as loaded and what ordena() must make of it; a refused network leaves 'orden' empty,
// since it is not looked at.
struct CasoOrden {
  const char* nombre;
  std::vector<NeuronaDePrueba> neuronas;
  std::vector<ConexionDePrueba> conexiones;
  int resultado;
  std::vector<int> orden;  // original IDs by position, when ordered
};

class OrdenaCasos : public ::testing::TestWithParam<CasoOrden> {};

TEST_P(OrdenaCasos, ResultAndFinalOrder) {
  const CasoOrden& caso = GetParam();
  RedNeuEntBP red;
  llenaRed(red, caso.neuronas, caso.conexiones);
  ASSERT_EQ(red.ordena(), caso.resultado);
  // A refused network has no final order to compare, so the case ends with the return code.
  if (caso.resultado != 0) return;
  EXPECT_EQ(ordenOriginal(red, red.numNeuronas()), caso.orden);
  for (std::uint16_t i = 0; i < red.numNeuronas(); ++i) EXPECT_EQ(red.neurona(i).getID(), i + 1);
}

// Feeding links decide the hidden order: in PredecessorPulledForward, neuron 3 feeds neuron 2, so
// 3 takes position 1 and the result is 1, 3, 2, 4. A self-connection is accepted on an input or
// output but refused on a hidden neuron, as is a cycle between hidden ones. The names become test
// names, so they must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Ordena, OrdenaCasos,
    ::testing::Values(
        CasoOrden{"LoadedInputOutputHiddenInput",
                  {{E}, {S}, {O}, {E}},
                  {{1, 3}, {4, 3}, {3, 2}},
                  0,
                  {1, 4, 3, 2}},
        // Swaps, not shifts: the hidden neurons change their relative order.
        CasoOrden{"SwapsReorderHidden", {{O}, {E}, {O}, {E}}, {}, 0, {2, 4, 3, 1}},
        CasoOrden{"PredecessorPulledForward",
                  {{E}, {O}, {O}, {S}},
                  {{1, 3}, {3, 2}, {2, 4}},
                  0,
                  {1, 3, 2, 4}},
        CasoOrden{"ChainPulledForward",
                  {{E}, {O}, {O}, {O}, {S}},
                  {{1, 4}, {4, 3}, {3, 2}, {2, 5}},
                  0,
                  {1, 4, 3, 2, 5}},
        CasoOrden{"NoConnections", {{S}, {O}, {E}}, {}, 0, {3, 2, 1}},
        CasoOrden{
            "SelfConnectionOnInputAndOutput", {{E}, {S}}, {{1, 1}, {2, 2}, {1, 2}}, 0, {1, 2}},
        CasoOrden{"OutputFeedingHiddenIsPulledIn",
                  {{E}, {O}, {S}, {S}},
                  {{1, 2}, {3, 2}, {2, 4}},
                  0,
                  {1, 3, 2, 4}},
        CasoOrden{"HiddenCycle", {{E}, {O}, {O}, {S}}, {{1, 2}, {2, 3}, {3, 2}, {3, 4}}, 1, {}},
        CasoOrden{"HiddenSelfConnection", {{E}, {O}, {S}}, {{1, 2}, {2, 2}, {2, 3}}, 1, {}},
        // The output pulled in to feed the hidden neuron sends it behind the
        // outputs; its self-connection must still be refused.
        CasoOrden{"SelfConnectionOnHiddenSentBehindOutputs",
                  {{E}, {O}, {S}, {S}},
                  {{1, 2}, {3, 2}, {2, 2}, {2, 4}},
                  1,
                  {}},
        CasoOrden{"ConnectionEndOutsideNetwork", {{E}, {S}}, {{1, 3}}, 1, {}}),
    [](const auto& info) { return std::string(info.param.nombre); });

TEST(Ordena, RenumbersConnectionsAndBuildsBothRuns) {
  RedNeuEntBP red;
  llenaRed(red, {{E}, {S}, {O}, {E}}, {{1, 3, 0.5}, {4, 3, 0.25}, {3, 2, -1.0}});
  ASSERT_EQ(red.ordena(), 0);
  EXPECT_EQ(red.getNumEntradas(), 2);
  EXPECT_EQ(red.getNumSalidas(), 1);
  // Sorted by the destination's loaded ID (2 before 3), the stable sort keeping
  // the loaded order within a run; the ends are then renumbered to positions.
  EXPECT_EQ(extremos(red, 3), (std::vector<std::pair<int, int>>{{2, 3}, {0, 2}, {1, 2}}));
  // Position 2 holds loaded neuron 3. Its two incoming connections lie together at indices 1 and
  // 2, so the run starts at 1 with length 2.
  const NeuronaEnt& oculta = red.neurona(2);
  EXPECT_EQ(oculta.nConexionesEnt, 2);
  EXPECT_EQ(oculta.apunConexionesEnt, 1);
  EXPECT_EQ(oculta.nConexionesSal, 1);
  // Connections are stored by destination, so outgoing runs go through an index: apunConexionesSal
  // is a place in that index, and conexionHasta turns it into a connection number.
  EXPECT_EQ(red.conexion(red.conexionHasta(oculta.apunConexionesSal)).getHasta(), 3);
  EXPECT_EQ(red.neurona(3).nConexionesEnt, 1);
  EXPECT_EQ(red.neurona(3).apunConexionesEnt, 0);
  EXPECT_EQ(red.neurona(3).nConexionesSal, 0);
  for (std::uint16_t i : {0, 1}) {
    EXPECT_EQ(red.neurona(i).nConexionesSal, 1);
    EXPECT_EQ(red.conexion(red.conexionHasta(red.neurona(i).apunConexionesSal)).getDesde(), i);
  }
  EXPECT_EQ(red.consulta(1, 2).getPeso(), 0.25);
  // A pair with no connection yields an all-zero element; its ends alone could pass for a real 0
  // to 0 link.
  ConexionEnt ninguna = red.consulta(3, 0);
  EXPECT_EQ(ninguna.getDesde() + ninguna.getHasta() + ninguna.getFija(), 0);
  EXPECT_EQ(ninguna.getPeso(), 0.0);
}

TEST(Ordena, CopiarHandsBackIdsInTheNewOrder) {
  RedNeuEntBP red;
  llenaRed(red, {{E}, {S}, {O}, {E}}, {{1, 3, 0.5}, {4, 3, 0.25}, {3, 2, -1.0, 7}});
  ASSERT_EQ(red.ordena(), 0);
  RedEnMemoria copia;
  red.copiar(copia);
  ASSERT_EQ(copia.Neuronas.size(), 4u);
  for (int i = 0; i < 4; ++i) EXPECT_EQ(copia.Neuronas[i].getID(), i + 1);
  ASSERT_EQ(copia.Conexiones.size(), 3u);
  // Loaded connection 3 to 2 sorts first and joins positions 2 and 3, handed back as IDs 3 and 4
  // with its fixed mark of 7 intact.
  EXPECT_EQ(copia.Conexiones[0].getDesde(), 3);
  EXPECT_EQ(copia.Conexiones[0].getHasta(), 4);
  EXPECT_EQ(copia.Conexiones[0].getFija(), 7);
}

}  // namespace
}  // namespace gradel
