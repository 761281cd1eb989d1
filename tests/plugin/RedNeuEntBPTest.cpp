/*
 * Exercises the network as a container: how it takes in neurons and connections, swaps them,
 * compares them and lets callers alter them. Capacity must be reserved before anything can be
 * added, and elements read by position are copies unless they are put back or changed inside an
 * action. The last test trains one iteration to show that altered elements are what training uses.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/plugin/RedDePrueba.h"

namespace gradel {
namespace {

constexpr std::uint16_t E = NeuEntrada, O = NeuOculta, S = NeuSalida;

TEST(RedNeuEntBP, CapacityRefusalsAndObjectAnswers) {
  RedNeuEntBP red;
  EXPECT_EQ(red.getEta(), 2.0f);
  EXPECT_EQ(red.getAlpha(), 0.9f);
  // No capacity has been reserved yet, so both adds return 0; after room for one is made, the
  // first add returns 1 and the second 0.
  EXPECT_EQ(red.add(Neurona()), 0);
  EXPECT_EQ(red.add(Conexion()), 0);
  ASSERT_EQ(red.putMaxNeuronas(1), 0);
  ASSERT_EQ(red.putMaxConexiones(1), 0);
  EXPECT_EQ(red.add(Neurona(1, 0.0, 0, 1, {})), 1);
  EXPECT_EQ(red.add(Neurona(2, 0.0, 0, 0, {})), 0);
  EXPECT_EQ(red.add(Conexion(1, 1, 0.5, 0)), 1);
  EXPECT_EQ(red.add(Conexion(1, 1, 0.5, 0)), 0);
  EXPECT_EQ(red.numNeuronas(), 1);
  EXPECT_EQ(red.numConexiones(), 1);
  EXPECT_EQ(red.neurona(0).funcTransf, &funcTanh);
  EXPECT_EQ(red.neurona(0).funcDeri, &derivTanh);

  const NeuronaEnt& n = red.neurona(0);
  const ConexionEnt& c = red.conexion(0);
  EXPECT_EQ(n.isA(), 25002);
  EXPECT_STREQ(n.nameOf(), "NeuronaEnt");
  EXPECT_EQ(c.isA(), 25003);
  EXPECT_STREQ(c.nameOf(), "ConexionEnt");
  EXPECT_EQ(n.hashValue() + c.hashValue(), 0);
  NeuronaEnt mismoId(Neurona(1, 9.0, 2, 0, {}), 0, 0, 0, 0);
  // Equality ignores threshold, type and function, which all differ here while the ID is 1 on
  // both.
  EXPECT_TRUE(n.isEqual(mismoId));
  EXPECT_FALSE(n.isEqual(c));
  ConexionEnt otra;
  EXPECT_FALSE(c.isEqual(otra));
  static_cast<Conexion&>(otra) = Conexion(1, 1, -3.0, 1);
  // The ends 1 and 1 match, which is enough despite a different weight and fixed mark.
  EXPECT_TRUE(c.isEqual(otra));

  int vistas = 0;
  red.cadaNeurona([](Object& o, void* p) { *static_cast<int*>(p) += o.isA(); }, &vistas);
  red.cadaConexion([](Object& o, void* p) { *static_cast<int*>(p) += o.isA(); }, &vistas);
  // Summing the class codes shows that each action ran once, on the right kind of element.
  EXPECT_EQ(vistas, 25002 + 25003);
}

TEST(RedNeuEntBP, IntercambiarSwapsEverythingIncludingFunctions) {
  RedNeuEntBP red;
  llenaRed(red, {{E, 0.5, FunLineal, 1}, {S, -2.0, FunTangh, 0}}, {});
  // A computed output is set too, so the swap must carry running state along with the loaded
  // values.
  cambiaNeurona(red, 0, [](NeuronaEnt& n) { n.salida = 3.0f; });
  red.intercambiar(0, 1);
  EXPECT_EQ(red.neurona(0).getUmbral(), -2.0);
  EXPECT_EQ(red.neurona(0).funcTransf, &funcTanh);
  EXPECT_EQ(red.neurona(1).funcDeri, &derivLineal);
  EXPECT_EQ(red.neurona(1).getFijoUmbral(), 1);
  EXPECT_EQ(red.neurona(1).salida, 3.0f);
}

// An element in hand is a copy; what an action changes through cadaNeurona or
// cadaConexion is kept, and training follows it.
TEST(RedNeuEntBP, ChangesReachTheNetworkThroughActionsAndPuts) {
  RedNeuEntBP red;
  llenaRed(red, {{E}, {O, 0.0, FunLineal}, {S, 0.0, FunLineal}}, {{1, 2, 0.5}, {2, 3, 0.25}});
  ASSERT_EQ(red.ordena(), 0);
  NeuronaEnt copia = red.neurona(1);
  copia.putUmbral(9.0);
  EXPECT_EQ(red.neurona(1).getUmbral(), 0.0);

  red.cadaNeurona([](Object& o, void*) { static_cast<NeuronaEnt&>(o).putUmbral(0.125); }, nullptr);
  red.cadaConexion([](Object& o, void*) { static_cast<ConexionEnt&>(o).putFija(1); }, nullptr);
  EXPECT_EQ(red.neurona(2).getUmbral(), 0.125);
  const float fila[] = {1.0f, 2.0f};
  float rms = 0, max = 0;
  red.iteracion(fila, 1, 2, rms, max);
  // Both weights are fixed now, whatever the kernel had derived from them before.
  EXPECT_EQ(red.consulta(0, 1).getPeso(), 0.5);
  EXPECT_EQ(red.consulta(1, 2).getPeso(), 0.25);
  // The thresholds stay trainable: the output is 0.25 x 0.625 + 0.125 = 0.28125 against a target
  // of 2, so the error moves this one.
  EXPECT_NE(red.neurona(2).getUmbral(), 0.125);
}

}  // namespace
}  // namespace gradel
