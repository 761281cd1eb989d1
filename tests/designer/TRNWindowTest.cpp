// The editing window's modes, menu state, zoom and caption, the status line and
// the frame's commands.
#include "tests/designer/VentanaVexdra.h"

#include "platform/Cursor.h"
#include "designer/ui/MenuVexdra.h"

#include <QCoreApplication>
#include <QMdiArea>

namespace vexdra {
namespace {

using TRNWindowTest = VentanaVexdra;

TEST_F(TRNWindowTest, BeforeAnyWindowTheStatusLineSaysSoAndEditingIsGrayed) {
  // The same text is expected again once the last window closes.
  EXPECT_EQ(estado().Texto, "Sin Ventanas");
  EXPECT_EQ(TMensajeWindow::textoCelda(estado().Actual), "0 : 0 ");
  for (int id : {CM_GUARDAR, CM_GUARDAR_COMO, CM_INCLUIR_RED, CM_CORTAR, CM_PEGAR, CM_SEL_BLOQUE,
                 CM_COPIAR_PORTAPAPELES, CM_ADD_ENTRADA, CM_MERGE_NEURONA, CM_PUT_SINAPSIS})
    EXPECT_FALSE(habilitado(id)) << id;
  for (int id : {CM_NUEVO, CM_CARGAR, CM_TERMINAR, CM_MOSTRAR, CM_CASCADA, CM_AYUDA, CM_ACERCA})
    EXPECT_TRUE(habilitado(id)) << id;
  EXPECT_TRUE(m->GetMenu()->marcado(CM_MOSTRAR));
}

TEST_F(TRNWindowTest, TheAboutBoxIsTheStartUpBannerAndComesBackFromTheMenu) {
  TRNMDIApp otro(kTituloVexdra);
  // Queued before SetupWindow, which opens the dialog itself. The extra frame is needed because
  // the test counts the dialogs from its start.
  guion.respondeDialogo(plat::RespuestaDialogo());
  otro.SetupWindow();
  ASSERT_EQ(guion.dialogos.size(), 1u);
  EXPECT_EQ(guion.dialogos[0].numero, 24415);
  EXPECT_EQ(guion.dialogos[0].titulo, "ZE_LormiEditor");
  guion.respondeDialogo(plat::RespuestaDialogo());
  otro.ejecutaComando(CM_ACERCA);
  EXPECT_EQ(guion.dialogos.size(), 2u);
  EXPECT_EQ(guion.sinGuion, 0);
}

TEST_F(TRNWindowTest, EachModeShowsItsTextAndCursor) {
  TRNWindow& w = nueva();
  EXPECT_EQ(estado().Texto, "Sin Comando");
  EXPECT_EQ(w.editor().Comando, 0);
  // One row for a mode: the command, the status text it sets and the cursor it loads.
  struct Caso {
    int id;
    const char* texto;
    const char* cursor;  // null: unchanged
  };
  // The order matters. CM_MOVER stands once after a block cursor and once after a connection
  // cursor, so keeping the previous cursor is checked against two different ones.
  const Caso casos[] = {
      {CM_ADD_ENTRADA, "Adicionando Neurona Entrada", "IDC_NEURONA"},
      {CM_PEGAR, "Pegando Bloque", "IDC_BLOQUE"},
      {CM_MOVER, "Moviendo Bloque", nullptr},
      {CM_ADD_SINAPSIS, "Adicionando Conexión", "IDC_SINAPSIS"},
      {CM_MOVER, "Moviendo Bloque", nullptr},
      {CM_SEL_BLOQUE, "Seleccionando Bloque", "IDC_BLOQUE"},
      {CM_ADD_OCULTA, "Adicionando Neurona Oculta", "IDC_NEURONA"},
      {CM_ADD_SALIDA, "Adicionando Neurona Salida", "IDC_NEURONA"},
      {CM_DEL_NEURONA, "Eliminando Neurona", "IDC_NEURONA"},
      {CM_GET_NEURONA, "Consultando y Modificando Neurona", "IDC_NEURONA"},
      {CM_MERGE_NEURONA, "Fusionando Neuronas", "IDC_NEURONA"},
      {CM_DEL_SINAPSIS, "Eliminando Conexión", "IDC_SINAPSIS"},
      {CM_GET_SINAPSIS, "Consultando y Modificando Conexion", "IDC_SINAPSIS"},
  };
  plat::Cursor anterior = w.HCursor;
  for (const Caso& c : casos) {
    // Pretends that a drag is under way and that no cursor change is pending, so what is read
    // afterwards is the work of this command.
    w.editor().Fase = 1;
    w.editor().NewMouse = 0;
    EXPECT_TRUE(w.ejecutaComando(c.id));
    EXPECT_EQ(w.editor().Comando, c.id);
    EXPECT_EQ(estado().Texto, c.texto);
    const plat::Cursor esperado = c.cursor ? plat::LoadCursor(c.cursor) : anterior;
    EXPECT_EQ(w.HCursor, esperado) << c.id;
    if (c.cursor) {
      // The new cursor shows at the next cursor request over the client area, once.
      EXPECT_EQ(w.WMSetCursor(plat::ZonaPuntero::Cliente), esperado) << c.id;
      // The first request used up the pending change; the second has nothing left to answer.
      EXPECT_EQ(w.WMSetCursor(plat::ZonaPuntero::Cliente), std::nullopt);
    }
    // The three adding modes and neuron deletion leave a drag running, so Fase stays 1. The other
    // modes in the table set it back to 0.
    const bool terminaArrastre = c.id != CM_ADD_ENTRADA && c.id != CM_ADD_OCULTA &&
                                 c.id != CM_ADD_SALIDA && c.id != CM_DEL_NEURONA;
    EXPECT_EQ(w.editor().Fase, terminaArrastre ? 0 : 1) << c.id;
    anterior = w.HCursor;
  }
  // Over the client area without a drag, every movement asks for the mode cursor.
  w.WMNCHitTest({}, plat::ZonaPuntero::Cliente);
  EXPECT_EQ(w.WMSetCursor(plat::ZonaPuntero::Cliente), plat::LoadCursor("IDC_SINAPSIS"));
  w.WMNCHitTest({}, plat::ZonaPuntero::Fuera);
  EXPECT_EQ(w.WMSetCursor(plat::ZonaPuntero::Fuera), std::nullopt);
}

TEST_F(TRNWindowTest, TheMenuFollowsTheSelectionTheOriginBlockAndTheClipboard) {
  TRNWindow& w = nueva();
  // Packs eight menu items into one string, one digit for an item in the order of the list, 1
  // meaning enabled. The fifth digit is CM_BLOQUE_DESTINO and the last is CM_PEGAR.
  auto estadoBloques = [&] {
    std::string s;
    for (int id : {CM_CORTAR, CM_COPIAR, CM_MOVER, CM_BLOQUE_ORIGEN, CM_BLOQUE_DESTINO,
                   CM_PUT_NEURONA, CM_PUT_SINAPSIS, CM_PEGAR})
      s += habilitado(id) ? '1' : '0';
    return s;
  };
  // These need an open window and nothing more.
  for (int id : {CM_GUARDAR, CM_GUARDAR_COMO, CM_INCLUIR_RED, CM_SEL_BLOQUE,
                 CM_COPIAR_PORTAPAPELES, CM_ADD_ENTRADA, CM_DEL_NEURONA, CM_GET_NEURONA,
                 CM_MERGE_NEURONA, CM_ADD_SINAPSIS, CM_DEL_SINAPSIS, CM_GET_SINAPSIS})
    EXPECT_TRUE(habilitado(id)) << id;
  EXPECT_EQ(estadoBloques(), "00000000");
  pon(w, 3, 3);
  // The rectangle holds the neuron in (3, 3), which makes it a selection.
  selecciona(w, {2, 2}, {4, 4});
  EXPECT_EQ(estadoBloques(), "11110110") << "a block, no origin, nothing copied";
  w.ejecutaComando(CM_BLOQUE_ORIGEN);
  // Taking the origin turns on the fifth digit, the destination command.
  EXPECT_EQ(estadoBloques(), "11111110");
  w.ejecutaComando(CM_COPIAR);
  EXPECT_EQ(estadoBloques(), "11111111");
  EXPECT_EQ(estado().Texto, "Seleccionando Bloque");
  selecciona(w, {10, 10}, {12, 12});  // nothing there: no selection
  // Paste depends on the clipboard and not on the selection, so it alone stays enabled.
  EXPECT_EQ(estadoBloques(), "00000001");
  EXPECT_EQ(w.editor().EnPrimerBloque, 0) << "choosing block selection forgets the origin";

  // A closing window grays its items; "&Pegar" keeps its state.
  guion.respondeCaja(plat::IdNo);
  EXPECT_TRUE(w.CloseWindow());
  EXPECT_FALSE(habilitado(CM_GUARDAR));
  EXPECT_FALSE(habilitado(CM_ADD_ENTRADA));
  EXPECT_TRUE(habilitado(CM_PEGAR));
  EXPECT_EQ(estado().Texto, "Sin Ventanas");
}

TEST_F(TRNWindowTest, ActivationRunsTheModeAgainAndForgetsTheOriginInBlockSelection) {
  TRNWindow& a = nueva();
  pon(a, 1, 1);
  selecciona(a, {0, 0}, {2, 2});
  a.ejecutaComando(CM_BLOQUE_ORIGEN);
  ASSERT_EQ(a.editor().EnPrimerBloque, 1);
  // Opening b takes the activation away from a, whose mode, selection and origin stay stored in
  // its own editor.
  TRNWindow& b = nueva();
  b.ejecutaComando(CM_ADD_SALIDA);
  EXPECT_EQ(estado().Texto, "Adicionando Neurona Salida");
  // Activating a runs its block selection mode again. That restores the status text and clears the
  // origin, while the selection survives: copying is enabled and the destination command is not.
  m->activaHija(a);
  EXPECT_EQ(estado().Texto, "Seleccionando Bloque");
  EXPECT_EQ(a.editor().EnPrimerBloque, 0);
  EXPECT_FALSE(habilitado(CM_BLOQUE_DESTINO));
  EXPECT_TRUE(habilitado(CM_COPIAR));
  m->activaHija(b);
  EXPECT_EQ(estado().Texto, "Adicionando Neurona Salida");
  EXPECT_FALSE(habilitado(CM_COPIAR)) << "b has no selection";
}

TEST_F(TRNWindowTest, ZoomGraysAtOneAndFiveAndTheCaptionFollowsTheScale) {
  TRNWindow& w = nueva();
  EXPECT_EQ(w.titulo(), "anonim00.red   Esc:1/3");
  // The cell size is 100 divided by the scale in whole numbers, so 1/3 gives 33 pixels.
  EXPECT_EQ(w.scroller().XUnit, 33);
  // One zoom command with the state expected after it: the scale, and whether the zoom in and zoom
  // out items are still enabled.
  struct Paso {
    int comando;
    int escala;
    bool acercar, alejar;
  };
  // Goes one step too far at both ends. The repeated commands at 1 and at 5 must leave the scale,
  // the caption and the cell size as they were.
  const Paso pasos[] = {{CM_ZOOM_IN, 2, true, true},  {CM_ZOOM_IN, 1, false, true},
                        {CM_ZOOM_IN, 1, false, true}, {CM_ZOOM_OUT, 2, true, true},
                        {CM_ZOOM_OUT, 3, true, true}, {CM_ZOOM_OUT, 4, true, true},
                        {CM_ZOOM_OUT, 5, true, false}, {CM_ZOOM_OUT, 5, true, false},
                        {CM_ZOOM_IN, 4, true, true}};
  for (const Paso& p : pasos) {
    w.WMSysCommand(p.comando);
    EXPECT_EQ(w.editor().Escala, p.escala);
    EXPECT_EQ(w.titulo(), "anonim00.red   Esc:1/" + std::to_string(p.escala));
    EXPECT_EQ(w.scroller().XUnit, 100 / p.escala);
    EXPECT_EQ(w.systemMenuHabilitado(CM_ZOOM_IN), p.acercar) << p.escala;
    EXPECT_EQ(w.systemMenuHabilitado(CM_ZOOM_OUT), p.alejar) << p.escala;
  }
}

TEST_F(TRNWindowTest, TheStatusLineShowsTheCellUnderThePointerAndRepaintsOnlyOnChange) {
  TRNWindow& w = nueva();
  // Drops the repaint left over from opening the window; otherwise the check for a pending repaint
  // would pass without the movement.
  estado().UpdateWindow();
  sobre(w, 3, 4);
  w.WMMouseMove({}, guion.posicionCursor(), false);
  EXPECT_EQ(TMensajeWindow::textoCelda(estado().Actual), "3 : 4 ");
  EXPECT_TRUE(estado().repintePendiente());
  estado().UpdateWindow();
  // Reports the same position again and then sets the text already shown. Neither is a change, so
  // no repaint may be pending.
  w.WMMouseMove({}, guion.posicionCursor(), false);
  estado().putTexto(estado().Texto);
  EXPECT_FALSE(estado().repintePendiente()) << "the same cell and text";
  estado().putTexto("Copiando Imagen Grafica al PortaPapeles");
  EXPECT_TRUE(estado().repintePendiente());
  estado().UpdateWindow();
  EXPECT_EQ(estado().Texto, "Copiando Imagen Grafica al PortaPapeles");
}

TEST_F(TRNWindowTest, FOneOnAHighlightedItemShowsItsTopicInsteadOfRunningIt) {
  TRNWindow& w = nueva();
  pon(w, 3, 3);
  selecciona(w, {3, 3}, {3, 3});
  // F1 stays down until it is released further on, so both highlighted items are reached with the
  // key held.
  guion.ponTecla(plat::Tecla::F1, true);
  m->resaltaItem(CM_CORTAR);
  // The idle report with F1 down is what asks for the topic. The flag is 0 again afterwards, so
  // the request does not carry over to the next command.
  m->WMEnterIdle(true);
  ASSERT_EQ(guion.ayudas.size(), 1u);
  EXPECT_EQ(guion.ayudas[0], (plat::PedidoAyuda{"TASVEL.HLP", plat::TipoAyuda::Contexto, 24360}));
  EXPECT_EQ(w.editor().RedNeuronal->numNeuronas(), 1) << "nothing was cut";
  EXPECT_EQ(m->compartido().tfF1Pressed, 0);

  m->resaltaItem(CM_AYUDA);
  m->WMEnterIdle(true);
  guion.ponTecla(plat::Tecla::F1, false);
  // Runs the item with the key up. It asks for topic 24411, where the highlighted item asked for
  // 24410, which tells the two ways apart.
  m->ejecutaComando(CM_AYUDA);
  ASSERT_EQ(guion.ayudas.size(), 3u);
  EXPECT_EQ(guion.ayudas[1].contexto, 24410u);
  EXPECT_EQ(guion.ayudas[2].contexto, 24411u) << "\"&Contenido\" run plainly";

  // Without F1 the idle report clears the flag, and the next command runs.
  m->WMEnterIdle(true);
  m->ejecutaComando(CM_CORTAR);
  EXPECT_EQ(w.editor().RedNeuronal->numNeuronas(), 0);
}

TEST_F(TRNWindowTest, ShowingConnectionsTogglesTheMarkForEveryWindow) {
  nueva();
  nueva();
  // Clears the repaints pending from opening, so those found after the command come from the
  // toggle.
  for (plat::Ventana* h : m->hijasMDI()) h->UpdateWindow();
  m->ejecutaComando(CM_MOSTRAR);
  EXPECT_FALSE(m->GetMenu()->marcado(CM_MOSTRAR));
  EXPECT_EQ(m->compartido().mostrarConexiones, 0);
  for (plat::Ventana* h : m->hijasMDI()) EXPECT_TRUE(h->repintePendiente());
  m->ejecutaComando(CM_MOSTRAR);
  EXPECT_TRUE(m->GetMenu()->marcado(CM_MOSTRAR));
  EXPECT_EQ(m->compartido().mostrarConexiones, 1);
}

TEST_F(TRNWindowTest, QuittingAsksEveryModifiedWindowAndCancelKeepsTheProgram) {
  TRNWindow& a = nueva();
  // A second window without changes, which may close without a question.
  nueva();
  pon(a, 1, 1);
  guion.respondeCaja(plat::IdCancelar);
  // One box appears, for the modified window, and cancelling it stops the program from ending. The
  // unchanged window has closed by then.
  m->ejecutaComando(CM_TERMINAR);
  EXPECT_FALSE(m->destruida());
  ASSERT_EQ(m->hijasMDI().size(), 1u) << "the unchanged window closed, the changed one stays";
  ASSERT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.cajas[0].titulo, "Red Sin Nombre");
  guion.respondeCaja(plat::IdNo);
  // Asks again about the window that stayed; this time no lets it close and the frame is
  // destroyed.
  m->ejecutaComando(CM_TERMINAR);
  EXPECT_TRUE(m->destruida());
}

TEST_F(TRNWindowTest, TheDocumentAreaEndsAboveTheStatusLine) {
  TRNMDIApp marco(kTituloVexdra);
  guion.respondeDialogo(plat::RespuestaDialogo());
  marco.crea();
  marco.widget()->window()->show();
  marco.ponTamanoCliente(400, 100);
  // Lets Qt deliver the pending resize and layout events before the geometry is read.
  QCoreApplication::processEvents();
  auto* area = marco.widget()->findChild<QMdiArea*>();
  ASSERT_NE(area, nullptr);
  // The status line takes the last 20 of the 100 rows and starts at 80. The document area is 79
  // high and ends at row 78, so one row stays free between them.
  EXPECT_EQ(area->geometry(), QRect(0, 0, 400, 79));
  EXPECT_EQ(marco.Informativa().widget()->mapTo(marco.widget(), QPoint(0, 0)), QPoint(0, 80));
  EXPECT_EQ(marco.Informativa().GetClientRect().ancho(), 400);
}

TEST_F(TRNWindowTest, TheStatusLineDrawsItsFrameSeparatorAndBothTexts) {
  TMensajeWindow& s = estado();
  // A fixed size, so that the pixel positions checked below hold.
  s.ponTamanoCliente(400, 20);
  s.putActual({12, 7});
  s.putTexto("Seleccionando Bloque");
  s.Invalidate();
  s.UpdateWindow();
  const QImage& p = s.superficie();
  EXPECT_EQ(TMensajeWindow::textoCelda(s.Actual), "12 : 7 ");
  EXPECT_EQ(p.pixelColor(50, 0), QColor(Qt::black)) << "the top line";
  EXPECT_EQ(p.pixelColor(100, 15), QColor(Qt::black)) << "the separator";
  // Counts the pixels that are not white from x0 up to but not including x1, in rows 5 to 18. The
  // top line in row 0 is outside these rows, and the ranges used below avoid the separator at x =
  // 100.
  auto tinta = [&](int x0, int x1) {
    int n = 0;
    for (int y = 5; y < 19; ++y)
      for (int x = x0; x < x1; ++x) n += p.pixelColor(x, y) != QColor(Qt::white);
    return n;
  };
  EXPECT_GT(tinta(20, 95), 0) << "the cell at (20, 5)";
  // The strips just before both texts must be blank, which pins their left ends at 20 and 120
  // without depending on the font's exact shapes.
  EXPECT_EQ(tinta(2, 19), 0);
  EXPECT_GT(tinta(120, 300), 0) << "the text at (120, 5)";
  EXPECT_EQ(tinta(102, 119), 0);
}

}  // namespace
}  // namespace vexdra

