/*
 * Checks a design network that stores neurons by ID and connections by their pair of ends. The
 * rules that hold it together are that add gives the smallest free ID, that deleting a neuron
 * takes its connections along, and that compactar renumbers both so that no gaps remain. Most
 * comparisons go through registro, which turns what copiar hands over into lines of text. The last
 * test follows the version number of the connections through a chain of edits, where later steps
 * build on the state left by earlier ones.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <initializer_list>
#include <sstream>
#include <string>
#include <vector>

#include "designer/model/RedNeuDis.h"
#include "tests/designer/RegistroRed.h"

using namespace vexdra;

namespace {

using Lineas = std::vector<std::string>;

// Used where the order in which connections arrive is not part of what is checked.
Lineas ordenadas(Lineas l) {
  std::sort(l.begin(), l.end());
  return l;
}

// Neuron i sits at cell (i, 2i mod 30) with threshold i / 4 and type i mod 3.
Neurona neuronaNumero(std::uint16_t i) {
  // Different values per neuron show whether fields stay together when IDs change: number 7 has
  // threshold 1.75, type 1 and cell (7, 14).
  return Neurona(0, i / 4.0, static_cast<std::uint16_t>(i % 3), 0,
                 {static_cast<std::int16_t>(i), static_cast<std::int16_t>(2 * i % 30)});
}

// A network holding exactly the given IDs, each neuron made by neuronaNumero.
void conIds(RedNeuDis& red, std::initializer_list<std::uint16_t> queridos) {
  const std::uint16_t mayor = std::max(queridos);
  // The network chooses the IDs itself, so gaps can only come from deletion. For {1, 2, 4, 7} it
  // adds 1 to 7 and then deletes 3, 5 and 6.
  for (std::uint16_t i = 1; i <= mayor; ++i) ASSERT_EQ(red.add(neuronaNumero(i)), i);
  for (std::uint16_t i = 1; i <= mayor; ++i)
    if (std::find(queridos.begin(), queridos.end(), i) == queridos.end()) red.del(i);
}

TEST(RedNeuDisTest, PlacingNeuronsGivesTheSmallestFreeIds) {
  RedNeuDis red;
  EXPECT_EQ(red.add(neuronaNumero(9)), 1);
  EXPECT_EQ(red.add(neuronaNumero(9)), 2);
  EXPECT_EQ(red.add(neuronaNumero(9)), 3);
  red.del(2);
  EXPECT_EQ(red.numNeuronas(), 2);
  // The gap at 2 is filled before 4 is used.
  EXPECT_EQ(red.add(neuronaNumero(9)), 2);
}

TEST(RedNeuDisTest, DeletingANeuronTakesEveryConnectionOfItAlong) {
  RedNeuDis red;
  conIds(red, {1, 2, 3, 4, 5, 6, 7, 8, 9});
  for (auto [d, h] : {std::pair{3, 7}, {7, 3}, {5, 9}, {3, 3}})
    ASSERT_EQ(
        red.add(Conexion(static_cast<std::uint16_t>(d), static_cast<std::uint16_t>(h), 1.0, 0)), 1);
  // Three of the four connections touch neuron 3: one leaves it, one enters it and one joins it to
  // itself. Only 5 -> 9 remains.
  red.del(3);
  EXPECT_EQ(red.numNeuronas(), 8);
  // A neuron that isn't there is answered with one whose ID is 0.
  EXPECT_EQ(red.consulta(3).getID(), 0);
  EXPECT_EQ(red.numConexiones(), 1);
  EXPECT_EQ(registro(red).Conexiones, (Lineas{"5 9 1 0"}));
}

TEST(RedNeuDisTest, ConsultaAndModConexion) {
  RedNeuDis red;
  conIds(red, {1, 2});
  ASSERT_EQ(red.add(Conexion(1, 2, 0.5, 0)), 1);
  // A pair already present is refused and not overwritten; modConexion is the way to change it.
  EXPECT_EQ(red.add(Conexion(1, 2, 0.9, 1)), 0);
  EXPECT_EQ(red.consulta(4, 9).getDesde(), 0);
  red.modConexion(Conexion(1, 2, -3.0, 1));
  red.modConexion(Conexion(2, 1, 7.0, 1));  // absent: nothing happens
  EXPECT_EQ(registro(red).Conexiones, (Lineas{"1 2 -3 1"}));
  red.consulta(2).putUmbral(4.5);  // the stored neuron, changed in place
  EXPECT_EQ(red.consulta(2).getUmbral(), 4.5);
  // Direction is part of the key, so 2 -> 1 doesn't find 1 -> 2.
  EXPECT_EQ(red.del(2, 1), 0);
  EXPECT_EQ(red.del(1, 2), 1);
  EXPECT_EQ(red.numConexiones(), 0);
}

TEST(RedNeuDisTest, CompactarRenumbersNeuronsAndConnectionsInOrder) {
  RedNeuDis red;
  conIds(red, {1, 2, 4, 7});
  ASSERT_EQ(red.add(Conexion(4, 7, 0.5, 0)), 1);
  ASSERT_EQ(red.add(Conexion(7, 1, -0.5, 1)), 1);
  red.compactar();
  // Old 4 is 3 and old 7 is 4, each with its own fields and cell.
  EXPECT_EQ(registro(red).Neuronas,
            (Lineas{"1 0.25 1 0 0 1 2", "2 0.5 2 0 0 2 4", "3 1 1 0 0 4 8", "4 1.75 1 0 0 7 14"}));
  EXPECT_EQ(ordenadas(registro(red).Conexiones), (Lineas{"3 4 0.5 0", "4 1 -0.5 1"}));
  // The lookup by the new pair must work too, not just the listing.
  EXPECT_EQ(red.consulta(4, 1).getPeso(), -0.5);
  EXPECT_EQ(red.add(neuronaNumero(9)), 5);
}

TEST(RedNeuDisTest, CompactarChangesNothingWithoutGaps) {
  RedNeuDis vacia;
  vacia.compactar();
  EXPECT_EQ(vacia.numNeuronas(), 0);
  RedNeuDis red;
  conIds(red, {1, 2, 3});
  ASSERT_EQ(red.add(Conexion(3, 1, 0.5, 0)), 1);
  const RegistroRed antes = registro(red);
  red.compactar();
  EXPECT_EQ(registro(red).Neuronas, antes.Neuronas);
  EXPECT_EQ(registro(red).Conexiones, antes.Conexiones);
}

TEST(RedNeuDisTest, CopyingACompactedNetworkKeepsItsIds) {
  RedNeuDis red;
  conIds(red, {2, 5, 6});
  ASSERT_EQ(red.add(Conexion(5, 2, 0.5, 0)), 1);
  ASSERT_EQ(red.add(Conexion(6, 6, 1.5, 1)), 1);
  // A copy adds the neurons one by one and the target numbers them from 1, so IDs survive only
  // without gaps. Here 2, 5 and 6 first become 1, 2 and 3, and the connections 2 -> 1 and 3 -> 3.
  red.compactar();
  RedNeuDis copia;
  red.copiar(copia);
  EXPECT_EQ(registro(copia).Neuronas, registro(red).Neuronas);
  EXPECT_EQ(ordenadas(registro(copia).Conexiones), ordenadas(registro(red).Conexiones));
}

TEST(RedNeuDisTest, CadaNeuronaVisitsInAscendingIdOrder) {
  RedNeuDis red;
  conIds(red, {1, 3, 4});
  red.add(neuronaNumero(8));  // takes ID 2
  std::vector<std::uint16_t> ids;
  red.cadaNeurona(
      [](Object& o, void* a) {
        static_cast<std::vector<std::uint16_t>*>(a)->push_back(static_cast<NeuronaDis&>(o).getID());
      },
      &ids);
  // The neuron added last has ID 2 and is visited second, so the order is that of the IDs and not
  // of insertion.
  EXPECT_EQ(ids, (std::vector<std::uint16_t>{1, 2, 3, 4}));
}

TEST(RedNeuDisTest, PrintedDiagnostic) {
  RedNeuDis red;
  red.add(Neurona(0, 0.5, 1, 0, {}));
  red.add(Neurona(0, -2.0, 0, 0, {}));
  red.add(Conexion(2, 1, 0.0, 0));
  std::ostringstream s;
  red.printOn(s);
  EXPECT_EQ(s.str(),
            "\n............\n neuronas = 2\n"
            "***ID:=1 TIPO:=1 UMBRAL:=0.5***\n***ID:=2 TIPO:=0 UMBRAL:=-2***\n"
            "\n............\n conexiones = 1\n{2,1}\n"
            "\n............\n");
}

TEST(RedNeuDisTest, AFullNetworkRefusesAConnectionAndSaysWhy) {
  RedNeuDis red;
  // No neurons are needed: add accepts a connection whose ends don't exist. The quotient and
  // remainder by 256 give a new pair for each i.
  for (std::uint32_t i = 0; i < kMaxConexiones; ++i)
    ASSERT_EQ(red.add(Conexion(static_cast<std::uint16_t>(i / 256 + 1),
                               static_cast<std::uint16_t>(i % 256 + 1), 0.0, 0)),
              1);
  EXPECT_EQ(red.conexionesLibres(), 0);
  // Neuron 300 is in none of the pairs above, so the refusal comes from the limit and not from a
  // duplicate. The next call gives the reason, which the 0 from add doesn't.
  EXPECT_EQ(red.add(Conexion(300, 1, 0.0, 0)), 0);
  EXPECT_EQ(red.altaConexion(Conexion(300, 1, 0.0, 0)), AltaConexion::redLlena);
  EXPECT_EQ(red.numConexiones(), kMaxConexiones);
}

TEST(RedNeuDisTest, ConectaBloquesJoinsEveryPairAndKeepsExistingOnes) {
  RedNeuDis red;
  conIds(red, {1, 2, 3, 4});
  ASSERT_EQ(red.add(Conexion(1, 3, 0.5, 1)), 1);
  const std::uint16_t origen[] = {1, 2};
  const std::uint16_t destino[] = {2, 3};  // 2 is in both blocks
  // The pairs are 1 -> 2, 1 -> 3, 2 -> 2 and 2 -> 3. The existing 1 -> 3 keeps its weight 0.5 and
  // the new ones start at 0, and a neuron in both blocks is joined to itself.
  EXPECT_EQ(red.conectaBloques(origen, destino), AltaConexion::agregada);
  EXPECT_EQ(ordenadas(registro(red).Conexiones),
            (Lineas{"1 2 0 0", "1 3 0.5 1", "2 2 0 0", "2 3 0 0"}));
}

TEST(RedNeuDisTest, ConectaBloquesCountsOnlyNewPairsAndRefusesWhatWouldNotFit) {
  RedNeuDis red;
  for (int i = 0; i < 258; ++i) red.add(neuronaNumero(1));
  std::vector<std::uint16_t> origen, destino;
  for (std::uint16_t i = 1; i <= 255; ++i) origen.push_back(i);
  for (std::uint16_t i = 1; i <= 257; ++i) destino.push_back(i);  // 65535 pairs in all
  // This connection lies outside the blocks, so the total would be 65536, one too many.
  ASSERT_EQ(red.add(Conexion(258, 258, 0.0, 0)), 1);
  EXPECT_EQ(red.conectaBloques(origen, destino), AltaConexion::redLlena);
  // The fit is decided before anything is added: a refusal must not leave part of the pairs
  // behind.
  EXPECT_EQ(red.numConexiones(), 1);
  ASSERT_EQ(red.del(258, 258), 1);
  // Now 65534 pairs are new and one is present, which makes 65535. Counting 7 -> 7 twice would
  // refuse a join that fits.
  ASSERT_EQ(red.add(Conexion(7, 7, 0.5, 0)), 1);  // one of the pairs: it fits exactly
  EXPECT_EQ(red.conectaBloques(origen, destino), AltaConexion::agregada);
  EXPECT_EQ(red.numConexiones(), kMaxConexiones);
  EXPECT_EQ(red.consulta(7, 7).getPeso(), 0.5);
}

}  // namespace

namespace {

// The undo history keeps a network's connections once for every step that leaves them
// alone: every way of changing them must change the version, and neurons alone must not.
TEST(RedNeuDisTest, TheConnectionsVersionChangesWithEveryChangeOfThem) {
  RedNeuDis red, otra;
  // Two networks without connections already differ, so a version also tells networks apart.
  EXPECT_NE(red.versionConexiones(), otra.versionConexiones());
  for (int i = 0; i < 4; ++i) red.add(Neurona(0, 0.0, NeuOculta, 0, {}));
  red.add(Conexion(1, 2, 0.5, 0));
  red.add(Conexion(2, 3, 0.5, 0));
  const auto cambia = [&red](const char* como, auto&& accion) {
    const std::uint64_t antes = red.versionConexiones();
    accion();
    EXPECT_NE(red.versionConexiones(), antes) << como;
  };
  cambia("add", [&] { red.add(Conexion(3, 4, 0.5, 0)); });
  cambia("altaConexion", [&] { red.altaConexion(Conexion(1, 4, 0.5, 0)); });
  cambia("modConexion", [&] { red.modConexion(Conexion(1, 2, -1.0, 1)); });
  cambia("del connection", [&] { red.del(1, 4); });
  // The visitor does nothing, but it gets objects it could modify, so the visit itself has to
  // count as a change.
  cambia("visit that may change", [&] { red.cadaConexion([](Object&, void*) {}, nullptr); });
  cambia("del neuron", [&] { red.del(1); });
  // Needs the gap left by deleting neuron 1; the remaining connections 2 -> 3 and 3 -> 4 are
  // renumbered.
  cambia("compactar", [&] { red.compactar(); });
  const std::uint16_t desde[] = {1}, hasta[] = {2, 3};
  // The pair 1 -> 2 exists by now, so 1 -> 3 is the one that makes this a real change.
  cambia("conectaBloques", [&] { red.conectaBloques(desde, hasta); });
  cambia("intercambia", [&] { red.intercambia(otra); });
  const std::uint64_t quieta = red.versionConexiones();
  red.add(Neurona(0, 0.0, NeuOculta, 0, {}));
  // Neuron 1 exists at this point because add fills the smallest free ID.
  red.consulta(1).putUmbral(2.0);
  EXPECT_EQ(red.versionConexiones(), quieta) << "neurons alone leave the connections as they were";
}

}  // namespace
