// Menus, plug-in binding, loading and the flag rules of the trainer's commands.
#include <filesystem>
#include <functional>

#include "tests/trainer/VentanaPrueba.h"

using namespace murvo;

using plat::IdCancelar;
using plat::IdNo;
using plat::IdOk;
using plat::IdSi;

namespace {

using MurvorenaComandos = VentanaPrueba;

// Collects the ids the menu reports as enabled, in the fixed order of the list below and not in
// menu order, so a caller can compare the result with an exact vector. A command absent from the
// list goes unseen: CM_PARAR, for one, has to be checked by itself.
std::vector<int> itemsHabilitados(const plat::Menu& m) {
  std::vector<int> r;
  for (int id : {CM_CARGAR_RED, CM_GUARDAR_RED, CM_GUARDAR_COMO, CM_INICIALIZA,
                 CM_CARGAR_PATRONES, CM_TERMINAR, CM_LIMITES, CM_ALGORITMO, CM_PARAMETROS,
                 CM_GENERALIZA, CM_ENTRENAR, CM_CONTENIDO, CM_ACERCA}) {
    if (m.habilitado(id)) r.push_back(id);
  }
  return r;
}

}  // namespace

TEST_F(MurvorenaComandos, StartValuesTimerAndAboutBox) {
  EXPECT_EQ(w->titulo(), "ZE-LormiEntrenador");
  // One space, not an empty string, marks a name with nothing loaded; the failure tests expect the
  // same marker, so a comparison with "" would not match.
  EXPECT_EQ(w->estado().NombreArchivo, " ");
  EXPECT_EQ(w->estado().NombreAlgoritmo, " ");
  EXPECT_EQ(w->estado().Nuevo, 1);
  EXPECT_EQ(w->estado().IteraMax, 100);
  EXPECT_FLOAT_EQ(w->estado().ErrorMax, 0.1f);
  EXPECT_EQ(guion.temporizadores, (std::vector<int>{0}));
  // A second window lets SetupWindow run with a dialog answer already queued. The answer has to be
  // in the script before the call, because the dialog opens inside it.
  MurvorenaWindow otra(nullptr, kTituloMurvo);
  guion.respondeDialogo(plat::RespuestaDialogo());
  otra.SetupWindow();
  ASSERT_EQ(guion.dialogos.size(), 1u);
  EXPECT_EQ(guion.dialogos[0].numero, 25003);
}

TEST_F(MurvorenaComandos, MenuEnablingFollowsTheFlags) {
  // Vector equality also compares order, so these ids must stand in the order of the list in
  // itemsHabilitados.
  const std::vector<int> siempre{CM_TERMINAR, CM_LIMITES, CM_ALGORITMO, CM_CONTENIDO, CM_ACERCA};
  EXPECT_EQ(itemsHabilitados(*w->GetMenu()), siempre);
  eligeAlgoritmo();
  EXPECT_TRUE(w->GetMenu()->habilitado(CM_CARGAR_RED));
  EXPECT_FALSE(w->GetMenu()->habilitado(CM_GUARDAR_RED));
  cargaRed();
  for (int id : {CM_GUARDAR_RED, CM_GUARDAR_COMO, CM_INICIALIZA, CM_CARGAR_PATRONES, CM_PARAMETROS})
    EXPECT_TRUE(w->GetMenu()->habilitado(id)) << id;
  // A network alone is not enough to train; the command waits for the training patterns loaded
  // next.
  EXPECT_FALSE(w->GetMenu()->habilitado(CM_ENTRENAR));
  cargaPatrones();
  EXPECT_TRUE(w->GetMenu()->habilitado(CM_ENTRENAR));
  EXPECT_TRUE(w->GetMenu()->habilitado(CM_GENERALIZA));
  EXPECT_FALSE(w->GetMenu()->marcado(CM_GENERALIZA));
  cargaGenera();
  EXPECT_TRUE(w->GetMenu()->marcado(CM_GENERALIZA));
  w->ejecutaComando(CM_GENERALIZA);  // toggles off without a dialog
  EXPECT_FALSE(w->GetMenu()->marcado(CM_GENERALIZA));
  EXPECT_EQ(w->estado().NombreGenera, " ");
}

