// Presses, drags and releases in every mode, the blocks, the confinement of the
// pointer and the scrolling at the client area's edges.
#include <algorithm>

#include "tests/designer/VentanaVexdra.h"

#include "platform/Cursor.h"
#include "designer/model/ModosEditor.h"
#include "tests/designer/RegistroRed.h"

namespace vexdra {
namespace {

using Lineas = std::vector<std::string>;

// Adds two readers that turn the network into text lines, so one comparison covers ids, values and
// cells together. A neuron line such as "1 -0.25 2 2 0 2 2" holds the id, the value, the type (0
// input, 1 hidden, 2 output), the function, a field that stays 0 in these tests, then column and
// row. A connection line holds origin, destination, weight and one last field.
class TRNWindowRaton : public VentanaVexdra {
 protected:
  // Sorted as text, so an expectation does not depend on the order in which connections were added
  // or rewritten by a merge.
  Lineas conexiones(TRNWindow& w) {
    Lineas l = registro(*w.editor().RedNeuronal).Conexiones;
    std::sort(l.begin(), l.end());
    return l;
  }
  // Left unsorted, so the comparisons also pin the order in which the network lists its neurons.
  Lineas neuronas(TRNWindow& w) { return registro(*w.editor().RedNeuronal).Neuronas; }
};

TEST_F(TRNWindowRaton, AClickInAnAddModePlacesANeuronOnceInAnEmptyCell) {
  TRNWindow& w = nueva();
  pon(w, 0, 0, CM_ADD_ENTRADA);
  pon(w, 4, 7, CM_ADD_OCULTA);
  // The cell already holds neuron 2, so this click must add nothing: four attempts leave three
  // neurons.
  clic(w, 4, 7);
  pon(w, 9, 1, CM_ADD_SALIDA);
  EXPECT_EQ(neuronas(w), (Lineas{"1 0 0 0 0 0 0", "2 0 1 0 0 4 7", "3 0 2 0 0 9 1"}));
  EXPECT_EQ(w.editor().Modif, 1);
  EXPECT_EQ(w.editor().Fase, 0);
  EXPECT_EQ(plat::cursorActual(), plat::cursorFlecha()) << "the wait cursor went";
  w.ejecutaComando(CM_DEL_NEURONA);
  // The first click removes neuron 2 and the second hits an empty cell, so the count goes from
  // three to two and not further.
  clic(w, 4, 7);
  clic(w, 5, 5);
  EXPECT_EQ(w.editor().RedNeuronal->numNeuronas(), 2);
  EXPECT_EQ(w.editor().idEn({4, 7}), 0);
}

TEST_F(TRNWindowRaton, APressOutsideTheGridStartsNoDrag) {
  TRNWindow& w = nueva();
  // The scale starts at 1/3 and stops at 1/5, so the last two steps change nothing. 100 / 5 gives
  // the 20-pixel cells; column 35 is then visible although the grid ends at column 29.
  for (int i = 0; i < 4; ++i) w.WMSysCommand(CM_ZOOM_OUT);  // 20-pixel cells: 50 across
  w.ejecutaComando(CM_ADD_OCULTA);
  sobre(w, 35, 2);
  w.WMLButtonDown({});
  EXPECT_EQ(w.editor().Fase, 0);
  EXPECT_EQ(plat::GetClipCursor(), std::nullopt);
  EXPECT_EQ(w.editor().RedNeuronal->numNeuronas(), 0);
}

TEST_F(TRNWindowRaton, ADragConfinesThePointerToTheClientAreaUntilTheRelease) {
  TRNWindow& w = nueva();
  // A connection drag starts on a neuron, so one must stand under the press; from an empty cell no
  // drag would begin.
  pon(w, 1, 1);
  w.ejecutaComando(CM_ADD_SINAPSIS);
  sobre(w, 1, 1);
  w.WMLButtonDown({});
  EXPECT_EQ(w.editor().Fase, 1);
  // The client area in screen coordinates: its corner is at (10, 40) and it measures 1000 by 800
  // pixels.
  EXPECT_EQ(plat::GetClipCursor(), (plat::Rect{10, 40, 1010, 840}));
  guion.ponCursor({2000, -50});
  // The right and bottom sides of the clip are exclusive. An x of 2000 is therefore held at 1009,
  // one less than 1010, while a y of -50 is held at 40, the top side itself.
  EXPECT_EQ(plat::GetCursorPos(), (plat::Punto{1009, 40}));
  w.WMLButtonUp({});
  EXPECT_EQ(plat::GetClipCursor(), std::nullopt);
  EXPECT_EQ(w.editor().Fase, 0);
}

TEST_F(TRNWindowRaton, DraggingBetweenNeuronsConnectsThemOnceAndOntoItselfToo) {
  TRNWindow& w = nueva();
  pon(w, 1, 1);
  pon(w, 4, 2);
  w.ejecutaComando(CM_ADD_SINAPSIS);
  arrastra(w, {1, 1}, {4, 2});
  // The same pair again: a second connection from 1 to 2 must not appear, so five drags leave two
  // connections.
  arrastra(w, {1, 1}, {4, 2});
  arrastra(w, {1, 1}, {1, 1});
  arrastra(w, {1, 1}, {8, 8});  // an empty cell
  arrastra(w, {6, 6}, {4, 2});  // from an empty cell: no drag
  EXPECT_EQ(conexiones(w), (Lineas{"1 1 0 0", "1 2 0 0"}));
  w.ejecutaComando(CM_DEL_SINAPSIS);
  // With origin and destination on the same cell the self-connection goes, and the one from 1 to
  // 2, which shares its origin, has to stay.
  arrastra(w, {1, 1}, {1, 1});
  EXPECT_EQ(conexiones(w), (Lineas{"1 2 0 0"}));
}

TEST_F(TRNWindowRaton, MergingByDragKeepsTheSecondNeuronWithEveryConnection) {
  TRNWindow& w = nueva();
  // Ids follow the order of placing, so the neuron in column x has id x + 1.
  for (int x = 0; x < 5; ++x) pon(w, x, 0);
  w.editor().RedNeuronal->add(Conexion(3, 1, 0.1, 0));
  w.editor().RedNeuronal->add(Conexion(2, 3, 0.2, 0));
  w.editor().RedNeuronal->add(Conexion(3, 5, 0.3, 0));
  w.ejecutaComando(CM_MERGE_NEURONA);
  // Drags neuron 3 onto neuron 5. Both ends named 3 are rewritten to 5 with their weights kept: 3
  // to 1 becomes 5 to 1, 2 to 3 becomes 2 to 5, and 3 to 5 turns into the self-connection 5 to 5.
  arrastra(w, {2, 0}, {4, 0});
  EXPECT_EQ(conexiones(w), (Lineas{"2 5 0.2 0", "5 1 0.1 0", "5 5 0.3 0"}));
  EXPECT_EQ(w.editor().idEn({2, 0}), 0);
  EXPECT_EQ(w.editor().idEn({4, 0}), 5);
}

TEST_F(TRNWindowRaton, TheNeuronDialogChangesTheNeuronOnOkOnly) {
  TRNWindow& w = nueva();
  pon(w, 2, 2);
  w.ejecutaComando(CM_GET_NEURONA);
  // The answer has to be queued before the click, because the dialog opens and closes inside it.
  // It marks the output type although it cancels, so a change leaking through would show as type
  // 2.
  guion.respondeDialogo(plat::RespuestaDialogo(plat::IdCancelar).conMarca(ID_SALIDA, true));
  clic(w, 2, 2);
  EXPECT_EQ(neuronas(w), (Lineas{"1 0 1 0 0 2 2"})) << "cancelled";
  guion.respondeDialogo(plat::RespuestaDialogo()
                            .conMarca(ID_SALIDA, true)
                            .conSeleccion(ID_FUNCION, 2)
                            .conTexto(ID_VALOR, "-0.25"));
  clic(w, 2, 2);
  ASSERT_EQ(guion.dialogos.size(), 2u);
  EXPECT_EQ(guion.dialogos[1].plantilla, "DIANEURONA");
  // The field opens with the stored value in six decimals, which also shows that the cancelled
  // dialog left it at 0.
  EXPECT_EQ(guion.dialogos[1].textosAlAbrir[ID_VALOR], "0.000000");
  // The output mark gives type 2 and the selection gives function 2; id and cell are untouched.
  EXPECT_EQ(neuronas(w), (Lineas{"1 -0.25 2 2 0 2 2"}));
  EXPECT_EQ(plat::GetClipCursor(), std::nullopt) << "the dialog ends the drag";
  EXPECT_EQ(guion.sinGuion, 0);
}

TEST_F(TRNWindowRaton, TheConnectionDialogChangesOnlyThatConnection) {
  TRNWindow& w = nueva();
  pon(w, 1, 1);
  pon(w, 3, 1);
  w.editor().RedNeuronal->add(Conexion(1, 2, 0.5, 0));
  // The opposite direction between the same neurons, with the same weight. The drag from 1 to 3 in
  // row 1 must pick its connection by direction and leave this one at 0.5.
  w.editor().RedNeuronal->add(Conexion(2, 1, 0.5, 0));
  w.ejecutaComando(CM_GET_SINAPSIS);
  guion.respondeDialogo(plat::RespuestaDialogo().conTexto(ID_VALOR, "-1.5"));
  arrastra(w, {1, 1}, {3, 1});
  ASSERT_EQ(guion.dialogos.size(), 1u);
  EXPECT_EQ(guion.dialogos[0].plantilla, "DIACONEXION");
  EXPECT_EQ(guion.dialogos[0].textosAlAbrir[ID_VALOR], "0.500000");
  EXPECT_EQ(conexiones(w), (Lineas{"1 2 -1.5 0", "2 1 0.5 0"}));
  arrastra(w, {1, 1}, {1, 1});  // no such connection: no dialog
  EXPECT_EQ(guion.dialogos.size(), 1u);
}

TEST_F(TRNWindowRaton, CopyAndPasteElsewhereGivesNewIdsAndTheInnerConnections) {
  TRNWindow& w = nueva();
  pon(w, 1, 1);
  pon(w, 2, 1);
  pon(w, 8, 8);
  w.editor().RedNeuronal->add(Conexion(1, 2, 0.75, 1));
  // Crosses the edge of the block, since neuron 3 is not selected, so it must not travel with the
  // copy.
  w.editor().RedNeuronal->add(Conexion(2, 3, 0.5, 0));
  selecciona(w, {1, 1}, {2, 1});
  w.ejecutaComando(CM_COPIAR);
  EXPECT_EQ(w.editor().Modif, 1);
  w.ejecutaComando(CM_PEGAR);
  // The block's top left corner goes to the clicked cell: neurons 4 and 5 land in (10, 4) and (11,
  // 4). The next paste adds 6 and 7 in (20, 4) and (21, 4), which makes 3 + 2 + 2 = 7 neurons.
  clic(w, 10, 4);
  clic(w, 20, 4);  // the same clipboard again
  EXPECT_EQ(neuronas(w).size(), 7u);
  EXPECT_EQ(conexiones(w), (Lineas{"1 2 0.75 1", "2 3 0.5 0", "4 5 0.75 1", "6 7 0.75 1"}));
  EXPECT_EQ(w.editor().idEn({10, 4}), 4);
  EXPECT_EQ(w.editor().idEn({21, 4}), 7);
  // The selection has moved to the block pasted last.
  EXPECT_EQ(w.editor().RSelWinTL.X, 20);
}

TEST_F(TRNWindowRaton, APasteThatWouldReachColumnThirtyIsRefusedWithItsBox) {
  TRNWindow& w = nueva();
  pon(w, 0, 0);
  pon(w, 2, 0);
  selecciona(w, {0, 0}, {2, 0});
  w.ejecutaComando(CM_COPIAR);
  w.ejecutaComando(CM_PEGAR);
  guion.respondeCaja(plat::IdOk);
  // The block is three columns wide. From column 28 its second neuron would need column 30, past
  // the last one, 29. The first would fit, yet the paste is refused as a whole and the count stays
  // at 2.
  clic(w, 28, 5);
  ASSERT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.cajas[0].texto, "Espacio ocupado o insuficiente para pegar la red");
  EXPECT_EQ(guion.cajas[0].titulo, "Precaucion");
  EXPECT_EQ(guion.cajas[0].icono, plat::Icono::Exclamacion);
  EXPECT_EQ(w.editor().RedNeuronal->numNeuronas(), 2);
  EXPECT_EQ(w.editor().Fase, 0);
  EXPECT_EQ(plat::GetClipCursor(), std::nullopt);
}

TEST_F(TRNWindowRaton, CutTakesTheBlockAwayAndPasteBringsItBack) {
  TRNWindow& w = nueva();
  pon(w, 0, 0);
  pon(w, 5, 5);
  pon(w, 6, 5);
  w.editor().RedNeuronal->add(Conexion(2, 3, 0.5, 0));
  selecciona(w, {5, 5}, {6, 5});
  w.ejecutaComando(CM_CORTAR);
  EXPECT_EQ(neuronas(w), (Lineas{"1 0 1 0 0 0 0"}));
  EXPECT_FALSE(w.editor().haySeleccion());
  // With the selection gone, the window is back in block selection instead of staying in a cut
  // mode.
  EXPECT_EQ(w.editor().Comando, CM_SEL_BLOQUE);
  EXPECT_EQ(estado().Texto, "Seleccionando Bloque");
  w.ejecutaComando(CM_PEGAR);
  clic(w, 3, 3);
  // The ids 2 and 3 freed by the cut are given out again, and the step of one column between the
  // two neurons is kept.
  EXPECT_EQ(neuronas(w), (Lineas{"1 0 1 0 0 0 0", "2 0 1 0 0 3 3", "3 0 1 0 0 4 3"}));
  EXPECT_EQ(conexiones(w), (Lineas{"2 3 0.5 0"}));
}

TEST_F(TRNWindowRaton, MoveModeMovesTheBlockWithEveryClick) {
  TRNWindow& w = nueva();
  pon(w, 1, 1);
  pon(w, 2, 2);
  pon(w, 9, 9);
  selecciona(w, {1, 1}, {2, 2});
  w.ejecutaComando(CM_MOVER);
  clic(w, 5, 1);
  // The corner would fit in (8, 8), but the second neuron, one step down and right, would fall on
  // (9, 9). The whole move is refused, and the block stays at (5, 1) and (6, 2) for the next
  // click.
  clic(w, 8, 8);  // onto neuron 3: nothing
  clic(w, 0, 20);
  EXPECT_EQ(neuronas(w), (Lineas{"1 0 1 0 0 0 20", "2 0 1 0 0 1 21", "3 0 1 0 0 9 9"}));
  EXPECT_EQ(w.editor().RSelWinTL.Y, 20);
  EXPECT_EQ(w.editor().Comando, CM_MOVER);
}

TEST_F(TRNWindowRaton, OriginOneTwoAndDestinationTwoThreeThroughTheCommands) {
  TRNWindow& w = nueva();
  pon(w, 0, 0);
  pon(w, 1, 0);
  pon(w, 2, 0);
  selecciona(w, {0, 0}, {1, 0});
  w.ejecutaComando(CM_BLOQUE_ORIGEN);
  EXPECT_EQ(w.editor().Comando, CM_SEL_BLOQUE);
  // Selects by a bare drag, as the mode is already block selection. Choosing that mode again would
  // forget the origin block just taken.
  arrastra(w, {1, 0}, {2, 0});
  w.ejecutaComando(CM_BLOQUE_DESTINO);
  // Two origins times two destinations give four connections. Neuron 2 is in both blocks and so is
  // connected to itself.
  EXPECT_EQ(conexiones(w), (Lineas{"1 2 0 0", "1 3 0 0", "2 2 0 0", "2 3 0 0"}));
  EXPECT_FALSE(habilitado(CM_BLOQUE_DESTINO));
  EXPECT_EQ(estado().Texto, "Seleccionando Bloque");
}

TEST_F(TRNWindowRaton, ABlockConnectionPastTheLimitIsRefusedWithABox) {
  TRNWindow& w = nueva();
  // Thirty neurons to a row: i % 30 is the column and i / 30 the row, so 300 fill rows 0 to 9. The
  // next 219 fill rows 10 to 16 and nine cells of row 17.
  for (std::int16_t i = 0; i < 300; ++i)
    w.editor().agregaNeurona({static_cast<std::int16_t>(i % 30), static_cast<std::int16_t>(i / 30)}, 1);
  for (std::int16_t i = 0; i < 219; ++i)
    w.editor().agregaNeurona({static_cast<std::int16_t>(i % 30), static_cast<std::int16_t>(10 + i / 30)}, 1);
  selecciona(w, {0, 0}, {29, 9});
  w.ejecutaComando(CM_BLOQUE_ORIGEN);
  arrastra(w, {0, 10}, {29, 29});
  guion.respondeCaja(plat::IdOk);
  // 300 origins times 219 destinations would be 65700 connections, 165 too many. The command must
  // connect nothing rather than stop at the limit.
  w.ejecutaComando(CM_BLOQUE_DESTINO);
  ASSERT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.cajas[0].texto, "La red no admite más de 65535 conexiones: no se conectó nada");
  EXPECT_EQ(w.editor().RedNeuronal->numConexiones(), 0);
}

