/*
 * Tests the designer's collection of connections, which is kept as a matrix with the source neuron
 * as row and the target as column. Tests fill it through addConexion or altaConexion, change it,
 * and read back the end points with forEach. The two ways of adding share their rules, but
 * altaConexion also says why a connection was turned down.
 */
#include <gtest/gtest.h>

#include <set>
#include <utility>
#include <vector>

#include "designer/model/COCONDIS.h"

using namespace vexdra;

namespace {

using Extremos = std::set<std::pair<int, int>>;

// The set drops the storage order, so the tests compare which connections exist and not how the
// matrix lists them.
Extremos extremos(ColeccionConDis& c) {
  Extremos r;
  c.forEach(
      [](Object& o, void* a) {
        auto& e = static_cast<ConexionDis&>(o);
        static_cast<Extremos*>(a)->insert({e.getnFil(), e.getnCol()});
      },
      &r);
  return r;
}

void conecta(ColeccionConDis& c, const Extremos& pares) {
  for (auto [d, h] : pares)
    ASSERT_EQ(c.addConexion(
                  Conexion(static_cast<std::uint16_t>(d), static_cast<std::uint16_t>(h), 0.5, 0)),
              1);
}

TEST(ColeccionConDisTest, DuplicateIsRefusedAndKeepsTheStoredWeight) {
  ColeccionConDis c;
  EXPECT_EQ(c.addConexion(Conexion(3, 7, 0.25, 1)), 1);
  EXPECT_EQ(c.addConexion(Conexion(3, 7, 0.75, 0)), 0);
  EXPECT_EQ(c.altaConexion(Conexion(3, 7, 0.75, 0)), AltaConexion::repetida);
  EXPECT_EQ(c.getNumElems(), 1);
  const Conexion guardada = c.findConexion(3, 7);
  EXPECT_EQ(guardada.getPeso(), 0.25);
  EXPECT_EQ(guardada.getFija(), 1);
}

TEST(ColeccionConDisTest, MissingConnectionGivesTheZeroRecordAndNoChanges) {
  ColeccionConDis c;
  conecta(c, {{3, 7}});
  const Conexion nada = c.findConexion(3, 8);
  EXPECT_EQ(nada.getDesde(), 0);
  EXPECT_EQ(nada.getHasta(), 0);
  EXPECT_EQ(nada.getPeso(), 0.0);
  EXPECT_EQ(nada.getFija(), 0);
  EXPECT_EQ(c.findConexion(9, 7).getDesde(), 0);  // no row 9 at all
  EXPECT_EQ(c.delConexion(3, 8), 0);
  // None of these calls has a target: 3 -> 8 does not exist, nothing starts at 8 and nothing ends
  // at 3. They must neither create a connection nor touch 3 -> 7.
  c.modConexion(Conexion(3, 8, 9.0, 1));
  c.delConDesde(8);
  c.delConHasta(3);
  EXPECT_EQ(extremos(c), (Extremos{{3, 7}}));
}

TEST(ColeccionConDisTest, ModConexionChangesWeightAndFlagOnly) {
  ColeccionConDis c;
  conecta(c, {{3, 7}});
  c.modConexion(Conexion(3, 7, -2.0, 1));
  const Conexion guardada = c.findConexion(3, 7);
  EXPECT_EQ(guardada.getPeso(), -2.0);
  EXPECT_EQ(guardada.getFija(), 1);
  EXPECT_EQ(c.delConexion(3, 7), 1);
  EXPECT_EQ(c.getNumElems(), 0);
}

TEST(ColeccionConDisTest, DelConDesdeAndDelConHastaRemoveARowAndAColumn) {
  struct Caso {
    Extremos antes;
    bool desde;  // delConDesde(3), else delConHasta(3)
    Extremos despues;
  };
  const Caso casos[] = {
      {{{3, 7}, {3, 9}, {5, 3}}, true, {{5, 3}}},
      {{{3, 7}, {3, 9}, {5, 3}}, false, {{3, 7}, {3, 9}}},
      {{{3, 3}, {3, 4}, {4, 3}}, true, {{4, 3}}},
      {{{3, 3}, {3, 4}, {4, 3}}, false, {{3, 4}}},
  };
  for (const Caso& caso : casos) {
    ColeccionConDis c;
    conecta(c, caso.antes);
    caso.desde ? c.delConDesde(3) : c.delConHasta(3);
    EXPECT_EQ(extremos(c), caso.despues);
    // The set would hide a connection listed twice, so the collection's own count is checked as
    // well.
    EXPECT_EQ(c.getNumElems(), caso.despues.size());
  }
}

TEST(ColeccionConDisTest, SelfConnectionGoesWithTheRowAndIsNotFoundAgain) {
  ColeccionConDis c;
  conecta(c, {{3, 3}, {5, 3}});
  // 3 -> 3 lies in both row 3 and column 3. Once the row is gone, delConHasta(3) must find only 5
  // -> 3, and the last call runs on an empty collection.
  c.delConDesde(3);
  EXPECT_EQ(extremos(c), (Extremos{{5, 3}}));
  c.delConHasta(3);
  EXPECT_EQ(c.getNumElems(), 0);
  c.delConHasta(3);
}

TEST(ColeccionConDisTest, CompactaRenumbersTheNeuronInEveryConnection) {
  ColeccionConDis c;
  conecta(c, {{4, 7}, {7, 1}, {7, 7}});
  EXPECT_EQ(c.compacta(7, 4), 0);  // 4 is still in use
  // Neuron 7 appears as target, as source and as both, so 4 -> 7, 7 -> 1 and 7 -> 7 become 4 -> 5,
  // 5 -> 1 and 5 -> 5.
  EXPECT_EQ(c.compacta(7, 5), 1);
  EXPECT_EQ(extremos(c), (Extremos{{4, 5}, {5, 1}, {5, 5}}));
}

TEST(ColeccionConDisTest, NeverHoldsMoreConnectionsThanTheFileCanCount) {
  ColeccionConDis c;
  // Each i gives a different pair: 0 is 1 -> 1, 255 is 1 -> 256 and 256 is 2 -> 1. No target goes
  // above 256, so 300 -> 300 is still new afterwards.
  for (std::uint32_t i = 0; i < kMaxConexiones; ++i)
    ASSERT_EQ(c.addConexion(Conexion(static_cast<std::uint16_t>(i / 256 + 1),
                                     static_cast<std::uint16_t>(i % 256 + 1), 0.0, 0)),
              1);
  EXPECT_EQ(c.getNumElems(), kMaxConexiones);
  EXPECT_EQ(c.altaConexion(Conexion(300, 300, 1.0, 0)), AltaConexion::redLlena);
  // The duplicate check comes before the capacity check, so a stored pair is reported as repeated
  // even when the collection is full.
  EXPECT_EQ(c.altaConexion(Conexion(1, 1, 1.0, 0)), AltaConexion::repetida);
  EXPECT_EQ(c.findConexion(300, 300).getDesde(), 0);
  EXPECT_EQ(c.getNumElems(), kMaxConexiones);
  EXPECT_EQ(c.delConexion(1, 1), 1);
  EXPECT_EQ(c.altaConexion(Conexion(300, 300, 1.0, 0)), AltaConexion::agregada);
}

}  // namespace