TEST_F(MurvorenaComandos, TheLibraryDialogLooksForSharedLibrariesInThePlugInsFolder) {
  eligeAlgoritmo();
  // ASSERT and not EXPECT: with no dialog recorded, the test ends here instead of indexing an
  // empty vector below.
  ASSERT_EQ(guion.archivos.size(), 1u);
  EXPECT_EQ(guion.archivos[0].titulo, "Libreria Algoritmo de Entrenamiento");
  EXPECT_EQ(guion.archivos[0].rutaInicial, "*.so");
  // The folder of its own where the build puts the plug-ins, beside the program.
  EXPECT_EQ(guion.archivos[0].carpeta, RN_ALGORITMOS_DIR);
  EXPECT_EQ(w->estado().NombreAlgoritmo, kPluginFalso);
  EXPECT_EQ(w->estado().HayAlgoritmo, 1);
}

// The steps share one window and must run in this order, since each expected folder was left by an
// earlier step. Training and generalization patterns share one remembered folder: after
// /redes/p/xor.PAT the generalization dialog opens in /redes/p, and after /redes/g/gen.PAT the
// training dialog opens in /redes/g. Loading and saving a network share another, and plug-ins keep
// their own.
TEST_F(MurvorenaComandos, EachKindOfFileDialogOpensWhereAFileOfItsKindWasLastTaken) {
  const std::string trabajo = std::filesystem::current_path().string();
  const std::string guardada = rutaTemporal("carpetas.RED");
  const std::string carpetaGuardada = std::filesystem::path(guardada).parent_path().string();
  struct Paso {
    const char* que;
    std::function<void()> abre;
    std::string carpeta;  // where its dialog opened
  };
  // The lambdas capture locals by reference, which holds because the vector is used only within
  // this test.
  std::vector<Paso> pasos{
      {"plug-in", [&] { eligeAlgoritmo(); }, RN_ALGORITMOS_DIR},
      // Not where the plug-in came from: each kind starts in the working folder.
      {"network", [&] { cargaRed("/redes/a/xor.RED"); }, trabajo},
      {"patterns", [&] { cargaPatrones("/redes/p/xor.PAT"); }, trabajo},
      {"generalization", [&] { cargaGenera("/redes/g/gen.PAT"); }, "/redes/p"},
      {"patterns again", [&] { cargaPatrones("/redes/p/xor.PAT"); }, "/redes/g"},
      {"save as", [&] {
         guion.respondeArchivo(guardada);
         guion.respondeCaja(IdSi);
         w->ejecutaComando(CM_GUARDAR_COMO);
       }, "/redes/a"},
      {"network again", [&] { cargaRed("/redes/b/otra.RED"); }, carpetaGuardada},
      {"plug-in again", [&] { eligeAlgoritmo(); },
       std::filesystem::path(kPluginFalso).parent_path().string()},
  };
  for (const Paso& p : pasos) {
    // Forgets the earlier steps' dialogs, so that the count of one and index 0 below belong to
    // this step.
    guion.archivos.clear();
    p.abre();
    ASSERT_EQ(guion.archivos.size(), 1u) << p.que;
    EXPECT_EQ(guion.archivos[0].carpeta, p.carpeta) << p.que;
  }
}

