// The simulator window's logic: start state, loading, menus, mouse actions, help.
#include "tests/simulator/VentanaKelto.h"

using namespace kelto;

namespace {

// Builds its window by hand to watch the start itself. SetupWindow opens the about box, so the
// answer to that dialog must be queued before it is called.
TEST(TKeltoWindowInicio, StartsEmptyWithTheAboutBoxAndTheMenu) {
  plat::aseguraAplicacionPrueba();
  plat::InteraccionGuionada guion;
  guion.respondeDialogo(plat::RespuestaDialogo());
  TKeltoWindow w(nullptr, kTituloKelto);
  w.SetupWindow();
  ASSERT_EQ(guion.dialogos.size(), 1u);
  EXPECT_EQ(guion.dialogos[0].numero, 24402);
  EXPECT_EQ(w.simulacion().HayRed, 0);
  EXPECT_EQ(w.simulacion().Escala, 2);
  EXPECT_EQ(w.simulacion().MostrarConex, 1);
  // Until a network is loaded, the file name field holds the window title.
  EXPECT_EQ(w.simulacion().NombreArchivo, kTituloKelto);
  // The scroll unit is one cell: 100 / 2 = 50 pixels at the starting zoom.
  EXPECT_EQ(w.scroller().XUnit, 50);
  plat::Menu& m = *w.GetMenu();
  // Commands that need a network start disabled, while loading, zoom, view and help work without
  // one.
  for (int id : {CM_PROPAGAR, CM_GENERAR, CM_PROPAGAR_PATRONES}) EXPECT_FALSE(m.habilitado(id)) << id;
  for (int id : {CM_CARGAR_RED, CM_TERMINAR, CM_ACERCAR, CM_ALEJAR, CM_MOSTRAR_CONEXIONES,
                 CM_CONTENIDO, CM_ACERCA})
    EXPECT_TRUE(m.habilitado(id)) << id;
  EXPECT_TRUE(m.marcado(CM_MOSTRAR_CONEXIONES));
  EXPECT_EQ(m.texto(CM_GENERAR), "&Generar programa en C++");
  EXPECT_EQ(m.texto(CM_PROPAGAR), "&Propagar");
  // The scroll range is the grid size, 30 cells each way.
  EXPECT_TRUE(w.scroller().XRange == 30 && w.scroller().YRange == 30);
}

using TKeltoWindowTest = VentanaKelto;

// The answer chooses both the class of the network and the pattern command's state. The second
// round loads over the network of the first, so it also proves that the menu is set anew and does
// not keep the earlier answer.
TEST_F(TKeltoWindowTest, AsksHowToSimulateAndSetsTheMenuFromTheAnswer) {
  struct Caso {
    int respuesta;
    int feedForw;
  };
  for (Caso caso : {Caso{plat::IdSi, 1}, Caso{plat::IdNo, 0}}) {
    // Forgets the previous round, so the sizes below count one file dialog and one question.
    olvida();
    carga(ejemplo("xor.RED"), caso.respuesta);
    ASSERT_EQ(guion.archivos.size(), 1u);
    EXPECT_EQ(guion.archivos[0].titulo, "Cargar Red");
    EXPECT_EQ(guion.archivos[0].rutaInicial, "*.RED");
    ASSERT_EQ(guion.cajas.size(), 1u);
    EXPECT_EQ(guion.cajas[0].texto, "Simular como red FeedForward?");
    EXPECT_EQ(guion.cajas[0].titulo, "Tipo de simulacion...");
    EXPECT_EQ(guion.cajas[0].botones, plat::Botones::SiNo);
    EXPECT_EQ(guion.cajas[0].icono, plat::Icono::Ninguno);
    EXPECT_EQ(w->simulacion().HayRed, 1);
    EXPECT_EQ(w->simulacion().FeedForw, caso.feedForw);
    EXPECT_EQ(w->simulacion().NombreArchivo, ejemplo("xor.RED"));
    EXPECT_TRUE(habilitado(CM_PROPAGAR));
    EXPECT_TRUE(habilitado(CM_GENERAR));
    EXPECT_EQ(habilitado(CM_PROPAGAR_PATRONES), caso.feedForw == 1);
    // Two booleans that must differ: for mode 1 the right side is false, so the cast must succeed;
    // for mode 0 it is true, so the cast must give null.
    EXPECT_NE(dynamic_cast<RedNeuSimBP*>(w->simulacion().RedNeuronal.get()) != nullptr, caso.feedForw == 0);
    EXPECT_TRUE(w->repintePendiente());
  }
}

// The file is read and checked before anything changes: a refused file leaves
// the network on screen, its name, its mode and the menu as they were.
TEST_F(TKeltoWindowTest, RefusedLoadsKeepTheLoadedNetwork) {
  struct Caso {
    std::string ruta;
    int respuesta;
    const char* mensaje;
  };
  // The first file is a sound network that fails only as feed-forward, the second exists but can't
  // be read as a network, and the third is a path that was never created. The last two share one
  // message.
  const Caso casos[] = {
      {ejemplo("recurrente.RED"), plat::IdSi, "La red cargada no es FeedForward..!"},
      {carpeta.escribe("basura.RED", "ZE_Lormi\r\n  3   9\r\n1 0 0\r\n"), plat::IdNo,
       "Archivo de Red Neuronal erroneo o inexistente..!"},
      {carpeta.ruta("falta.RED"), plat::IdNo, "Archivo de Red Neuronal erroneo o inexistente..!"},
  };
  carga(ejemplo("xor.RED"));
  for (const auto& caso : casos) {
    // The address is kept to show that the very same object survives, not an equal network loaded
    // again.
    const RedNeuSim* cargada = w->simulacion().RedNeuronal.get();
    olvida();
    carga(caso.ruta, caso.respuesta);
    // The question comes before the file is read, so a refused load shows two boxes and the error
    // is the second.
    ASSERT_EQ(guion.cajas.size(), 2u) << caso.ruta;
    EXPECT_EQ(guion.cajas[1].texto, caso.mensaje);
    EXPECT_EQ(guion.cajas[1].titulo, "Error...");
    EXPECT_EQ(guion.cajas[1].icono, plat::Icono::Exclamacion);
    EXPECT_TRUE(guion.cajas[1].conDueno);
    EXPECT_EQ(w->simulacion().HayRed, 1);
    EXPECT_EQ(w->simulacion().RedNeuronal.get(), cargada);
    EXPECT_EQ(w->simulacion().FeedForw, 1) << "the answer for the refused file is not kept";
    EXPECT_EQ(w->simulacion().NombreArchivo, ejemplo("xor.RED"));
    EXPECT_TRUE(habilitado(CM_PROPAGAR));
    EXPECT_TRUE(habilitado(CM_GENERAR));
    EXPECT_TRUE(habilitado(CM_PROPAGAR_PATRONES));
    // The old network's input cell still reaches its neuron.
    w->simulacion().RedNeuronal->cambiaSalida(1, 0.0f);
    w->WMLButtonDown(centro(2, 3));
    EXPECT_EQ(salida(1), 0.9f);
    // A step and a repaint use the kept network in full, and leave no pending repaint for the next
    // case.
    w->propagar();
    w->UpdateWindow();
  }
}

TEST_F(TKeltoWindowTest, RefusedFirstLoadLeavesNoNetwork) {
  carga(carpeta.ruta("falta.RED"), plat::IdSi);
  ASSERT_EQ(guion.cajas.size(), 2u);
  EXPECT_EQ(guion.cajas[1].texto, "Archivo de Red Neuronal erroneo o inexistente..!");
  EXPECT_EQ(w->simulacion().HayRed, 0);
  // The pointer and HayRed must agree: with no network, one is null and the other 0.
  EXPECT_EQ(w->simulacion().RedNeuronal, nullptr);
  EXPECT_FALSE(habilitado(CM_PROPAGAR));
  EXPECT_FALSE(habilitado(CM_GENERAR));
  EXPECT_FALSE(habilitado(CM_PROPAGAR_PATRONES));
  // Clicks, a step and a repaint must cope with the null network; reaching the end of the test is
  // the check.
  w->WMLButtonDown(centro(2, 3));
  w->propagar();
  w->UpdateWindow();
}

TEST_F(TKeltoWindowTest, LoadsRecurrentNetworksAsGeneralOnesAndCancelDoesNothing) {
  carga(ejemplo("recurrente.RED"), plat::IdNo);
  EXPECT_EQ(w->simulacion().HayRed, 1);
  EXPECT_FALSE(habilitado(CM_PROPAGAR_PATRONES));
  olvida();
  // A cancelled file dialog must stop the command before the question, so no box answer is queued.
  guion.respondeArchivo(std::nullopt);
  w->ejecutaComando(CM_CARGAR_RED);
  EXPECT_TRUE(guion.cajas.empty()) << "no question after a cancelled dialog";
  EXPECT_EQ(w->simulacion().HayRed, 1);
}

TEST_F(TKeltoWindowTest, ANewNetworkClearsTheCellsOfTheOldOne) {
  carga(ejemplo("codificador.RED"));
  // Contenido is indexed by column, then row, and holds the identifier of the neuron in the cell,
  // or 0 for an empty one.
  ASSERT_EQ(w->simulacion().Pantalla->Contenido[10][11], 10);
  carga(ejemplo("xor.RED"));
  EXPECT_EQ(w->simulacion().Pantalla->Contenido[10][11], 0);
  EXPECT_EQ(w->simulacion().Pantalla->Contenido[10][5], 5);
  // The new network has no neuron in this cell. Had the old identifier 10 stayed there, these
  // clicks would look for a neuron that the five-neuron network lacks.
  w->WMLButtonDown(centro(10, 11));
  w->WMRButtonDown(centro(10, 11));
  EXPECT_TRUE(guion.dialogos.empty());
}

TEST_F(TKeltoWindowTest, ANewNetworkShowsFromItsTopLeftCornerARefusedOneKeepsTheView) {
  carga(ejemplo("codificador.RED"));
  // Column and row differ, so a mix-up of the two axes would show.
  w->ScrollTo(5, 7);
  ASSERT_EQ(w->scroller().YPos, 7);
  // The refused load comes first, while the view is still scrolled; the accepted one after it must
  // bring both positions back to 0.
  carga(carpeta.ruta("falta.RED"));
  EXPECT_EQ(w->scroller().XPos, 5) << "the network on screen did not change";
  EXPECT_EQ(w->scroller().YPos, 7);
  carga(ejemplo("recurrente.RED"), plat::IdNo);
  EXPECT_EQ(w->scroller().XPos, 0);
  EXPECT_EQ(w->scroller().YPos, 0);
}

TEST_F(TKeltoWindowTest, LeftClicksToggleBetweenLowAndHigh) {
  carga(ejemplo("xor.RED"));
  // Paints away the repaint requested by the load, so the one pending at the end comes from the
  // clicks.
  w->UpdateWindow();
  // 0.5 itself counts as high, so the first click gives 0.1. The next ones go to 0.9 and back to
  // 0.1.
  w->simulacion().RedNeuronal->cambiaSalida(1, 0.5f);
  const float esperado[] = {0.1f, 0.9f, 0.1f};
  for (float valor : esperado) {
    w->WMLButtonDown(centro(2, 3));
    EXPECT_EQ(salida(1), valor);
  }
  EXPECT_TRUE(w->repintePendiente()) << "the cell is redrawn";
  // Hidden and output neurons toggle too.
  w->WMLButtonDown(centro(10, 5));
  // This neuron was still at 0, which counts as low.
  EXPECT_EQ(salida(5), 0.9f);
}

// The dialog opens with seven decimals, but eight characters of the text are read back. Accepting
// 0.12345678 unchanged therefore shows "0.1234568", reads "0.123456" and alters the output
// slightly.
TEST_F(TKeltoWindowTest, RightClickEditsTheOutputFromItsFirstEightCharacters) {
  carga(ejemplo("xor.RED"));
  struct Caso {
    // Output of the neuron before the right click.
    float antes;
    std::optional<std::string> escrito;  // none: accepted unchanged
    int boton;
    // Text the field must hold when the dialog opens, before anything is typed.
    const char* alAbrir;
    float despues;
  };
  // "  -1.5e1" is exactly eight characters with its two blanks, so its exponent is still read and
  // gives -15. Text that is no number gives 0, and cancelling keeps the old output whatever was
  // typed. 3e38 still fits a float, whose limit is about 3.4e38.
  const Caso casos[] = {
      {0.12345678f, std::nullopt, plat::IdOk, "0.1234568", 0.123456f},
      {0.9f, std::nullopt, plat::IdOk, "0.9000000", 0.9f},
      {0.25f, std::string("0.75"), plat::IdOk, "0.2500000", 0.75f},
      {0.25f, std::string("  -1.5e1"), plat::IdOk, "0.2500000", -15.0f},
      {0.25f, std::string("abc"), plat::IdOk, "0.2500000", 0.0f},
      // Beyond float range reads as no number, as "inf" does: never an infinity.
      {0.25f, std::string("1e39"), plat::IdOk, "0.2500000", 0.0f},
      {0.25f, std::string("-1e39"), plat::IdOk, "0.2500000", 0.0f},
      {0.25f, std::string("3e38"), plat::IdOk, "0.2500000", 3e38f},
      {0.25f, std::string("0.75"), plat::IdCancelar, "0.2500000", 0.25f},
  };
  for (const auto& caso : casos) {
    guion.dialogos.clear();
    w->simulacion().RedNeuronal->cambiaSalida(1, caso.antes);
    plat::RespuestaDialogo respuesta(caso.boton);
    // Without typed text the dialog returns what it opened with, which is the case of pressing OK
    // at once.
    if (caso.escrito) respuesta.conTexto(ID_VALOR, *caso.escrito);
    guion.respondeDialogo(respuesta);
    // Clears pending repaints before the click, so the last check sees only what the dialog
    // caused. Unlike a left click, a right click asks for none.
    w->UpdateWindow();
    w->WMRButtonDown(centro(2, 3));
    ASSERT_EQ(guion.dialogos.size(), 1u);
    EXPECT_EQ(guion.dialogos[0].numero, DLG_VALOR);
    EXPECT_EQ(guion.dialogos[0].titulo, "Salida de la neurona....");
    EXPECT_EQ(guion.dialogos[0].textosAlAbrir[ID_VALOR], caso.alAbrir);
    EXPECT_EQ(salida(1), caso.despues);
    EXPECT_FALSE(w->repintePendiente()) << "the window is not redrawn";
  }
}

TEST_F(TKeltoWindowTest, ClicksOutsideNeuronsDoNothing) {
  w->WMLButtonDown(centro(2, 3));  // no network yet
  w->WMRButtonDown(centro(2, 3));
  carga(ejemplo("xor.RED"));
  w->UpdateWindow();
  // Two cells inside the grid without a neuron, then two points past its edge: at 50 pixels a
  // cell, 1500 falls on index 30, one beyond the last, 29.
  for (plat::Punto p : {centro(0, 0), centro(29, 29), plat::Punto{1500, 10}, plat::Punto{10, 1500}}) {
    w->WMLButtonDown(p);
    w->WMRButtonDown(p);
  }
  w->ScrollTo(22, 22);
  // Scrolling may ask for a repaint; it is done here so the check below is about the click alone.
  w->UpdateWindow();
  // From position 22, x gives 22 + 790 / 50 = 37 and y gives 22 + 590 / 50 = 33, both outside the
  // grid and so not valid indexes into its cells.
  w->WMLButtonDown(plat::Punto{790, 590});  // beyond cell 29 of the scrolled view
  EXPECT_TRUE(guion.dialogos.empty());
  EXPECT_FALSE(w->repintePendiente());
  // No click may have toggled a neuron: all five outputs are still at their starting 0.
  for (std::uint16_t id = 1; id <= 5; ++id) EXPECT_EQ(salida(id), 0.0f);
}

TEST_F(TKeltoWindowTest, ClickOnAScrolledViewReachesTheCellUnderThePointer) {
  carga(red("celda.RED", registros({neurona(1, NeuEntrada, 0, 0, 4, 1)}, {})));
  w->ScrollTo(2, 0);
  ASSERT_EQ(w->scroller().XPos, 2);
  // Window pixels become a cell by dividing by 50 and adding the scroll position: x is 120 / 50 +
  // 2 = 4 and y is 60 / 50 + 0 = 1.
  w->WMLButtonDown(plat::Punto{120, 60});
  EXPECT_EQ(salida(1), 0.9f);
  // The way back subtracts the scroll position: (4 - 2) * 50 = 100 on the left and 1 * 50 = 50 at
  // the top.
  EXPECT_EQ(w->RectInvClient(PosGrilla{4, 1}, PosGrilla{4, 1}), (plat::Rect{100, 50, 150, 100}));

  // Screen coordinates first lose the window's origin: 420 - 300 = 120 and 260 - 200 = 60, the
  // same point as the click above.
  w->ponOrigenPantalla(plat::Punto{300, 200});
  guion.ponCursor(plat::Punto{420, 260});
  PosGrilla celda;
  w->ScreenToGrilla(celda);
  EXPECT_EQ(celda.X, 4);
  EXPECT_EQ(celda.Y, 1);
}

// In a general network each step works from the outputs of the step before, so a change at an
// input needs two steps to pass through the hidden neurons to the output.
TEST_F(TKeltoWindowTest, PropagarTakesOneStepOfAGeneralNetwork) {
  carga(ejemplo("xor_entrenada.RED"), plat::IdNo);
  w->WMLButtonDown(centro(2, 3));  // input 1 to 0.9
  // Kept before the step, to show that the output neuron began at 0.
  const float salida5 = salida(5);
  w->UpdateWindow();
  w->ejecutaComando(CM_PROPAGAR);
  EXPECT_TRUE(w->repintePendiente());
  EXPECT_EQ(salida(1), 0.9f);
  EXPECT_NE(salida(3), 0.0f);
  const float trasUnPaso = salida(5);
  // The hidden neurons were still at 0 when this step began, so their weights added nothing and
  // the input has no effect here yet.
  EXPECT_EQ(trasUnPaso, funcSigmoide(-30.0f)) << "from the hidden outputs of the step before";
  EXPECT_EQ(salida5, 0.0f);
  w->ejecutaComando(CM_PROPAGAR);
  EXPECT_NE(salida(5), trasUnPaso) << "the input reaches the output on the second step";
}

// The rows run in order from the starting zoom of 2, each continuing from the one before. A larger
// Escala means smaller cells.
TEST_F(TKeltoWindowTest, ZoomStopsAtOneAndFive) {
  struct Paso {
    int comando;
    int escala;
    bool acercar;
    bool alejar;
  };
  // At each limit the same command is sent again: the zoom must stay at 5 or 1 even when the
  // command arrives while its menu item is disabled.
  const Paso pasos[] = {
      {CM_ALEJAR, 3, true, true},   {CM_ALEJAR, 4, true, true}, {CM_ALEJAR, 5, true, false},
      {CM_ALEJAR, 5, true, false},  {CM_ACERCAR, 4, true, true}, {CM_ACERCAR, 3, true, true},
      {CM_ACERCAR, 2, true, true},  {CM_ACERCAR, 1, false, true}, {CM_ACERCAR, 1, false, true},
      {CM_ALEJAR, 2, true, true},
  };
  for (const auto& paso : pasos) {
    w->ejecutaComando(paso.comando);
    EXPECT_EQ(w->simulacion().Escala, paso.escala);
    // Whole-number division: at zoom 3 the unit is 33 pixels, not 33.3.
    EXPECT_EQ(w->scroller().XUnit, 100 / paso.escala);
    EXPECT_EQ(w->scroller().YUnit, 100 / paso.escala);
    // Only the command that would pass the limit is disabled: zooming in at 1, zooming out at 5.
    EXPECT_EQ(habilitado(CM_ACERCAR), paso.acercar) << paso.escala;
    EXPECT_EQ(habilitado(CM_ALEJAR), paso.alejar) << paso.escala;
  }
}

TEST_F(TKeltoWindowTest, MostrarConexionesTogglesItsCheckMark) {
  // Connections start shown, so the first command hides them and the second restores the mark.
  w->ejecutaComando(CM_MOSTRAR_CONEXIONES);
  EXPECT_EQ(w->simulacion().MostrarConex, 0);
  EXPECT_FALSE(w->GetMenu()->marcado(CM_MOSTRAR_CONEXIONES));
  w->ejecutaComando(CM_MOSTRAR_CONEXIONES);
  EXPECT_TRUE(w->GetMenu()->marcado(CM_MOSTRAR_CONEXIONES));
}

TEST_F(TKeltoWindowTest, F1OnAMenuItemOpensItsHelpInsteadOfRunningIt) {
  carga(ejemplo("xor.RED"));
  // F1 counts as held down from here until it is released below.
  guion.ponTecla(plat::Tecla::F1, true);
  for (int id : {CM_CARGAR_RED, CM_TERMINAR, CM_GENERAR, CM_PROPAGAR_PATRONES, CM_ACERCAR,
                 CM_ALEJAR, CM_PROPAGAR}) {
    olvida();
    // The item must be highlighted before the menu's idle message arrives, since that message
    // opens the help for the highlighted item. Its command number is used as the help context.
    w->resaltaItem(id);
    w->WMEnterIdle(true);
    ASSERT_EQ(guion.ayudas.size(), 1u) << id;
    EXPECT_EQ(guion.ayudas[0], (plat::PedidoAyuda{"Korpesa.HLP", plat::TipoAyuda::Contexto,
                                                  static_cast<std::uint32_t>(id)}));
    // The request is used up by opening the help; left set, it could act again on a later item.
    EXPECT_EQ(w->tfF1Pressed, 0);
    EXPECT_TRUE(guion.archivos.empty());
  }
  // The list included the closing and both zoom commands, so an open window at zoom 2 shows that
  // none of them ran.
  EXPECT_FALSE(w->destruida());
  EXPECT_EQ(w->simulacion().Escala, 2);
  // The flag is set by hand because idle time with false, from a dialog instead of a menu, must
  // drop the request without opening help.
  w->tfF1Pressed = 1;
  w->WMEnterIdle(false);
  EXPECT_EQ(w->tfF1Pressed, 0) << "a dialog's idle time clears the request";
  // F1 is released first, so the commands below run normally.
  guion.ponTecla(plat::Tecla::F1, false);
  olvida();
  w->ejecutaComando(CM_CONTENIDO);
  ASSERT_EQ(guion.ayudas.size(), 1u);
  EXPECT_EQ(guion.ayudas[0], (plat::PedidoAyuda{"Korpesa.HLP", plat::TipoAyuda::Contenido, 0}));
  w->ejecutaComando(CM_ACERCA);
  ASSERT_EQ(guion.dialogos.size(), 1u);
  // The same dialog number as the box shown at start.
  EXPECT_EQ(guion.dialogos[0].numero, 24402);
}

TEST_F(TKeltoWindowTest, TerminarClosesWithoutAQuestion) {
  carga(ejemplo("xor.RED"));
  // Forgets the question asked by the load, so an empty list below means that closing asked
  // nothing.
  olvida();
  w->ejecutaComando(CM_TERMINAR);
  EXPECT_TRUE(w->destruida());
  EXPECT_TRUE(guion.cajas.empty());
}

}  // namespace