TEST_F(TRNWindowRaton, APastePastTheConnectionLimitIsRefusedWholeWithABox) {
  TRNWindow& w = nueva();
  std::vector<std::uint16_t> origen, destino;
  // 255 origins times 257 destinations are exactly 65535 connections, so the network is full
  // without having been refused anything. The 512 neurons end in row 17, which leaves (20, 25)
  // free for the paste.
  for (int i = 0; i < 255 + 257; ++i) {
    const std::uint16_t id = w.editor().agregaNeurona(
        {static_cast<std::int16_t>(i % 30), static_cast<std::int16_t>(i / 30)}, NeuOculta);
    (i < 255 ? origen : destino).push_back(id);
  }
  ASSERT_EQ(w.editor().RedNeuronal->conectaBloques(origen, destino), AltaConexion::agregada);
  ASSERT_EQ(w.editor().RedNeuronal->numConexiones(), 65535);
  // The clipboard: one neuron connected to itself, from a file.
  guion.respondeArchivo(carpeta.escribe("lazo.RED", "ZE_Lormi\r\n1 1\r\n1 0 1 0 0 4 4\r\n1 1 0.5 0\r\n"));
  m->ejecutaComando(CM_INCLUIR_RED);
  // No box means the file was read. It also keeps the counts of boxes below exact.
  ASSERT_TRUE(guion.cajas.empty());
  w.ejecutaComando(CM_PEGAR);
  guion.respondeCaja(plat::IdOk);
  clic(w, 20, 25);
  ASSERT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.cajas[0].texto, "La red no admite más de 65535 conexiones: no se pegó nada");
  // The clipboard's neuron would have found a free cell; it is its self-connection that does not
  // fit, and neither of the two is added.
  EXPECT_EQ(w.editor().RedNeuronal->numNeuronas(), 512);
  EXPECT_EQ(w.editor().RedNeuronal->numConexiones(), 65535);
  EXPECT_EQ(w.editor().idEn({20, 25}), 0);

  // One connection more by a drag is refused and told too.
  w.ejecutaComando(CM_ADD_SINAPSIS);
  guion.respondeCaja(plat::IdOk);
  // The neuron in (0, 0) is among the origins and not among the destinations, so it has no
  // connection to itself yet. The refusal comes from the limit and not from a duplicate.
  arrastra(w, {0, 0}, {0, 0});
  ASSERT_EQ(guion.cajas.size(), 2u);
  EXPECT_EQ(guion.cajas[1].texto, "La red no admite más de 65535 conexiones");
  EXPECT_EQ(w.editor().RedNeuronal->numConexiones(), 65535);
}