// Each refusal starts from the fullest state, with all files loaded and a trained network, so that
// each value checked afterwards had something to lose. The two cases differ in the reason: a
// library that loads but is incomplete, and a path that cannot be loaded.
TEST_F(MurvorenaComandos, ARefusedLibraryIsReportedAndForgetsEverything) {
  struct Caso {
    std::string ruta;
    std::string texto;
  };
  for (const Caso& c : {Caso{kPluginIncompleto, "Formato de la libreria erroneo..!!"},
                        Caso{"/no/existe/libNada.so", "No se pudo cargar la libreria..!!"}}) {
    // Rebuilt on each pass, because the refusal in the previous one cleared everything.
    preparado();
    cargaGenera();
    entrena();
    guion.cajas.clear();
    // Training set Modif, so choosing a library first asks about saving. That question is box 0
    // and the refusal is box 1, which is why two boxes are expected.
    guion.respondeCaja(IdNo);  // the trained network is not saved
    eligeAlgoritmo(c.ruta);
    ASSERT_EQ(guion.cajas.size(), 2u) << c.ruta;
    EXPECT_EQ(guion.cajas[1].texto, c.texto);
    EXPECT_EQ(guion.cajas[1].titulo, "Error...!!");
    EXPECT_EQ(guion.cajas[1].icono, plat::Icono::Exclamacion);
    EXPECT_FALSE(guion.cajas[1].conDueno);
    EXPECT_EQ(w->estado().HayAlgoritmo, 0);
    EXPECT_EQ(w->estado().NombreAlgoritmo, " ");
    EXPECT_EQ(w->estado().HayRed + w->estado().HayPatron + w->estado().HayGenera, 0);
    // Three names of one space each join into three spaces.
    EXPECT_EQ(w->estado().NombreArchivo + w->estado().NombrePatrones + w->estado().NombreGenera, "   ");
    EXPECT_EQ(w->estado().error1 + w->estado().error2 + w->estado().error3, 0.0f);
    // One position, index 5, is sampled from each of the three graph arrays.
    EXPECT_EQ(w->estado().GraficaRMS[5] + w->estado().GraficaMAX[5] + w->estado().GraficaGenera[5], 0.0f);
    EXPECT_EQ(w->estado().Modif, 0);
    EXPECT_FALSE(w->GetMenu()->habilitado(CM_CARGAR_RED));
  }
}

TEST_F(MurvorenaComandos, LoadingANetworkAsksAboutWeightsAndDropsBothPatternSets) {
  preparado();
  cargaGenera();
  entrena();
  // Read before the load, to show that the old error stays on display although the network behind
  // it is replaced.
  const float error1 = w->estado().error1;
  guion.cajas.clear();
  // Must be queued before cargaRed: the question about saving comes first, and the one about the
  // weights second.
  guion.respondeCaja(IdNo);  // the trained network is not saved
  cargaRed("/redes/otra.RED", IdSi);
  ASSERT_EQ(guion.cajas.size(), 2u);
  EXPECT_EQ(guion.cajas[1].texto, "Inicializar pesos?");
  EXPECT_EQ(guion.cajas[1].titulo, "Cargar Red");
  EXPECT_EQ(guion.cajas[1].botones, plat::Botones::SiNo);
  EXPECT_EQ(falso.cuenta("inicializaPeso"), 1);
  // The weights are set as the last call to the plug-in, once the network itself has been loaded.
  EXPECT_EQ(falso->llamadas.back(), "inicializaPeso");
  EXPECT_EQ(w->estado().NombreArchivo, "/redes/otra.RED");
  EXPECT_EQ(w->estado().HayPatron + w->estado().HayGenera + w->estado().Modif + w->estado().Nuevo, 0);
  EXPECT_EQ(w->estado().NombrePatrones, " ");
  EXPECT_FLOAT_EQ(w->estado().error3, 0.0f);
  EXPECT_FLOAT_EQ(w->estado().error1, error1);  // kept on display
  EXPECT_EQ(w->estado().iterar, 100);
  // The graph starts afresh even though error1 keeps its old value.
  EXPECT_FLOAT_EQ(w->estado().GraficaRMS[1], 0.0f);
}

