// The editing window's network and grid steps, without any window.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "designer/model/ComandosVexdra.h"
#include "designer/model/EstadoEditor.h"
#include "tests/designer/RegistroRed.h"

namespace vexdra {
namespace {

using Lineas = std::vector<std::string>;

// Drives an EstadoEditor directly and compares its network as lines of text. Each test starts with
// an empty network, so neurons placed with pon get IDs 1, 2, 3 and so on in the order of the
// calls, and the expected lines rely on that.
class EstadoEditorTest : public ::testing::Test {
 protected:
  // Places a neuron of 'tipo' in (x, y) and returns its ID.
  std::uint16_t pon(std::int16_t x, std::int16_t y, std::uint16_t tipo = NeuOculta) {
    // Gives 0 when the cell is occupied or off the grid; 0 is no neuron's ID.
    return e.agregaNeurona({x, y}, tipo);
  }
  // A selection drag from 'ini' released at 'fin'.
  bool selecciona(PosGrilla ini, PosGrilla fin) {
    // seleccionaBloque receives only the end of the drag and takes its start from Anterior, so
    // this must be set first.
    e.Anterior = ini;
    return e.seleccionaBloque(fin);
  }
  // The connections as "desde hasta peso fija", sorted (the matrix order is its own).
  Lineas conexiones() {
    Lineas l = registro(*e.RedNeuronal).Conexiones;
    std::sort(l.begin(), l.end());
    return l;
  }
  // Each line is "ID umbral tipo función fijo X Y": "2 -0.5 2 1 0 6 6" is neuron 2, threshold
  // -0.5, NeuSalida, FunTangh, not fixed, in cell (6, 6). The lines are not sorted here, so the
  // order of IDs is checked too.
  Lineas neuronas() { return registro(*e.RedNeuronal).Neuronas; }
  // Every neuron's cell agrees with the grid both ways.
  void compruebaGrilla() {
    int ocupadas = 0;
    for (int x = 0; x < kLadoGrilla; ++x)
      for (int y = 0; y < kLadoGrilla; ++y) {
        const std::uint16_t id = e.Pantalla->Contenido[x][y];
        if (id == 0) continue;
        ++ocupadas;
        const PosGrilla p = e.RedNeuronal->consulta(id).getPOS();
        EXPECT_EQ(p.X, x) << "neuron " << id;
        EXPECT_EQ(p.Y, y) << "neuron " << id;
      }
    // The loop proves that each occupied cell names a neuron placed there. As a neuron has a
    // single position, no ID can pass in two cells, so equal counts mean that no neuron is absent
    // from the grid.
    EXPECT_EQ(ocupadas, e.RedNeuronal->numNeuronas());
  }