TEST_F(TRNWindowRaton, BlockDialogsChangeTheBlockOnOkAndNothingOnCancel) {
  TRNWindow& w = nueva();
  pon(w, 0, 0);
  pon(w, 1, 0);
  pon(w, 9, 9);
  w.editor().RedNeuronal->add(Conexion(1, 2, 0.5, 0));
  w.editor().RedNeuronal->add(Conexion(2, 3, 0.5, 0));
  selecciona(w, {0, 0}, {1, 0});
  guion.respondeDialogo(plat::RespuestaDialogo(plat::IdCancelar).conTexto(ID_VALOR, "9"));
  w.ejecutaComando(CM_PUT_NEURONA);
  guion.respondeDialogo(plat::RespuestaDialogo(plat::IdCancelar).conTexto(ID_VALOR, "9"));
  w.ejecutaComando(CM_PUT_SINAPSIS);
  EXPECT_EQ(neuronas(w), (Lineas{"1 0 1 0 0 0 0", "2 0 1 0 0 1 0", "3 0 1 0 0 9 9"}));
  EXPECT_EQ(conexiones(w), (Lineas{"1 2 0.5 0", "2 3 0.5 0"}));

  guion.respondeDialogo(plat::RespuestaDialogo().conMarca(ID_SALIDA, true).conTexto(ID_VALOR, "0.5"));
  w.ejecutaComando(CM_PUT_NEURONA);
  guion.respondeDialogo(plat::RespuestaDialogo().conTexto(ID_VALOR, "2"));
  w.ejecutaComando(CM_PUT_SINAPSIS);
  // The connection from 2 to 3 leaves the block and keeps 0.5 below, just as neuron 3 keeps its
  // values here.
  EXPECT_EQ(neuronas(w), (Lineas{"1 0.5 2 0 0 0 0", "2 0.5 2 0 0 1 0", "3 0 1 0 0 9 9"}));
  EXPECT_EQ(conexiones(w), (Lineas{"1 2 2 0", "2 3 0.5 0"}));
  EXPECT_EQ(estado().Texto, "Seleccionando Bloque");
  EXPECT_EQ(guion.sinGuion, 0);
}