// The code returned by the fake plug-in selects the message. A code without a text, such as 9,
// still counts as a failure: no network is left, but no box appears. The box counts also show that
// a failed load does not go on to ask about the weights.
TEST_F(MurvorenaComandos, NetworkLoadFailuresAndTheirMessages) {
  struct Caso {
    std::uint16_t codigo;
    const char* texto;  // null: no message
  };
  eligeAlgoritmo();
  for (Caso c : {Caso{1, "Memoria insuficiente...!!!"}, Caso{2, "La Red no es Multicapa...!!!"},
                 Caso{3, "Formato de Red no Compatible...!!!"}, Caso{9, nullptr}}) {
    falso->resultadoRed = c.codigo;
    guion.cajas.clear();
    cargaRed();
    EXPECT_EQ(w->estado().HayRed, 0) << c.codigo;
    EXPECT_EQ(w->estado().NombreArchivo, " ");
    if (c.texto == nullptr) {
      EXPECT_TRUE(guion.cajas.empty());
      continue;
    }
    ASSERT_EQ(guion.cajas.size(), 1u) << c.codigo;
    EXPECT_EQ(guion.cajas[0].texto, c.texto);
    EXPECT_EQ(guion.cajas[0].titulo, "Error cargando Red");
    EXPECT_EQ(guion.cajas[0].icono, plat::Icono::Informacion);
    EXPECT_TRUE(guion.cajas[0].conDueno);
  }
}

// Runs the same five codes through both pattern loads. The texts are shared, codes 1 and 2 even
// give the same one, but the icon differs: Informacion for training patterns, Exclamacion for
// generalization.
TEST_F(MurvorenaComandos, PatternLoadFailuresAndTheirMessages) {
  struct Caso {
    std::uint16_t codigo;
    const char* texto;
  };
  eligeAlgoritmo();
  cargaRed();
  for (Caso c : {Caso{1, "Error de sintaxis...!!"}, Caso{2, "Error de sintaxis...!!"},
                 Caso{3, "Archivo de patrones vacio...!!"}, Caso{4, "No hay memoria suficiente...!!"},
                 Caso{5, "Archivo de patrones no \n corresponde a la red...!!"}}) {
    falso->resultadoPat = c.codigo;
    falso->resultadoPatGen = 0;
    guion.cajas.clear();
    cargaPatrones();
    EXPECT_EQ(w->estado().HayPatron, 0) << c.codigo;
    EXPECT_EQ(w->estado().NombrePatrones, " ");
    ASSERT_EQ(guion.cajas.size(), 1u);
    EXPECT_EQ(guion.cajas[0].texto, c.texto);
    EXPECT_EQ(guion.cajas[0].titulo, "Error en Archivo de Patrones");
    EXPECT_EQ(guion.cajas[0].icono, plat::Icono::Informacion);

    // The results are swapped so that the training patterns load and only the generalization set
    // fails. The boxes are cleared after the good load, leaving just the failure to count.
    falso->resultadoPat = 0;
    falso->resultadoPatGen = c.codigo;
    cargaPatrones();
    guion.cajas.clear();
    cargaGenera();
    EXPECT_EQ(w->estado().HayGenera, 0);
    EXPECT_EQ(w->estado().NombreGenera, " ");
    ASSERT_EQ(guion.cajas.size(), 1u);
    EXPECT_EQ(guion.cajas[0].texto, c.texto);
    EXPECT_EQ(guion.cajas[0].icono, plat::Icono::Exclamacion);
  }
  // The last load in the loop is a generalization one, which the plug-in's log shows with a 1
  // before the path.
  EXPECT_EQ(falso->llamadas.back(), "inicializaPat 1 /redes/gen.PAT");
}

TEST_F(MurvorenaComandos, ACancelledPatternDialogOnlyRepaints) {
  preparado();
  cargaGenera();
  guion.respondeArchivo(std::nullopt);
  // Uses up any repaint still pending from the loads, so the one found at the end comes from the
  // cancelled command.
  w->UpdateWindow();
  w->ejecutaComando(CM_CARGAR_PATRONES);
  EXPECT_EQ(w->estado().HayPatron, 1);
  EXPECT_EQ(w->estado().HayGenera, 1);
  EXPECT_TRUE(w->repintePendiente());
}

