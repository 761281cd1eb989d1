// The simulation networks: ordering, both propagation rules, identifiers, copies.
#include <gtest/gtest.h>

#include <cmath>
#include <iostream>
#include <sstream>
#include <vector>

#include "tests/simulator/RedesDePrueba.h"

namespace {

// One activation code with the output expected for a net input of 0.5.
struct CasoActivacion {
  std::uint16_t func;
  float esperado;
};

TEST(NeuronaSim, ChoosesActivationFromItsCodeWithLogisticForUnknownCodes) {
  // Nothing feeds the neuron, so its net input is its threshold alone, 0.5. Codes 7 and 0xFFFF
  // name no function and must give the logistic value, not an error from ordena.
  const CasoActivacion casos[] = {
      {FunLogistica, funcSigmoide(0.5f)}, {FunTangh, funcTanh(0.5f)}, {FunLineal, 0.5f},
      {7, funcSigmoide(0.5f)}, {0xFFFF, funcSigmoide(0.5f)}};
  for (const auto& caso : casos) {
    auto red = llena<RedNeuSim>(registros({neurona(1, NeuOculta, 0.5, caso.func)}, {}));
    ASSERT_EQ(red->ordena(), 0);
    red->propaga();
    // Exact comparison holds because the expected values come from the same float functions that
    // the neuron is meant to choose.
    EXPECT_EQ(red->consultaSalida(1), caso.esperado) << "code " << caso.func;
  }
}

// The class identifiers are compared only with each other: their values may change as long as the
// two classes stay distinct.
TEST(NeuronaSim, ReportsItsClassToTheContainers) {
  NeuronaSim n;
  ConexionSim c;
  EXPECT_STREQ(n.nameOf(), "NeuronaSim");
  EXPECT_STREQ(c.nameOf(), "ConexionSim");
  EXPECT_NE(n.isA(), c.isA());
}

TEST(RedNeuSimBP, OrdersHiddenNeuronsByDependencyAndRenumbers) {
  // Stored input, hidden 2, hidden 1, output; wired input -> h1 -> h2 -> output.
  auto red = llena<RedNeuSimBP>(registros(
      {neurona(1, NeuEntrada, 0.0, FunLineal, 1, 1), neurona(2, NeuOculta, 0.2, FunLineal, 2, 2),
       neurona(3, NeuOculta, 0.1, FunLineal, 3, 3), neurona(4, NeuSalida, 0.3, FunLineal, 4, 4)},
      {conexion(1, 3, 1.0), conexion(3, 2, 1.0), conexion(2, 4, 1.0)}));
  ASSERT_EQ(red->ordena(), 0);
  // Thresholds and cell columns serve as labels here, since ordena rewrites the identifiers.
  // Stored neuron 3 (threshold 0.1, column 3) must come second, ahead of stored neuron 2, which it
  // feeds.
  const double umbrales[] = {0.0, 0.1, 0.2, 0.3};
  const std::int16_t columnas[] = {1, 3, 2, 4};
  for (std::uint16_t id = 1; id <= 4; ++id) {
    NeuronaSim n = red->consulta(id);
    EXPECT_EQ(n.getID(), id);
    EXPECT_EQ(n.getUmbral(), umbrales[id - 1]);
    EXPECT_EQ(n.getPOS().X, columnas[id - 1]) << "the cell travels with the neuron";
  }
  EXPECT_EQ(red->getNumEntradas(), 1);
  EXPECT_EQ(red->getNumSalidas(), 1);
  // With the hidden neurons in dependency order the values run 1, then 1 + 0.1 = 1.1, then 1.1 +
  // 0.2 = 1.3, then 1.3 + 0.3 = 1.6. In stored order neuron 2 would read its source while still 0,
  // and the first pass would end at 0.2 + 0.3 = 0.5.
  float entrada = 1.0f, salida = 0.0f;
  red->propaga(&entrada);
  red->salidas(&salida);
  EXPECT_FLOAT_EQ(salida, 1.6f) << "one pass reaches the output";
}

// Neuron types as stored, and the arrangement that ordena must leave when no connection constrains
// it.
struct CasoParticion {
  std::vector<std::uint16_t> tipos;       // by stored identifier 1..N
  std::vector<std::uint16_t> resultado;   // the stored identifiers, in array order
};

// Inputs move forward and outputs backward by exchanges, so whatever stands in the
// way moves too; the outputs themselves end in their file order, the order of the
// .SAL columns and of the target columns the plug-in trained them on.
TEST(RedNeuSimBP, PartitionsByExchangesLikeThePlugin) {
  // Third case traced: input 2 changes places with output 1, giving 2 1 3 4 5; input 5 then
  // changes places with output 1, giving 2 5 3 4 1. The outputs stand at the end as 4, 1, and
  // putting them back in file order gives 2 5 3 1 4. Moving the inputs by a stable shift instead
  // would break the second case, where hidden 1 ends behind hidden 3.
  const CasoParticion casos[] = {
      {{NeuEntrada, NeuSalida, NeuOculta, NeuEntrada}, {1, 4, 3, 2}},
      {{NeuOculta, NeuEntrada, NeuOculta, NeuEntrada}, {2, 4, 3, 1}},
      {{NeuSalida, NeuEntrada, NeuOculta, NeuSalida, NeuEntrada}, {2, 5, 3, 1, 4}},
      {{NeuSalida, NeuSalida, NeuEntrada}, {3, 1, 2}},
  };
  for (const auto& caso : casos) {
    RedEnMemoria origen;
    for (std::size_t k = 0; k < caso.tipos.size(); ++k) {
      auto id = static_cast<std::uint16_t>(k + 1);
      // The threshold carries the stored identifier, 0.1 for neuron 1, 0.2 for neuron 2 and so on,
      // so a neuron can still be recognised after it has been renumbered.
      origen.add(neurona(id, caso.tipos[k], 0.1 * id));
    }
    auto red = llena<RedNeuSimBP>(origen);
    ASSERT_EQ(red->ordena(), 0);
    for (std::size_t k = 0; k < caso.resultado.size(); ++k) {
      auto id = static_cast<std::uint16_t>(k + 1);
      EXPECT_DOUBLE_EQ(red->consulta(id).getUmbral(), 0.1 * caso.resultado[k]) << "position " << k;
      EXPECT_EQ(red->consulta(id).getID(), id);
    }
  }
}

// A network with a cycle, and the name printed when its case fails.
struct CasoCiclo {
  const char* nombre;
  RedEnMemoria registros;
};

TEST(RedNeuSimBP, RefusesCyclesThatTheGeneralNetworkAccepts) {
  const CasoCiclo casos[] = {
      {"two hidden feeding each other",
       registros({neurona(1, NeuEntrada), neurona(2, NeuOculta), neurona(3, NeuOculta),
                  neurona(4, NeuSalida)},
                 {conexion(1, 2, 1.0), conexion(2, 3, 1.0), conexion(3, 2, 1.0),
                  conexion(3, 4, 1.0)})},
      {"hidden connected to itself",
       registros({neurona(1, NeuEntrada), neurona(2, NeuOculta), neurona(3, NeuSalida)},
                 {conexion(1, 2, 1.0), conexion(2, 2, 0.5), conexion(2, 3, 1.0)})},
      {"three hidden in a ring",
       registros({neurona(1, NeuOculta), neurona(2, NeuOculta), neurona(3, NeuOculta)},
                 {conexion(1, 2, 1.0), conexion(2, 3, 1.0), conexion(3, 1, 1.0)})},
      // Output 3 pulled in to feed hidden 2 sends hidden 2 behind the outputs.
      {"self-connected hidden sent behind the outputs",
       registros({neurona(1, NeuEntrada), neurona(2, NeuOculta), neurona(3, NeuSalida),
                  neurona(4, NeuSalida)},
                 {conexion(1, 2, 1.0), conexion(3, 2, 1.0), conexion(2, 2, 0.5),
                  conexion(2, 4, 1.0)})},
  };
  // Each class gets its own network filled from the records, because ordena rearranges the one it
  // is called on. The general network can take a cycle since its step reads the previous outputs,
  // so no neuron has to be computed before another.
  for (const auto& caso : casos) {
    EXPECT_EQ(llena<RedNeuSimBP>(caso.registros)->ordena(), 1) << caso.nombre;
    EXPECT_EQ(llena<RedNeuSim>(caso.registros)->ordena(), 0) << caso.nombre;
  }
}

// Hidden 3 is reached twice while ordering, directly from the output and through hidden 2. Meeting
// a finished neuron again must not count as a cycle; only meeting one whose sources are still
// being followed does.
TEST(RedNeuSimBP, AcceptsSharedSourcesThatAreNoCycle) {
  // Both hidden neurons feed the output, and hidden 3 also feeds hidden 2: a diamond.
  auto red = llena<RedNeuSimBP>(registros(
      {neurona(1, NeuEntrada), neurona(2, NeuOculta), neurona(3, NeuOculta), neurona(4, NeuSalida)},
      {conexion(1, 3, 1.0), conexion(3, 2, 2.0), conexion(1, 2, 1.0), conexion(2, 4, 1.0),
       conexion(3, 4, 1.0)}));
  ASSERT_EQ(red->ordena(), 0);
  float entrada = 1.0f, salida = 0.0f;
  red->propaga(&entrada);
  red->salidas(&salida);
  // The output adds both hidden neurons, 3 + 1. It also needs hidden 3 computed before hidden 2,
  // although it is stored after it.
  EXPECT_FLOAT_EQ(salida, 4.0f);  // hidden 3 = 1, hidden 2 = 1 + 2
}

// Outputs keep their file order even when one feeds another, so neuron 2 is computed before its
// source, neuron 3, and this is accepted rather than refused as a cycle.
TEST(RedNeuSimBP, OutputFedByALaterOutputSeesThePreviousPass) {
  auto red = llena<RedNeuSimBP>(registros(
      {neurona(1, NeuEntrada), neurona(2, NeuSalida), neurona(3, NeuSalida)},
      {conexion(3, 2, 1.0), conexion(1, 3, 1.0)}));
  ASSERT_EQ(red->ordena(), 0);
  float entrada = 1.0f, salidas[2] = {};
  red->propaga(&entrada);
  red->salidas(salidas);
  EXPECT_FLOAT_EQ(salidas[0], 0.0f);
  EXPECT_FLOAT_EQ(salidas[1], 1.0f);
  // The same input again: neuron 2 now picks up the 1 that neuron 3 was left with by the first
  // pass. Clearing the outputs between passes would keep it at 0.
  red->propaga(&entrada);
  red->salidas(salidas);
  EXPECT_FLOAT_EQ(salidas[0], 1.0f);
}

TEST(RedNeuSimBP, PropagaWithoutVectorKeepsTheInputsSetByHand) {
  auto red = llena<RedNeuSimBP>(cadena());
  ASSERT_EQ(red->ordena(), 0);
  // With no input vector, propaga takes whatever the input neurons hold. The value then crosses
  // the whole chain in one pass, unlike in the general network.
  red->cambiaSalida(1, 0.75f);
  red->propaga();
  EXPECT_FLOAT_EQ(red->consultaSalida(3), 0.75f);
  red->salidas(nullptr);  // no vector: nothing written, nothing read
}

TEST(RedNeuSim, GeneralNetworkAdvancesOneConnectionPerStep) {
  auto red = llena<RedNeuSim>(cadena());
  ASSERT_EQ(red->ordena(), 0);
  // The general network leaves both counts at 0 after ordering, whatever the types of its neurons,
  // so they cannot be used to size its vectors.
  EXPECT_EQ(red->getNumEntradas(), 0);
  EXPECT_EQ(red->getNumSalidas(), 0);
  red->cambiaSalida(1, 1.0f);
  // One row per step, one column per neuron. In the first step neuron 3 still reads the old 0 of
  // neuron 2, so the 1 reaches it only in the second; the third shows that the values then hold.
  const float esperado[][3] = {{1, 1, 0}, {1, 1, 1}, {1, 1, 1}};
  for (const auto& paso : esperado) {
    red->propaga();
    for (std::uint16_t id = 1; id <= 3; ++id)
      EXPECT_FLOAT_EQ(red->consultaSalida(id), paso[id - 1]) << "neuron " << id;
  }
}

TEST(RedNeuSim, RecurrentPairSwapsValuesSynchronously) {
  // Two hidden neurons feeding each other: each step takes the other's old value.
  auto red = llena<RedNeuSim>(registros({neurona(1, NeuOculta), neurona(2, NeuOculta)},
                                        {conexion(1, 2, 1.0), conexion(2, 1, 1.0)}));
  ASSERT_EQ(red->ordena(), 0);
  red->cambiaSalida(1, 0.25f);
  red->cambiaSalida(2, 0.5f);
  // The new outputs must be kept apart until every neuron has been computed. Written in place,
  // neuron 1 would become 0.5 and neuron 2 would then read that 0.5 instead of the old 0.25.
  red->propaga();
  EXPECT_FLOAT_EQ(red->consultaSalida(1), 0.5f);
  EXPECT_FLOAT_EQ(red->consultaSalida(2), 0.25f);
  red->propaga();
  EXPECT_FLOAT_EQ(red->consultaSalida(1), 0.25f);
}

TEST(RedNeuSim, InputWithIncomingConnectionsIsRecomputed) {
  auto red = llena<RedNeuSim>(registros({neurona(1, NeuEntrada), neurona(2, NeuEntrada, 0.5)},
                                        {conexion(1, 2, 2.0)}));
  ASSERT_EQ(red->ordena(), 0);
  red->cambiaSalida(1, 0.25f);
  // This value must not survive: neuron 2 is of input type but has a source, so it is recomputed
  // as 0.5 + 2 x 0.25 = 1. An input keeps its value only when no connection reaches it.
  red->cambiaSalida(2, 9.0f);
  red->propaga();
  EXPECT_FLOAT_EQ(red->consultaSalida(1), 0.25f) << "nothing feeds it: it keeps its value";
  EXPECT_FLOAT_EQ(red->consultaSalida(2), 1.0f);
}

TEST(RedNeuSim, AccumulatesInFloatAfterEachProduct) {
  // 1e8 + 1 + 1 in a float accumulator stays 1e8; a double sum would not.
  auto red = llena<RedNeuSim>(registros(
      {neurona(1, NeuEntrada), neurona(2, NeuEntrada), neurona(3, NeuEntrada), neurona(4, NeuSalida)},
      {conexion(1, 4, 1e8), conexion(2, 4, 1.0), conexion(3, 4, 1.0)}));
  ASSERT_EQ(red->ordena(), 0);
  for (std::uint16_t id = 1; id <= 3; ++id) red->cambiaSalida(id, 1.0f);
  red->propaga();
  EXPECT_EQ(red->consultaSalida(4), 1e8f);
}

TEST(RedNeuSim, IgnoresOutOfRangeIdentifiers) {
  auto red = llena<RedNeuSim>(cadena());
  ASSERT_EQ(red->ordena(), 0);
  // Identifiers run from 1 to 3 here, so 0 and 4 are the nearest values outside. Writes to them
  // are dropped, and reads give a zero output or a neuron with identifier 0.
  for (std::uint16_t id : {std::uint16_t{0}, std::uint16_t{4}, std::uint16_t{0xFFFF}}) {
    red->cambiaSalida(id, 0.9f);
    EXPECT_EQ(red->consultaSalida(id), 0.0f);
    EXPECT_EQ(red->consulta(id).getID(), 0);
  }
  // The dropped writes must not have landed on a real neuron either.
  for (std::uint16_t id = 1; id <= 3; ++id) EXPECT_EQ(red->consultaSalida(id), 0.0f);
}

TEST(RedNeuSim, SetsIncomingRangesAfterSortingByTarget) {
  auto red = llena<RedNeuSim>(registros(
      {neurona(1, NeuEntrada), neurona(2, NeuEntrada), neurona(3, NeuSalida), neurona(4, NeuOculta)},
      {conexion(1, 4, 1.0), conexion(2, 3, 2.0), conexion(4, 3, 3.0), conexion(2, 4, 4.0)}));
  ASSERT_EQ(red->ordena(), 0);
  // Sorted by target, the two connections into neuron 3 take places 0 and 1 and the two into
  // neuron 4 take places 2 and 3. Each neuron finds its own from a first place and a count, so
  // reordering the connections without resetting these ranges would feed it the wrong weights.
  EXPECT_EQ(red->consulta(1).nConexionesEnt, 0);
  EXPECT_EQ(red->consulta(3).nConexionesEnt, 2);
  EXPECT_EQ(red->consulta(3).apunConexionesEnt, 0);
  EXPECT_EQ(red->consulta(4).nConexionesEnt, 2);
  EXPECT_EQ(red->consulta(4).apunConexionesEnt, 2);
  // Connection 1 -> 4, of weight 1, is now found as 0 -> 3, counting from zero. Asked for by
  // identifiers it matches nothing, and the result has weight 0.
  EXPECT_EQ(red->consulta(0, 3).getPeso(), 1.0) << "endpoints are positions after ordering";
  EXPECT_EQ(red->consulta(1, 4).getPeso(), 0.0);
}

TEST(RedNeuSim, RefusesNumberingOutsideOneToN) {
  // In turn: a gap in the numbering, identifiers out of order, a source of 0, and a target beyond
  // the last neuron. Neurons must be stored as 1, 2, ... N, since connections refer to them by
  // that number.
  const RedEnMemoria casos[] = {
      registros({neurona(1, NeuEntrada), neurona(3, NeuSalida)}, {}),
      registros({neurona(2, NeuEntrada), neurona(1, NeuSalida)}, {}),
      registros({neurona(1, NeuEntrada), neurona(2, NeuSalida)}, {conexion(0, 2, 1.0)}),
      registros({neurona(1, NeuEntrada), neurona(2, NeuSalida)}, {conexion(1, 3, 1.0)}),
  };
  for (const auto& caso : casos) {
    EXPECT_EQ(llena<RedNeuSim>(caso)->ordena(), 1);
    EXPECT_EQ(llena<RedNeuSimBP>(caso)->ordena(), 1);
  }
}

TEST(RedNeuSim, AddStopsAtCapacityAndResizingEmpties) {
  RedNeuSim red;
  EXPECT_EQ(red.add(neurona(1, NeuEntrada)), 0) << "a new network has no room";
  ASSERT_EQ(red.putMaxNeuronas(1), 0);
  ASSERT_EQ(red.putMaxConexiones(1), 0);
  // The return values run opposite ways: add gives 1 when the element was stored and 0 when there
  // was no room, while putMaxNeuronas and putMaxConexiones give 0 on success.
  EXPECT_EQ(red.add(neurona(1, NeuEntrada)), 1);
  EXPECT_EQ(red.add(neurona(2, NeuEntrada)), 0);
  EXPECT_EQ(red.add(conexion(1, 1, 1.0)), 1);
  EXPECT_EQ(red.add(conexion(1, 1, 1.0)), 0);
  EXPECT_EQ(red.numNeuronas(), 1);
  // Even growing the capacity discards what was stored, so the size has to be set before the first
  // add.
  ASSERT_EQ(red.putMaxNeuronas(3), 0);
  EXPECT_EQ(red.numNeuronas(), 0);
  EXPECT_EQ(red.getMaxNeuronas(), 3);
}

TEST(RedNeuSim, CopiarAfterOrderingWritesIdentifiersInArrayOrder) {
  auto red = llena<RedNeuSimBP>(registros(
      {neurona(1, NeuSalida, 0.3), neurona(2, NeuOculta, 0.2), neurona(3, NeuEntrada, 0.1)},
      {conexion(3, 2, 0.5), conexion(2, 1, 0.7)}));
  ASSERT_EQ(red->ordena(), 0);
  RedEnMemoria copia;
  red->copiar(copia);
  ASSERT_EQ(copia.Neuronas.size(), 3u);
  for (std::uint16_t k = 0; k < 3; ++k) {
    EXPECT_EQ(copia.Neuronas[k].getID(), k + 1);
    EXPECT_DOUBLE_EQ(copia.Neuronas[k].getUmbral(), 0.1 * (k + 1));
  }
  // The connections were sorted while their targets had the stored numbers: 2 -> 1 came before 3
  // -> 2. Renumbered, they read 2 -> 3 and 1 -> 2, so the copy is not in order of its new targets.
  // copiar also turns the internal positions back into identifiers counted from 1.
  ASSERT_EQ(copia.Conexiones.size(), 2u);
  EXPECT_EQ(copia.Conexiones[0].getDesde(), 2);  // hidden -> output, sorted by old target
  EXPECT_EQ(copia.Conexiones[0].getHasta(), 3);
  EXPECT_EQ(copia.Conexiones[1].getDesde(), 1);
  EXPECT_EQ(copia.Conexiones[1].getHasta(), 2);
}

TEST(RedNeuSim, VisitsEveryElementInArrayOrder) {
  auto red = llena<RedNeuSim>(cadena());
  ASSERT_EQ(red->ordena(), 0);
  std::vector<std::uint16_t> vistos;
  // The callback has no captures, so the vector it fills travels through the untyped pointer,
  // which must be cast back to exactly the type passed in.
  red->cadaNeurona([](Object& o, void* p) {
    static_cast<std::vector<std::uint16_t>*>(p)->push_back(static_cast<NeuronaSim&>(o).getID());
  }, &vistos);
  red->cadaConexion([](Object& o, void* p) {
    static_cast<std::vector<std::uint16_t>*>(p)->push_back(static_cast<ConexionSim&>(o).getHasta());
  }, &vistos);
  // The last two values are the targets of the chain's connections, neurons 2 and 3, given as
  // positions 1 and 2.
  EXPECT_EQ(vistos, (std::vector<std::uint16_t>{1, 2, 3, 1, 2}));
}

TEST(RedNeuSim, PrintOnDumpsNeuronsConnectionsAndPausesThreeTimes) {
  auto red = llena<RedNeuSim>(registros({neurona(1, NeuEntrada, 0.5, 0, 2, 3)}, {conexion(1, 1, 0.25)}));
  ASSERT_EQ(red->ordena(), 0);
  std::istringstream teclas("abcd");
  // printOn waits on std::cin, so a string stands in for the keyboard; without it the test would
  // block or depend on the terminal.
  auto* anterior = std::cin.rdbuf(teclas.rdbuf());
  std::ostringstream volcado;
  red->printOn(volcado);
  // Put back before any check runs and before teclas is destroyed, since std::cin outlives this
  // test and would be left with a dangling buffer.
  std::cin.rdbuf(anterior);
  EXPECT_EQ(volcado.str(), "Entradas=0  Salidas=0\n1 0.5 0 0 0 2 3\nsal:0\n0 0 0.25 0\n0 0\n");
  // Three of the four characters were consumed, one by each pause, so the next one is the fourth.
  EXPECT_EQ(teclas.get(), 'd');
}

}  // namespace