TEST_F(TRNWindowRaton, DraggingAgainstTheLowerEdgeScrollsOneCellPerMovementInEveryMode) {
  // The clipboard is shared by the windows, so this copy lets the paste mode be tried in the
  // windows opened later.
  TRNWindow& bloque = nueva();
  pon(bloque, 0, 0);
  selecciona(bloque, {0, 0}, {0, 0});
  bloque.ejecutaComando(CM_COPIAR);  // something to paste
  for (int modo : {CM_SEL_BLOQUE, CM_ADD_SINAPSIS, CM_MERGE_NEURONA, CM_ADD_ENTRADA, CM_PEGAR,
                   CM_MOVER, CM_DEL_NEURONA, CM_GET_SINAPSIS}) {
    TRNWindow& w = nueva();
    w.ponTamanoCliente(330, 330);  // ten cells of 33 pixels each way
    w.editor().agregaNeurona({1, 1}, 1);
    w.ejecutaComando(modo);
    // A line drag starts on a neuron, the others on an empty cell.
    if (esModoLinea(modo)) sobre(w, 1, 1);
    else sobre(w, 3, 3);
    w.WMLButtonDown({});
    // Row 329 is the last pixel row of a client area 330 pixels high. The pointer stays there for
    // two movements, and both scroll by one cell.
    const plat::Punto abajo = w.ClientToScreen({100, 329});
    mueve(w, abajo);
    EXPECT_EQ(w.scroller().YPos, 1) << modo;
    mueve(w, abajo);
    EXPECT_EQ(w.scroller().YPos, 2) << modo;
    // Away from the edges a movement must leave the scroll position alone.
    mueve(w, w.ClientToScreen({100, 200}));
    EXPECT_EQ(w.scroller().YPos, 2) << modo;
    // Both directions in one movement: YPos goes back from 2 to 1 and XPos from 0 to 1.
    mueve(w, w.ClientToScreen({329, 0}));  // the top-right corner: up and right
    EXPECT_EQ(w.scroller().YPos, 1) << modo;
    EXPECT_EQ(w.scroller().XPos, 1) << modo;
    w.WMLButtonUp({});
    // Marks the window as unmodified, so closing it does not ask about saving.
    w.editor().Modif = 0;
    w.CloseWindow();
  }
  EXPECT_EQ(guion.sinGuion, 0);
}