TEST_F(MurvorenaComandos, LoadingTrainingPatternsAlwaysDropsTheGeneralizationSet) {
  preparado();
  cargaGenera();
  // Code 3 makes the new training load fail, which shows that the generalization set is dropped
  // whatever the outcome.
  falso->resultadoPat = 3;
  cargaPatrones();
  EXPECT_EQ(w->estado().HayGenera, 0);
  EXPECT_EQ(w->estado().NombreGenera, " ");
}

// The two bars trade places: while training, GetMenu holds the one with CM_PARAR and menuGuardado
// the main one; stopping reverses this. Modif is already set when training starts, before the
// first tick.
TEST_F(MurvorenaComandos, TrainingSwapsTheMenuBarsAndStopPutsTheMainOneBack) {
  preparado();
  w->ejecutaComando(CM_ENTRENAR);
  EXPECT_EQ(w->estado().Iterando, 1);
  EXPECT_EQ(w->estado().Modif, 1);
  EXPECT_TRUE(w->GetMenu()->existe(CM_PARAR));
  EXPECT_FALSE(w->GetMenu()->existe(CM_ENTRENAR));
  EXPECT_TRUE(w->menuGuardado()->existe(CM_ENTRENAR));
  tictac(3);
  w->ejecutaComando(CM_PARAR);
  EXPECT_EQ(w->estado().Iterando, 0);
  EXPECT_TRUE(w->GetMenu()->existe(CM_ENTRENAR));
  EXPECT_TRUE(w->menuGuardado()->existe(CM_PARAR));
  // Ticks after the stop must do nothing: three before it and three after it still give three
  // iterations in total.
  tictac(3);
  EXPECT_EQ(falso.cuenta("iteracion"), 3);
}

// The rows are cumulative: each starts from the flags the previous one left, so moving or removing
// a row changes what later ones should expect. The failed network row shows that the old network
// is not kept when its replacement fails: HayRed goes from 1 to 0.
TEST_F(MurvorenaComandos, FlagSummary) {
  // Each row: the command, then the flags it leaves (HayAlgoritmo, HayRed,
  // HayPatron, HayGenera, Nuevo, Modif).
  struct Fila {
    const char* paso;
    std::function<void()> ejecuta;
    std::array<int, 6> flags;
  };
  auto flags = [&] {
    return std::array<int, 6>{w->estado().HayAlgoritmo, w->estado().HayRed, w->estado().HayPatron, w->estado().HayGenera, w->estado().Nuevo, w->estado().Modif};
  };
  std::vector<Fila> filas{
      {"start", [] {}, {0, 0, 0, 0, 1, 0}},
      {"plug-in", [&] { eligeAlgoritmo(); }, {1, 0, 0, 0, 0, 0}},
      {"network", [&] { cargaRed(); }, {1, 1, 0, 0, 0, 0}},
      {"patterns", [&] { cargaPatrones(); }, {1, 1, 1, 0, 0, 0}},
      {"generalization", [&] { cargaGenera(); }, {1, 1, 1, 1, 0, 0}},
      {"train", [&] { entrena(); }, {1, 1, 1, 1, 0, 1}},
      {"save as, answered Yes",
       [&] {
         guion.respondeArchivo(rutaTemporal("flags.RED"));
         guion.respondeCaja(IdSi);
         w->ejecutaComando(CM_GUARDAR_COMO);
       },
       {1, 1, 1, 1, 0, 0}},
      {"train again", [&] { entrena(); }, {1, 1, 1, 1, 0, 1}},
      {"limits, parameters, new weights",
       [&] {
         // Only the limits command needs a dialog answer here. Modif was already 1 from the
         // training above, so this row shows that the three commands clear no flag, not that they
         // set one.
         guion.respondeDialogo(plat::RespuestaDialogo());
         w->ejecutaComando(CM_LIMITES);
         w->ejecutaComando(CM_PARAMETROS);
         w->ejecutaComando(CM_INICIALIZA);
       },
       {1, 1, 1, 1, 0, 1}},
      {"network again", [&] { cargaRed(); }, {1, 1, 0, 0, 0, 0}},
      {"patterns again", [&] { cargaPatrones(); }, {1, 1, 1, 0, 0, 0}},
      {"failed network", [&] { falso->resultadoRed = 3; cargaRed(); }, {1, 0, 0, 0, 0, 0}},
      {"plug-in again", [&] { falso->resultadoRed = 0; eligeAlgoritmo(); cargaRed(); cargaPatrones(); },
       {1, 1, 1, 0, 0, 0}},
      {"refused plug-in", [&] { eligeAlgoritmo(kPluginIncompleto); }, {0, 0, 0, 0, 0, 0}},
  };
  for (const Fila& f : filas) {
    f.ejecuta();
    // EXPECT lets the remaining rows run after a mismatch, and the step's name tells which one
    // failed.
    EXPECT_EQ(flags(), f.flags) << f.paso;
  }
}