namespace vexdra {
namespace {

// Every item of the menu bar as its number, popups included.
void recogeItems(const std::vector<plat::ElementoMenu>& elementos, std::vector<int>& items) {
  for (const plat::ElementoMenu& e : elementos) {
    // An element of another kind adds no number, but its children are still visited. Numbers are
    // appended in menu order, and what the vector already held is kept.
    if (e.tipo == plat::ElementoMenu::Tipo::Item) items.push_back(e.id);
    recogeItems(e.hijos, items);
  }
}

TEST_F(TRNWindowTest, WithTheMenuHelpFlagSetEveryItemButTwoAsksForItsOwnTopicAndDoesNothingElse) {
  TRNWindow& w = nueva();
  pon(w, 3, 3);
  selecciona(w, {3, 3}, {3, 3});
  // With a selection and a filled clipboard, a command that ran by mistake would leave a visible
  // trace.
  m->ejecutaComando(CM_COPIAR);  // "&Pegar" and the block commands enabled
  std::vector<int> items;
  recogeItems(tablaMenuVexdra(), items);
  for (int id : items) {
    // Empties the record of requests, so the counts below belong to this item alone.
    olvida();
    // Set again for each item, because a help request puts the flag back to 0.
    m->compartido().tfF1Pressed = 1;
    m->ejecutaComando(id);
    if (id == CM_MOSTRAR || id == CM_ACERCA) {
      EXPECT_TRUE(guion.ayudas.empty()) << id << " runs, as it has no help";
      // These two run without using up the flag, so the test clears it.
      m->compartido().tfF1Pressed = 0;
      continue;
    }
    ASSERT_EQ(guion.ayudas.size(), 1u) << id;
    // The topic number is the item's own command number.
    EXPECT_EQ(guion.ayudas[0], (plat::PedidoAyuda{kAyudaVexdra, plat::TipoAyuda::Contexto,
                                                  static_cast<std::uint32_t>(id)}));
    EXPECT_EQ(m->compartido().tfF1Pressed, 0) << id;
    EXPECT_TRUE(guion.cajas.empty() && guion.archivos.empty() && guion.dialogos.empty()) << id;
  }
  EXPECT_EQ(m->hijasMDI().size(), 1u) << "nothing opened or closed";
  EXPECT_EQ(w.editor().RedNeuronal->numNeuronas(), 1) << "nothing cut";
  EXPECT_EQ(w.editor().Comando, CM_SEL_BLOQUE) << "no mode chosen";
}

}  // namespace
}  // namespace vexdra