TEST_F(TRNWindowRaton, ASelectionReleasedBeyondTheGridEndsAtCellTwentyNine) {
  TRNWindow& w = nueva();
  for (int i = 0; i < 4; ++i) w.WMSysCommand(CM_ZOOM_OUT);  // 50 cells fit across
  // A block without neurons leaves no selection, so one has to stand inside the part of the
  // rectangle that remains.
  w.editor().agregaNeurona({28, 28}, 1);
  w.ejecutaComando(CM_SEL_BLOQUE);
  sobre(w, 27, 27);
  w.WMLButtonDown({});
  // Cell (40, 35) is visible at this scale but outside the grid; both coordinates must be cut back
  // to 29.
  mueve(w, w.ClientToScreen(centro(w, 40, 35)));
  w.WMLButtonUp({});
  ASSERT_TRUE(w.editor().haySeleccion());
  EXPECT_EQ(w.editor().RSelWinBR.X, 29);
  EXPECT_EQ(w.editor().RSelWinBR.Y, 29);
  w.ejecutaComando(CM_COPIAR);
  EXPECT_EQ(m->compartido().RedClipBoard->numNeuronas(), 1);
}

TEST_F(TRNWindowRaton, AfterASaveTheBlockCommandsStillNameTheSelectedNeurons) {
  TRNWindow& w = nueva();
  pon(w, 0, 0);
  pon(w, 5, 5);
  pon(w, 6, 5);
  selecciona(w, {5, 5}, {6, 5});
  // Removing neuron 1 leaves ids 2 and 3, a gap that the save closes.
  w.ejecutaComando(CM_DEL_NEURONA);
  clic(w, 0, 0);
  guion.respondeCaja(plat::IdSi);
  guion.respondeArchivo(carpeta.ruta("guardada.RED"));
  guion.respondeCaja(plat::IdSi);
  w.ejecutaComando(CM_GUARDAR);  // renumbers 2, 3 to 1, 2
  guion.respondeDialogo(plat::RespuestaDialogo().conTexto(ID_VALOR, "0.75"));
  // The selection must follow the new ids. With the old ones, 2 and 3, the neuron now numbered 1
  // would miss its change.
  w.ejecutaComando(CM_PUT_NEURONA);
  // Both neurons get 0.75. The reply marks no type, and they come out as type 0 although they were
  // placed as type 1.
  EXPECT_EQ(neuronas(w), (Lineas{"1 0.75 0 0 0 5 5", "2 0.75 0 0 0 6 5"}));
}

}  // namespace
}  // namespace vexdra