TEST_F(MurvorenaComandos, LimitsDialogShowsAndReadsBothLimits) {
  guion.respondeDialogo(
      plat::RespuestaDialogo().conTexto(1902, "0").conTexto(1903, "0.05").conTexto(1904, "25"));
  w->ejecutaComando(CM_LIMITES);
  ASSERT_EQ(guion.dialogos.size(), 1u);
  EXPECT_EQ(guion.dialogos[0].plantilla, "OPCIONES");
  EXPECT_EQ(guion.dialogos[0].titulo, "Límites...");
  // Whole numbers are shown padded to five places and the error with five decimals, so 100 becomes
  // two spaces and "100", and 0.1 becomes "0.10000".
  EXPECT_EQ(guion.dialogos[0].textosAlAbrir.at(1902), "  100");
  EXPECT_EQ(guion.dialogos[0].textosAlAbrir.at(1903), "0.10000");
  EXPECT_EQ(guion.dialogos[0].textosAlAbrir.at(1904), "    0");  // early stopping off
  // Zero is an accepted iteration limit, not an input error.
  EXPECT_EQ(w->estado().IteraMax, 0);
  EXPECT_FLOAT_EQ(w->estado().ErrorMax, 0.05f);
  EXPECT_EQ(w->estado().Paciencia, 25);
  EXPECT_TRUE(w->repintePendiente());
  EXPECT_TRUE(guion.cajas.empty());

  // The typed 500 and 0.5 are valid, so only the Cancel can explain why the earlier 0 and 0.05
  // remain.
  guion.respondeDialogo(plat::RespuestaDialogo(IdCancelar).conTexto(1902, "500").conTexto(1903, "0.5"));
  w->ejecutaComando(CM_LIMITES);
  EXPECT_EQ(w->estado().IteraMax, 0);
  EXPECT_FLOAT_EQ(w->estado().ErrorMax, 0.05f);
}