  EstadoEditor e;
};

TEST_F(EstadoEditorTest, AddingANeuronTakesTheSmallestFreeIdAndAnEmptyCellOnly) {
  EXPECT_EQ(pon(0, 0), 1);
  EXPECT_EQ(pon(4, 7, NeuOculta), 2);
  EXPECT_EQ(pon(4, 7, NeuSalida), 0) << "occupied";
  EXPECT_EQ(pon(30, 0), 0) << "off the grid";
  // The two refused calls used up no ID and left no trace in the network.
  EXPECT_EQ(neuronas(), (Lineas{"1 0 1 0 0 0 0", "2 0 1 0 0 4 7"}));
  EXPECT_TRUE(e.borraNeurona({0, 0}));
  EXPECT_FALSE(e.borraNeurona({0, 0}));
  EXPECT_EQ(pon(9, 9, NeuEntrada), 1) << "the deleted ID is free again";
  EXPECT_EQ(e.Modif, 1);
  compruebaGrilla();
}

TEST_F(EstadoEditorTest, ConnectionsAreAddedOnceAndANeuronMayFeedItself) {
  pon(1, 1);
  pon(3, 1);
  EXPECT_EQ(e.agregaConexion(1, 2), AltaConexion::agregada);
  EXPECT_EQ(e.agregaConexion(1, 2), AltaConexion::repetida);
  EXPECT_EQ(e.agregaConexion(1, 1), AltaConexion::agregada);
  // A connection added this way starts with weight 0 and not fixed, and the repeated request did
  // not make a second one.
  EXPECT_EQ(conexiones(), (Lineas{"1 1 0 0", "1 2 0 0"}));
  EXPECT_TRUE(e.borraConexion(1, 2));
  EXPECT_FALSE(e.borraConexion(1, 2));
}

TEST_F(EstadoEditorTest, MergingThreeIntoFiveReaimsEveryConnectionOfThree) {
  // Neuron i + 1 stands in column i, so column 2 holds neuron 3 and column 4 holds neuron 5.
  for (std::int16_t i = 0; i < 6; ++i) pon(i, 0);
  // Gives neuron 5 values unlike those of the others, to show that the kept neuron's record
  // survives the merge.
  e.aplicaNeurona(5, Neurona(0, 0.75, NeuSalida, FunLineal, {}));
  // The four cases of a merge of 3 into 5: 3 to 1 leaves from 5, 2 to 3 arrives at 5 with its
  // weight and flag, 3 to 5 turns into a loop on 5, and 1 to 6 is not touched.
  e.RedNeuronal->add(Conexion(3, 1, 0.1, 0));
  e.RedNeuronal->add(Conexion(2, 3, 0.2, 1));
  e.RedNeuronal->add(Conexion(3, 5, 0.3, 0));
  e.RedNeuronal->add(Conexion(1, 6, 0.5, 0));
  e.Anterior = {2, 0};  // neuron 3, merged away
  e.Presente = {4, 0};  // neuron 5, kept
  ASSERT_TRUE(e.fusiona());
  EXPECT_EQ(e.idEn({2, 0}), 0);
  // Asking for an absent ID gives a neuron with ID 0. The merge does not renumber either: neuron 5
  // is still 5 with ID 3 free.
  EXPECT_EQ(e.RedNeuronal->consulta(3).getID(), 0);
  EXPECT_EQ(e.RedNeuronal->consulta(5).getUmbral(), 0.75);
  EXPECT_EQ(e.RedNeuronal->consulta(5).getTipo(), NeuSalida);
  EXPECT_EQ(conexiones(), (Lineas{"1 6 0.5 0", "2 5 0.2 1", "5 1 0.1 0", "5 5 0.3 0"}));

  e.Anterior = e.Presente = {4, 0};
  EXPECT_FALSE(e.fusiona()) << "a neuron is not merged into itself";

  // A neuron connected to itself: the loop moves to the kept neuron.
  e.RedNeuronal->del(5, 5);
  // Neuron 1 is merged next, which would turn 5 to 1 into another loop on 5. With this and the old
  // loop gone, a "5 5" line can come only from neuron 1's own loop.
  e.RedNeuronal->del(5, 1);
  e.RedNeuronal->add(Conexion(1, 1, 0.4, 0));
  // Presente still points at (4, 0), so neuron 1 goes into neuron 5 and its connection 1 to 6
  // becomes 5 to 6.
  e.Anterior = {0, 0};
  ASSERT_TRUE(e.fusiona());
  EXPECT_EQ(conexiones(), (Lineas{"2 5 0.2 1", "5 5 0.4 0", "5 6 0.5 0"}));
}

TEST_F(EstadoEditorTest, SelectingAnEmptyAreaLeavesNoSelectionAndGraysTheBlockItems) {
  pon(10, 10);
  EXPECT_FALSE(selecciona({0, 0}, {5, 5}));
  EXPECT_FALSE(e.haySeleccion());
  // Asks estadoMenu again on every call, so the same lambda follows the selection and the origin
  // block as they change.
  auto habilitado = [&](int id) {
    for (auto [item, h] : e.estadoMenu(false))
      if (item == id) return h;
    // An item missing from the list fails the test here; otherwise the false returned below would
    // pass as a grayed item.
    ADD_FAILURE() << "no item " << id;
    return false;
  };
  for (int id : {CM_CORTAR, CM_COPIAR, CM_MOVER, CM_BLOQUE_ORIGEN, CM_BLOQUE_DESTINO,
                 CM_PUT_NEURONA, CM_PUT_SINAPSIS, CM_PEGAR})
    EXPECT_FALSE(habilitado(id)) << id;
  for (int id : {CM_GUARDAR, CM_SEL_BLOQUE, CM_ADD_ENTRADA, CM_GET_SINAPSIS})
    EXPECT_TRUE(habilitado(id)) << id;

  // Dragged up and left from (12, 12): the corners are ordered.
  ASSERT_TRUE(selecciona({12, 12}, {8, 9}));
  EXPECT_EQ(e.RSelWinTL.X, 8);
  EXPECT_EQ(e.RSelWinTL.Y, 9);
  EXPECT_EQ(e.RSelWinBR.X, 12);
  EXPECT_TRUE(habilitado(CM_COPIAR));
  EXPECT_FALSE(habilitado(CM_BLOQUE_DESTINO)) << "no origin block yet";
  // The destination item needs both a selection and an origin block; the selection was already
  // there, so this call alone enables it.
  e.defineOrigen();
  EXPECT_TRUE(habilitado(CM_BLOQUE_DESTINO));
}

TEST_F(EstadoEditorTest, AReleaseBeyondTheGridEndsTheSelectionAtItsEdge) {
  pon(29, 29);
  // The release at (33, 31) is brought back to (29, 29), the last cell, which keeps the neuron
  // there inside the block.
  ASSERT_TRUE(selecciona({27, 28}, {33, 31}));
  EXPECT_EQ(e.RSelWinBR.X, 29);
  EXPECT_EQ(e.RSelWinBR.Y, 29);
  EXPECT_EQ(e.Pantalla->Tam, 1);
}

TEST_F(EstadoEditorTest, CopyThenPasteGivesTheNextIdsAndOnlyTheInnerConnections) {
  pon(0, 0);                      // 1, outside the block
  pon(5, 5, NeuEntrada);          // 2
  pon(6, 6, NeuSalida);           // 3
  e.aplicaNeurona(3, Neurona(0, -0.5, NeuSalida, FunTangh, {}));
  // consulta gives access to the stored neuron itself, so the flag set here shows up as the fifth
  // number of its line.
  e.RedNeuronal->consulta(2).putFijoUmbral(1);
  e.RedNeuronal->add(Conexion(2, 3, 0.25, 1));
  e.RedNeuronal->add(Conexion(1, 2, 0.5, 0));
  e.borraNeurona({0, 0});  // a gap: the paste compacts first
  ASSERT_TRUE(selecciona({5, 5}, {6, 6}));
  RNClipBoard clip;
  e.copiaBloque(clip);
  // The clipboard numbers its neurons from 1 but keeps their original cells. The paste shifts them
  // from there: (5, 5) to (10, 2) is +5 and -3, which takes (6, 6) to (11, 3).
  EXPECT_EQ(registro(clip).Neuronas, (Lineas{"1 0 0 0 1 5 5", "2 -0.5 2 1 0 6 6"}));
  EXPECT_EQ(registro(clip).Conexiones, (Lineas{"1 2 0.25 1"}));

  PosGrilla fin;
  ASSERT_EQ(e.pega(clip, {10, 2}, fin), ResultadoPegado::hecho);
  EXPECT_EQ(fin.X, 11);
  EXPECT_EQ(fin.Y, 3);
  EXPECT_EQ(neuronas(), (Lineas{"1 0 0 0 1 5 5", "2 -0.5 2 1 0 6 6", "3 0 0 0 1 10 2",
                                "4 -0.5 2 1 0 11 3"}));
  // Inner connections follow the new IDs: the two pasted neurons come after the existing 1 and 2,
  // so the clipboard's 1 to 2 becomes 3 to 4.
  EXPECT_EQ(conexiones(), (Lineas{"1 2 0.25 1", "3 4 0.25 1"}));
  EXPECT_EQ(e.RSelWinTL.X, 10) << "the pasted block is the selection";
  EXPECT_EQ(e.RSelWinBR.Y, 3);
  EXPECT_EQ(e.Pantalla->Tam, 2);
  compruebaGrilla();
}

TEST_F(EstadoEditorTest, APasteThatLeavesTheGridOrMeetsANeuronIsRefused) {
  pon(0, 0);
  pon(2, 0);
  // The middle cell (1, 0) is empty, which matters for the paste at {1, 0} below.
  ASSERT_TRUE(selecciona({0, 0}, {2, 0}));  // three cells wide
  RNClipBoard clip;
  e.copiaBloque(clip);
  PosGrilla fin;
  EXPECT_EQ(e.pega(clip, {28, 5}, fin), ResultadoPegado::sinEspacio) << "right column at X = 30";
  // The neurons themselves would land on (1, 0) and (3, 0), both free. It is the empty middle of
  // the block that covers neuron 2 at (2, 0), so the whole rectangle has to be free, not just the
  // cells that receive a neuron.
  EXPECT_EQ(e.pega(clip, {1, 0}, fin), ResultadoPegado::sinEspacio) << "onto neuron 2";
  EXPECT_EQ(e.RedNeuronal->numNeuronas(), 2);
  // Columns 27 to 29 are the last place where three cells fit.
  EXPECT_EQ(e.pega(clip, {27, 5}, fin), ResultadoPegado::hecho);
  EXPECT_EQ(e.RedNeuronal->numNeuronas(), 4);

  RNClipBoard vacio;
  // The corners are inverted: a width worked out from them would be 0 - 30 + 1 = -29. The answer
  // must be vacio, with nothing added.
  vacio.putInicial({30, 30});
  vacio.putFinal({0, 0});
  EXPECT_EQ(e.pega(vacio, {3, 3}, fin), ResultadoPegado::vacio);
  EXPECT_EQ(e.RedNeuronal->numNeuronas(), 4);
}

TEST_F(EstadoEditorTest, CutDeletesTheBlockCompactsAndDropsTheSelection) {
  pon(0, 0);  // 1
  pon(3, 3);  // 2
  pon(4, 4);  // 3
  pon(9, 9);  // 4
  e.RedNeuronal->add(Conexion(1, 2, 0.1, 0));
  e.RedNeuronal->add(Conexion(1, 4, 0.2, 0));
  ASSERT_TRUE(selecciona({3, 3}, {4, 4}));
  RNClipBoard clip;
  // cortaBloque takes no clipboard, so the copy has to be made before the block is deleted.
  e.copiaBloque(clip);
  e.cortaBloque();
  EXPECT_FALSE(e.haySeleccion());
  EXPECT_EQ(neuronas(), (Lineas{"1 0 1 0 0 0 0", "2 0 1 0 0 9 9"}));
  // Connection 1 to 2 went with neuron 2. Connection 1 to 4 stays, and reads 1 to 2 because
  // compacting turned neuron 4 into 2.
  EXPECT_EQ(conexiones(), (Lineas{"1 2 0.2 0"}));
  EXPECT_EQ(clip.numNeuronas(), 2);
  compruebaGrilla();
}

TEST_F(EstadoEditorTest, MovingTheBlockCarriesItsNeuronsAndTheSelection) {
  pon(1, 1);
  pon(2, 1);
  pon(5, 1);
  ASSERT_TRUE(selecciona({1, 1}, {2, 1}));
  // Neuron 1 goes to (2, 1), which neuron 2 is leaving, so the block's own cells must not count as
  // occupied.
  EXPECT_TRUE(e.mueveBloque({2, 1})) << "overlapping its own old cells";
  EXPECT_EQ(e.RSelWinTL.X, 2);
  // The selection moved along and now covers columns 2 and 3. From {4, 1} it would take columns 4
  // and 5, and neuron 3 is in 5.
  EXPECT_FALSE(e.mueveBloque({4, 1})) << "onto neuron 3";
  EXPECT_FALSE(e.mueveBloque({29, 1})) << "beyond the grid";
  // Both refused moves left every neuron where the first one had put it.
  EXPECT_EQ(neuronas(), (Lineas{"1 0 1 0 0 2 1", "2 0 1 0 0 3 1", "3 0 1 0 0 5 1"}));
  compruebaGrilla();
}

TEST_F(EstadoEditorTest, OriginOneTwoToDestinationTwoThree) {
  pon(0, 0);
  pon(1, 0);
  pon(2, 0);
  e.RedNeuronal->add(Conexion(1, 2, 0.5, 1));
  ASSERT_TRUE(selecciona({0, 0}, {1, 0}));
  e.defineOrigen();
  ASSERT_TRUE(selecciona({1, 0}, {2, 0}));
  // Origin {1, 2} and destination {2, 3} share neuron 2, so the four pairs include its loop, 2 to
  // 2. The existing 1 to 2 keeps weight 0.5 and its flag, and the result is still agregada because
  // the other three are new.
  EXPECT_EQ(e.conectaBloques(), AltaConexion::agregada);
  EXPECT_EQ(conexiones(), (Lineas{"1 2 0.5 1", "1 3 0 0", "2 2 0 0", "2 3 0 0"}));
  // A successful connection uses up the origin block.
  EXPECT_EQ(e.EnPrimerBloque, 0);
}

TEST_F(EstadoEditorTest, TheOriginBlockFollowsItsNeuronsThroughRenumberingAndDeletion) {
  pon(0, 0);  // 1
  pon(0, 1);  // 2
  pon(0, 2);  // 3
  pon(5, 0);  // 4
  ASSERT_TRUE(selecciona({0, 1}, {0, 2}));
  e.defineOrigen();               // {2, 3}
  e.borraNeurona({0, 1});         // neuron 2 is gone: {3}
  e.compacta();                   // as a save does: old 3 is now 2, old 4 is 3
  ASSERT_TRUE(selecciona({5, 0}, {5, 0}));
  ASSERT_EQ(e.conectaBloques(), AltaConexion::agregada);
  EXPECT_EQ(conexiones(), (Lineas{"2 3 0 0"}));
  // Confirms that the neuron now numbered 2 is the old neuron 3 from (0, 2), not the deleted one
  // from (0, 1).
  EXPECT_EQ(e.RedNeuronal->consulta(2).getPOS().Y, 2);
}

TEST_F(EstadoEditorTest, ABlockConnectionPastTheConnectionLimitAddsNothing) {
  // 300 x 219 pairs = 65700 would pass 65535.
  for (std::int16_t i = 0; i < 300; ++i) pon(static_cast<std::int16_t>(i % 30), static_cast<std::int16_t>(i / 30));
  // These 219 fill rows 10 to 16 (210 neurons) and nine cells of row 17. With 218 there would be
  // 300 x 218 = 65400 pairs, which still fit.
  for (std::int16_t i = 0; i < 219; ++i)
    pon(static_cast<std::int16_t>(i % 30), static_cast<std::int16_t>(10 + i / 30));
  ASSERT_TRUE(selecciona({0, 0}, {29, 9}));
  e.defineOrigen();
  ASSERT_TRUE(selecciona({0, 10}, {29, 29}));
  // Placing the neurons had set Modif; clearing it lets the last check show that a refused command
  // leaves the network unmodified.
  e.Modif = 0;
  EXPECT_EQ(e.conectaBloques(), AltaConexion::redLlena);
  // It is all or nothing: no connection is added, not even those that would have fitted below the
  // limit.
  EXPECT_EQ(e.RedNeuronal->numConexiones(), 0);
  EXPECT_EQ(e.EnPrimerBloque, 300) << "the origin stays for a smaller destination";
  EXPECT_EQ(e.Modif, 0);
}

TEST_F(EstadoEditorTest, BlockChangesUseTheBlockAsItIsNowNotAsItWasListed) {
  pon(0, 0);  // 1
  pon(5, 5);  // 2
  pon(6, 5);  // 3
  ASSERT_TRUE(selecciona({5, 5}, {6, 5}));
  e.borraNeurona({0, 0});
  e.compacta();  // the list still says 2, 3; the block's neurons are now 1, 2
  // Going by the old list, the change would reach neuron 2 and miss neuron 1, and ID 3 no longer
  // exists.
  e.modificaNeuronasBloque(Neurona(0, 0.5, NeuSalida, FunLineal, {}));
  EXPECT_EQ(neuronas(), (Lineas{"1 0.5 2 2 0 5 5", "2 0.5 2 2 0 6 5"}));
}

TEST_F(EstadoEditorTest, BlockConnectionChangesTouchOnlyConnectionsInsideTheBlock) {
  pon(0, 0);  // 1
  pon(1, 0);  // 2
  pon(9, 9);  // 3, outside
  e.RedNeuronal->add(Conexion(1, 2, 0.5, 0));
  e.RedNeuronal->add(Conexion(2, 1, -0.5, 0));
  e.RedNeuronal->add(Conexion(1, 3, 0.7, 0));
  ASSERT_TRUE(selecciona({0, 0}, {1, 0}));
  // The 0 and 0 are not used as ends: the record brings only the weight and the flag. Connection 1
  // to 3 has one end outside the block, so it keeps 0.7.
  e.modificaConexionesBloque(Conexion(0, 0, 2.0, 0));
  EXPECT_EQ(conexiones(), (Lineas{"1 2 2 0", "1 3 0.7 0", "2 1 2 0"}));
  e.modificaConexionesBloque(Conexion(0, 0, 9.0, 1));
  EXPECT_EQ(conexiones(), (Lineas{"1 2 2 1", "1 3 0.7 0", "2 1 2 1"})) << "only the flag";
  // An unfixed record clears the flag and writes its weight in the same step, even on connections
  // that were fixed.
  e.modificaConexionesBloque(Conexion(0, 0, -1.0, 0));
  EXPECT_EQ(conexiones(), (Lineas{"1 2 -1 0", "1 3 0.7 0", "2 1 -1 0"}));
}

TEST_F(EstadoEditorTest, ASingleConnectionChangeLeavesTheOtherDirectionAndTheBlockList) {
  pon(0, 0);
  pon(1, 0);
  e.RedNeuronal->add(Conexion(1, 2, 0.5, 0));
  e.RedNeuronal->add(Conexion(2, 1, 0.5, 0));
  ASSERT_TRUE(selecciona({0, 0}, {1, 0}));
  e.modificaUnaConexion(1, 2, Conexion(1, 2, -3.0, 0));
  EXPECT_EQ(conexiones(), (Lineas{"1 2 -3 0", "2 1 0.5 0"}));
  EXPECT_EQ(e.Pantalla->Tam, 2);
  // The list made by the selection must still be there after the change, with the same IDs in the
  // same order.
  EXPECT_EQ(e.Pantalla->EnRecuadro[0], 1);
  EXPECT_EQ(e.Pantalla->EnRecuadro[1], 2);
}

TEST_F(EstadoEditorTest, TheDialogsRecordAppliesTheFlagAloneWhenFixed) {
  pon(0, 0);
  e.aplicaNeurona(1, Neurona(0, 0.25, NeuSalida, FunTangh, {}));
  Neurona fijar(0, 9.0, NeuEntrada, FunLineal, {});
  fijar.putFijoUmbral(1);
  // The flag in the record blocks the rest: threshold 9.0, NeuEntrada and FunLineal are not
  // copied, and only the fifth number of the line changes.
  e.aplicaNeurona(1, fijar);
  EXPECT_EQ(neuronas(), (Lineas{"1 0.25 2 1 1 0 0"}));
}

TEST_F(EstadoEditorTest, BisectionFindsEveryListedIdAndNothingElse) {
  Grilla& g = *e.Pantalla;
  g.Tam = 0;
  EXPECT_EQ(buscaEnRecuadro(g, 1), -1) << "an empty list";
  const std::uint16_t ids[] = {2, 5, 9, 40, 41, 900};
  // Written straight into the list in ascending order, which a search by bisection depends on; Tam
  // then tells how many entries count.
  std::copy(std::begin(ids), std::end(ids), g.EnRecuadro);
  g.Tam = 6;
  for (int i = 0; i < 6; ++i) EXPECT_EQ(buscaEnRecuadro(g, ids[i]), i);
  // One absent ID for each way to miss: 1 below the first, 3 and 42 in gaps, 901 above the last.
  for (std::uint16_t ausente : {1, 3, 42, 901}) EXPECT_EQ(buscaEnRecuadro(g, ausente), -1);
}

TEST_F(EstadoEditorTest, NetworksWhoseNeuronsShareACellDoNotFitTheGrid) {
  RedNeuDis red;
  red.add(Neurona(0, 0, 0, 0, {3, 3}));
  red.add(Neurona(0, 0, 0, 0, {4, 3}));
  EXPECT_TRUE(EstadoEditor::ocupaCeldasDistintas(red));
  // The network accepts a second neuron in (3, 3), so sharing a cell has to be detected by
  // ocupaCeldasDistintas.
  red.add(Neurona(0, 0, 0, 0, {3, 3}));
  EXPECT_FALSE(EstadoEditor::ocupaCeldasDistintas(red));
}

}  // namespace
}  // namespace vexdra