// Each row has one bad field: 70000 is above 65535, "abc" is no number, "0,05" has a decimal
// comma, and -3 is below zero. A refusal applies none of the fields, not even the valid ones.
TEST_F(MurvorenaComandos, ALimitThatIsNoNumberInItsRangeIsRefusedAndTheDialogStaysOpen) {
  struct Caso {
    const char* iteraciones;
    const char* error;
    const char* texto;
    // The default lets the rows that test the other two fields leave this one out.
    const char* paciencia = "0";
  };
  for (Caso c : {Caso{"70000", "0.05", "Iteraciones Limite debe ser un entero de 0 a 65535...!!"},
                 Caso{"abc", "0.05", "Iteraciones Limite debe ser un entero de 0 a 65535...!!"},
                 Caso{"500", "0,05", "Error Limite debe ser un numero...!!"},
                 Caso{"500", "0.05", "Paciencia debe ser un entero de 0 a 65535...!!", "-3"},
                 Caso{"500", "0.05", "Paciencia debe ser un entero de 0 a 65535...!!", "70000"}}) {
    guion.cajas.clear();
    guion.dialogos.clear();
    guion.respondeDialogo(plat::RespuestaDialogo()
                              .conTexto(1902, c.iteraciones)
                              .conTexto(1903, c.error)
                              .conTexto(1904, c.paciencia));
    w->ejecutaComando(CM_LIMITES);
    // OK left the dialog open: the scripted run then ends it as Cancel.
    ASSERT_EQ(guion.dialogos.size(), 1u);
    EXPECT_EQ(guion.dialogos[0].codigo, IdCancelar) << c.iteraciones << " " << c.error;
    ASSERT_EQ(guion.cajas.size(), 1u);
    EXPECT_EQ(guion.cajas[0].texto, c.texto);
    EXPECT_EQ(guion.cajas[0].titulo, "Error en Límites");
    EXPECT_EQ(guion.cajas[0].icono, plat::Icono::Informacion);
    EXPECT_EQ(guion.cajas[0].dueno, w.get());
    // In the third row 500 is a valid count, yet IteraMax stays at 100 because the error beside it
    // was refused.
    EXPECT_EQ(w->estado().IteraMax, 100);
    EXPECT_FLOAT_EQ(w->estado().ErrorMax, 0.1f);
    EXPECT_EQ(w->estado().Paciencia, 0);
  }
}

TEST_F(MurvorenaComandos, ParametersAndWeightsGoStraightToThePlugIn) {
  preparado();
  // Drops the calls made while preparing, so the exact comparison below covers just the two
  // commands.
  falso->llamadas.clear();
  guion.cajas.clear();
  w->ejecutaComando(CM_PARAMETROS);
  w->ejecutaComando(CM_INICIALIZA);
  EXPECT_EQ(falso->llamadas, (std::vector<std::string>{"parametros", "inicializaPeso"}));
  // New weights replace the current ones without a confirmation.
  EXPECT_TRUE(guion.cajas.empty());
}

// The request takes two steps: idle time in a menu with F1 down sets tfF1Pressed, and the next
// command then opens help instead of running. That command also clears the flag, so the one after
// it runs normally.
TEST_F(MurvorenaComandos, F1OnAMenuItemOpensItsHelpInsteadOfRunningIt) {
  preparado();
  guion.ponTecla(plat::Tecla::F1, true);
  w->WMEnterIdle(true);
  EXPECT_EQ(w->estado().tfF1Pressed, 1);
  w->ejecutaComando(CM_ENTRENAR);
  EXPECT_EQ(w->estado().Iterando, 0);
  EXPECT_EQ(w->estado().tfF1Pressed, 0);
  ASSERT_EQ(guion.ayudas.size(), 1u);
  EXPECT_EQ(guion.ayudas[0], (plat::PedidoAyuda{"Dunmira.HLP", plat::TipoAyuda::Contexto, 1994}));

  // F1 is still held here, so the false argument alone keeps the flag at 0. The next check turns
  // this round: menu idle time, but with the key up.
  w->WMEnterIdle(false);  // a dialog's idle time is no help request
  EXPECT_EQ(w->estado().tfF1Pressed, 0);
  guion.ponTecla(plat::Tecla::F1, false);
  w->WMEnterIdle(true);
  EXPECT_EQ(w->estado().tfF1Pressed, 0);
  w->ejecutaComando(CM_CONTENIDO);
  EXPECT_EQ(guion.ayudas.back(), (plat::PedidoAyuda{"Dunmira.HLP", plat::TipoAyuda::Contenido, 0}));
}
