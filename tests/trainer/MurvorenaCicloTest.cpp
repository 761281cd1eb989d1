// The timer-driven run as the window drives it, saving, closing and the timer question.
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <limits>

#include "trainer/model/GeometriaGraficas.h"
#include "trainer/model/Saturacion.h"
#include "trainer/model/TextosEntrenador.h"
#include "tests/trainer/VentanaPrueba.h"

using namespace murvo;

using plat::IdCancelar;
using plat::IdNo;
using plat::IdReintentar;
using plat::IdSi;

namespace {

using MurvorenaCiclo = VentanaPrueba;

// Scripted answers whose message boxes let the timer tick meanwhile, as the nested loop
// of a real message box does.
class CajasConTictac : public plat::InteraccionGuionada {
 public:
  explicit CajasConTictac(MurvorenaWindow& w) : w_(w) {}
  int cajaMensaje(const plat::CajaMensaje& caja) override {
    // The ticks arrive before the answer, while the caller is still waiting inside the box. A run
    // that had not been stopped would go on training here.
    for (int i = 0; i < 5; ++i) w_.WMTimer(0);
    return InteraccionGuionada::cajaMensaje(caja);
  }

 private:
  MurvorenaWindow& w_;
};

}  // namespace

TEST_F(MurvorenaCiclo, DefaultLimitsRunOneHundredIterationsThenRestoreTheMainMenu) {
  preparado();
  EXPECT_EQ(entrena(), 100);
  EXPECT_EQ(falso.cuenta("iteracion"), 100);
  EXPECT_TRUE(w->GetMenu()->existe(CM_ENTRENAR));
  // The window owns two menus and swaps them: while one is shown, menuGuardado holds the other, so
  // the stop menu must be back there after the run.
  EXPECT_TRUE(w->menuGuardado()->existe(CM_PARAR));
  // Ticks keep coming after a run has ended and must not train any further.
  tictac(5);
  EXPECT_EQ(falso.cuenta("iteracion"), 100);
}

TEST_F(MurvorenaCiclo, AnErrorEqualToTheLimitStopsAfterOneIteration) {
  preparado();
  // The larger error, 0.1, equals the default limit, so the comparison has to include equality.
  // The second pair is there for a run that wrongly goes on.
  falso->errores = {{0.05f, 0.1f}, {0.5f, 0.5f}};
  EXPECT_EQ(entrena(), 1);
  EXPECT_EQ(falso.cuenta("iteracion"), 1);
  EXPECT_TRUE(w->GetMenu()->existe(CM_ENTRENAR));
}

TEST_F(MurvorenaCiclo, ADivergedRunStopsAndSaysSo) {
  preparado();
  // The NaN comes with a maximum error of 0, which by itself would meet the limit. The run must
  // therefore test for NaN separately, or a diverged network would pass for a trained one.
  falso->errores = {{0.4f, 0.6f}, {std::numeric_limits<float>::quiet_NaN(), 0.0f}};
  guion.cajas.clear();
  EXPECT_EQ(entrena(), 2);
  ASSERT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.cajas[0].texto, "La Red divergio: su error ya no es un numero...!!!");
  EXPECT_EQ(guion.cajas[0].titulo, "Error entrenando Red");
  EXPECT_EQ(guion.cajas[0].icono, plat::Icono::Informacion);
  EXPECT_EQ(guion.cajas[0].dueno, w.get());
  EXPECT_TRUE(w->GetMenu()->existe(CM_ENTRENAR));
  // A run that ends at its limits says nothing.
  falso->errores = {{0.05f, 0.1f}};
  guion.cajas.clear();
  EXPECT_EQ(entrena(), 1);
  EXPECT_TRUE(guion.cajas.empty());
}

TEST_F(MurvorenaCiclo, GeneralizationIsMeasuredBeforeTheIterationOfEveryFifthIndex) {
  preparado();
  cargaGenera();
  falso->llamadas.clear();
  w->estado().IteraMax = 11;
  entrena();
  std::vector<std::string> esperado;
  for (int i = 0; i < 11; ++i) {
    if (i % 5 == 0) esperado.push_back("errorGeneraliza");
    esperado.push_back("iteracion");
  }
  EXPECT_EQ(falso->llamadas, esperado);
}

TEST_F(MurvorenaCiclo, TheFirstTickAndThe301stRescaleAndRepaint) {
  preparado();
  w->estado().IteraMax = 400;
  falso->errores.assign(300, {0.4f, 0.6f});
  falso->errores.push_back({0.2f, 0.3f});
  w->ejecutaComando(CM_ENTRENAR);
  w->UpdateWindow();
  tictac(1);
  EXPECT_TRUE(w->repintePendiente());
  EXPECT_FLOAT_EQ(w->estado().EscalaMAX, 0.9f);
  w->UpdateWindow();
  tictac(299);
  EXPECT_FALSE(w->repintePendiente());
  tictac(1);
  EXPECT_TRUE(w->repintePendiente());
  EXPECT_FLOAT_EQ(w->estado().EscalaMAX, 1.5f * 0.3f);
  EXPECT_EQ(w->estado().iterar, 301);
}

TEST_F(MurvorenaCiclo, SaveAfterLoadingAsksOnlyTheQuestionAndWritesTheFile) {
  const std::string ruta = rutaTemporal("guardar.RED");
  preparado();
  // "Guardar Red" after a load saves under the loaded name: point it at a temporary file.
  guion.respondeArchivo(ruta);
  guion.respondeCaja(IdNo);
  w->ejecutaComando(CM_CARGAR_RED);
  entrena();
  guion.archivos.clear();
  guion.cajas.clear();
  guion.respondeCaja(IdSi);
  w->ejecutaComando(CM_GUARDAR_RED);
  EXPECT_TRUE(guion.archivos.empty());
  ASSERT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.cajas[0].texto, ruta);
  EXPECT_EQ(guion.cajas[0].titulo, "Salvar Red Como");
  EXPECT_EQ(guion.cajas[0].botones, plat::Botones::SiNoCancelar);
  EXPECT_EQ(guion.cajas[0].icono, plat::Icono::Pregunta);
  EXPECT_EQ(falso->llamadas.back(), "salvar " + ruta);
  EXPECT_EQ(w->estado().Modif, 0);
}

TEST_F(MurvorenaCiclo, SaveAsAlwaysOpensTheDialogFirst) {
  const std::string ruta = rutaTemporal("como.RED");
  preparado();
  guion.archivos.clear();
  guion.cajas.clear();
  guion.respondeArchivo(std::nullopt);
  w->ejecutaComando(CM_GUARDAR_COMO);
  ASSERT_EQ(guion.archivos.size(), 1u);
  EXPECT_EQ(guion.archivos[0].tipo, plat::TipoArchivo::Guardar);
  EXPECT_EQ(guion.archivos[0].titulo, "Guardar Red");
  EXPECT_EQ(guion.archivos[0].rutaInicial, "*.RED");
  EXPECT_EQ(w->estado().Nuevo, 1);
  EXPECT_TRUE(guion.cajas.empty());

  guion.respondeArchivo(ruta);
  guion.respondeCaja(IdSi);
  w->ejecutaComando(CM_GUARDAR_COMO);
  EXPECT_EQ(w->estado().NombreArchivo, ruta);
  EXPECT_EQ(w->estado().Nuevo, 0);
  EXPECT_TRUE(std::ifstream(ruta).good());
}

TEST_F(MurvorenaCiclo, ASaveThatWroteNothingIsReportedAndKeepsBothFlags) {
  // The plug-in writing nothing, writing garbage, or leaving an old file as it was.
  for (int caso = 0; caso < 3; ++caso) {
    const std::string ruta = rutaTemporal("fallo.RED");
    if (caso == 1) std::ofstream(ruta) << "basura";
    if (caso == 2) std::ofstream(ruta, std::ios::binary) << "ZE_Lormi\r\n  1   0\r\n1 0 0 0 0 0 0\r\n";
    falso->reinicia();
    preparado();
    entrena();
    falso->salvarEscribe = false;
    guion.cajas.clear();
    guion.respondeArchivo(ruta);
    guion.respondeCaja(IdSi);
    EXPECT_EQ(w->CMSalvarComoArchivo(), IdCancelar) << caso;
    ASSERT_EQ(guion.cajas.size(), 2u) << caso;
    EXPECT_EQ(guion.cajas[1].texto, "No se pudo guardar la red..!!");
    EXPECT_EQ(w->estado().Modif, 1);
    EXPECT_EQ(w->estado().Nuevo, 1);
    // Closing still asks, and a failed save keeps the window open.
    guion.respondeArchivo(ruta);
    guion.respondeCaja(IdSi);
    EXPECT_FALSE(w->CanClose()) << caso;
  }
}

TEST_F(MurvorenaCiclo, ClosingAfterARunAsksOnce) {
  struct Caso {
    int respuesta;
    bool cierra;
    int modif;
    long guardados;
  };
  for (Caso c : {Caso{IdSi, true, 0, 1}, Caso{IdNo, true, 1, 0}, Caso{IdCancelar, false, 1, 0}}) {
    falso->reinicia();
    preparado();
    entrena();
    guion.cajas.clear();
    guion.respondeCaja(c.respuesta);
    EXPECT_EQ(w->CanClose(), c.cierra) << c.respuesta;
    EXPECT_EQ(guion.cajas.size(), 1u);
    EXPECT_EQ(w->estado().Modif, c.modif);
    EXPECT_EQ(falso.cuenta("salvar"), c.guardados);
  }
}

TEST_F(MurvorenaCiclo, ClosingDuringARunStopsItBeforeAskingAndCancelLetsItGoOn) {
  for (int respuesta : {IdSi, IdNo, IdCancelar}) {
    falso->reinicia();
    preparado();
    w->ejecutaComando(CM_ENTRENAR);
    tictac(3);
    {
      CajasConTictac conTictac(*w);
      conTictac.respondeCaja(respuesta);
      EXPECT_EQ(w->CanClose(), respuesta != IdCancelar) << respuesta;
      ASSERT_EQ(conTictac.cajas.size(), 1u);
    }
    // Nothing trained behind the question: "Sí" saved the network of the third iteration.
    EXPECT_EQ(falso.cuenta("iteracion"), 3) << respuesta;
    EXPECT_EQ(falso.cuenta("salvar"), respuesta == IdSi ? 1 : 0);
    if (respuesta != IdCancelar) {
      EXPECT_EQ(w->estado().Iterando, 0);
      EXPECT_TRUE(w->GetMenu()->existe(CM_ENTRENAR));
      EXPECT_TRUE(w->menuGuardado()->existe(CM_PARAR));
      continue;
    }
    // Cancelled: the run goes on from where it was, with the stop menu shown.
    EXPECT_EQ(w->estado().Iterando, 1);
    EXPECT_TRUE(w->GetMenu()->existe(CM_PARAR));
    tictac(2);
    EXPECT_EQ(falso.cuenta("iteracion"), 5);
    EXPECT_EQ(w->estado().iterar, 5);
    w->ejecutaComando(CM_PARAR);
  }
}

TEST_F(MurvorenaCiclo, ReplacingATrainedNetworkAsksTheCloseQuestionFirst) {
  // Loading another network and choosing another plug-in both let go of the network.
  struct Caso {
    int respuesta;
    bool sigue;  // the command goes on after the question
    long guardados;
  };
  for (int comando : {CM_CARGAR_RED, CM_ALGORITMO}) {
    for (Caso c : {Caso{IdSi, true, 1}, Caso{IdNo, true, 0}, Caso{IdCancelar, false, 0}}) {
      falso->reinicia();
      w->estado().Modif = 0;  // the network the last case left goes without a question
      eligeAlgoritmo();
      cargaRed(rutaTemporal("entrenada.RED"));
      cargaPatrones();
      entrena();
      guion.cajas.clear();
      guion.archivos.clear();
      guion.respondeCaja(c.respuesta);
      if (c.sigue) guion.respondeArchivo(std::nullopt);  // the command's own dialog, cancelled
      w->ejecutaComando(comando);
      ASSERT_EQ(guion.cajas.size(), 1u) << comando << " " << c.respuesta;
      EXPECT_EQ(guion.cajas[0].titulo, "Salvar Red Como");
      EXPECT_EQ(guion.cajas[0].botones, plat::Botones::SiNoCancelar);
      EXPECT_EQ(guion.archivos.size(), c.sigue ? 1u : 0u) << comando << " " << c.respuesta;
      EXPECT_EQ(falso.cuenta("salvar"), c.guardados);
      // Cancel, or a cancelled dialog afterwards, leaves everything as it was.
      EXPECT_EQ(w->estado().HayRed, 1);
      EXPECT_EQ(w->estado().HayPatron, 1);
      EXPECT_EQ(w->estado().iterar, 100);
      EXPECT_EQ(w->estado().Modif, c.respuesta == IdSi ? 0 : 1);
    }
  }
  // An untrained network goes without a question.
  falso->reinicia();
  preparado();
  guion.cajas.clear();
  cargaRed();
  ASSERT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.cajas[0].texto, "Inicializar pesos?");
}

TEST_F(MurvorenaCiclo, ANameNotSavedToIsNotLeftOnThePanel) {
  const std::string cargada = rutaTemporal("cargada.RED");
  eligeAlgoritmo();
  cargaRed(cargada);
  cargaPatrones();
  entrena();
  // "Guardar Red Como": a name chosen, then the confirmation declined or cancelled.
  for (int respuesta : {IdNo, IdCancelar}) {
    w->UpdateWindow();
    guion.respondeArchivo(rutaTemporal("otra.RED"));
    guion.respondeCaja(respuesta);
    EXPECT_EQ(w->CMSalvarComoArchivo(), respuesta);
    EXPECT_EQ(w->estado().NombreArchivo, cargada) << respuesta;
    EXPECT_EQ(textosPanel(w->estado())[3].texto, std::filesystem::path(cargada).filename().string());
    EXPECT_TRUE(w->repintePendiente());
    EXPECT_EQ(w->estado().Modif, 1);
  }
  // A save that failed: the file is still the loaded one.
  falso->salvarEscribe = false;
  guion.respondeArchivo(rutaTemporal("fallida.RED"));
  guion.respondeCaja(IdSi);
  EXPECT_EQ(w->CMSalvarComoArchivo(), IdCancelar);
  EXPECT_EQ(w->estado().NombreArchivo, cargada);
}

TEST_F(MurvorenaCiclo, SaveAsRepaintsThePanelWithTheNewName) {
  const std::string ruta = rutaTemporal("nuevo-nombre.RED");
  preparado();
  entrena();
  w->UpdateWindow();
  guion.respondeArchivo(ruta);
  guion.respondeCaja(IdSi);
  w->ejecutaComando(CM_GUARDAR_COMO);
  EXPECT_TRUE(w->repintePendiente());
  EXPECT_EQ(textosPanel(w->estado())[3].texto, std::filesystem::path(ruta).filename().string());
}

TEST_F(MurvorenaCiclo, ACancelledSaveDialogWhileClosingKeepsTheWindowOpen) {
  preparado();
  entrena();
  // A cancelled "save as" leaves the next save asking for a name.
  guion.respondeArchivo(std::nullopt);
  EXPECT_EQ(w->CMSalvarComoArchivo(), IdCancelar);
  guion.respondeArchivo(std::nullopt);
  EXPECT_FALSE(w->CanClose());
  EXPECT_EQ(guion.archivos.size(), 5u);
  EXPECT_EQ(w->estado().NombreArchivo, rutaTemporal("xor.RED"));  // still the file the network is in
  EXPECT_EQ(w->estado().Nuevo, 1);
  EXPECT_EQ(w->estado().Modif, 1);
}

TEST_F(MurvorenaCiclo, NothingToSaveClosesWithoutAQuestion) {
  preparado();
  guion.cajas.clear();
  EXPECT_TRUE(w->CanClose());
  EXPECT_TRUE(guion.cajas.empty());
}

TEST_F(MurvorenaCiclo, TheTimerIsAskedForAgainOnRetryAndCancelQuits) {
  // The answers are taken in order: two refusals, each followed by a retry, and then a timer, so
  // exactly two boxes appear. All of them are queued first because SetupWindow does not return in
  // between.
  guion.respondeTemporizador(false);
  guion.respondeTemporizador(false);
  guion.respondeTemporizador(true);
  guion.respondeCaja(IdReintentar);
  guion.respondeCaja(IdReintentar);
  guion.respondeDialogo(plat::RespuestaDialogo());
  MurvorenaWindow v(nullptr, kTituloMurvo);
  v.SetupWindow();
  ASSERT_EQ(guion.cajas.size(), 2u);
  EXPECT_EQ(guion.cajas[0].texto, "No se pudo crear 'TIMER'");
  EXPECT_EQ(guion.cajas[0].titulo, "Error...");
  EXPECT_EQ(guion.cajas[0].botones, plat::Botones::ReintentarCancelar);

  guion.cajas.clear();
  guion.dialogos.clear();
  guion.respondeTemporizador(false);
  // Cancelling ends the attempts after the first refusal, so there is a single box.
  guion.respondeCaja(IdCancelar);
  guion.respondeDialogo(plat::RespuestaDialogo());
  MurvorenaWindow u(nullptr, kTituloMurvo);
  u.SetupWindow();
  EXPECT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.dialogos.size(), 1u);  // the rest of the set-up still runs
}

// The generalization error, measured every fifth iteration, is lowest at iteration
// 10 and then rises: with a patience of 10 the run ends at iteration 20 and the
// plug-in is given back the network saved at iteration 10.
TEST_F(MurvorenaCiclo, EarlyStoppingEndsTheRunAndPutsTheBestNetworkBack) {
  preparado();
  cargaGenera();
  w->estado().IteraMax = 1000;
  w->estado().Paciencia = 10;
  falso->curvaGen = {0.5f, 0.4f, 0.3f, 0.35f, 0.36f, 0.4f};
  falso->llamadas.clear();
  EXPECT_EQ(entrena(), 20);
  EXPECT_EQ(w->estado().iterar, 20);
  EXPECT_EQ(w->estado().IteracionMejor, 10);
  EXPECT_FLOAT_EQ(w->estado().error3, 0.3f);  // the panel shows the kept network's errors
  ASSERT_FALSE(w->estado().ArchivoMejor.empty());
  // Saved before the iterations that followed each new best.
  std::vector<std::string> esperado;
  for (int i = 0; i < 20; ++i) {
    if (i % 5 == 0) esperado.push_back("errorGeneraliza");
    if (i == 0 || i == 5 || i == 10) esperado.push_back("salvar " + w->estado().ArchivoMejor);
    esperado.push_back("iteracion");
  }
  esperado.push_back("inicializaRed " + w->estado().ArchivoMejor);
  EXPECT_EQ(falso->llamadas, esperado);
  EXPECT_TRUE(w->GetMenu()->existe(CM_ENTRENAR));
  // The panel names the kept iteration and the charts mark it.
  const auto panel = textosPanel(w->estado());
  EXPECT_NE(std::find_if(panel.begin(), panel.end(), [](const TextoEn& t) { return t.texto == "10"; }),
            panel.end());
  EXPECT_EQ(marcaConservada(w->estado()).size(), 2u);
  EXPECT_EQ(marcaConservada(w->estado())[0].x1, 74 + 10 + 1);
  // Another network forgets it.
  cargaRed();
  EXPECT_EQ(w->estado().IteracionMejor, -1);
  EXPECT_TRUE(marcaConservada(w->estado()).empty());
}

TEST_F(MurvorenaCiclo, WithoutPatienceNothingIsSavedAsideAndNothingMarked) {
  preparado();
  cargaGenera();
  w->estado().IteraMax = 30;
  falso->curvaGen = {0.5f, 0.4f, 0.3f, 0.35f, 0.36f, 0.4f};
  EXPECT_EQ(entrena(), 30);
  EXPECT_EQ(falso.cuenta("salvar"), 0);
  EXPECT_EQ(falso.cuenta("inicializaRed"), 1);  // the load's own
  EXPECT_TRUE(marcaConservada(w->estado()).empty());
}

TEST_F(MurvorenaCiclo, StoppingARunByHandAlsoPutsTheBestNetworkBack) {
  preparado();
  cargaGenera();
  w->estado().IteraMax = 1000;
  w->estado().Paciencia = 50;
  falso->curvaGen = {0.5f, 0.4f, 0.3f, 0.35f};
  EXPECT_EQ(entrena(17), 17);
  ASSERT_TRUE(w->estado().Iterando);
  w->ejecutaComando(CM_PARAR);
  EXPECT_FALSE(w->estado().Iterando);
  EXPECT_EQ(w->estado().IteracionMejor, 10);
  EXPECT_EQ(falso->llamadas.back(), "inicializaRed " + w->estado().ArchivoMejor);
  // The next run starts its own count: nothing kept until it ends.
  w->ejecutaComando(CM_ENTRENAR);
  EXPECT_EQ(w->estado().IteracionMejor, -1);
}

TEST_F(MurvorenaCiclo, ASaturatedStartShowsOnTheStatusLineUntilTheNextRun) {
  preparado();
  falso->errores = {{0.41f, 1.0f}};
  w->ejecutaComando(CM_ENTRENAR);
  tictac(kIteracionesSaturacion - 1);
  EXPECT_FALSE(avisoSaturacion(w->estado()));
  w->UpdateWindow();
  tictac(1);
  ASSERT_TRUE(avisoSaturacion(w->estado()));
  EXPECT_NE(avisoSaturacion(w->estado())->texto.find("Red saturada"), std::string::npos);
  EXPECT_NE(avisoSaturacion(w->estado())->texto.find("Parámetros del Algoritmo"), std::string::npos);
  EXPECT_TRUE(w->repintePendiente()) << "the status line is drawn at once";
  // Drawn under the charts, where nothing else is.
  w->UpdateWindow();
  const QImage& s = w->superficie();
  int oscuros = 0;
  for (int x = 5; x < 300; ++x)
    for (int y = 300; y < 312 && y < s.height(); ++y) oscuros += qGray(s.pixel(x, y)) < 128;
  EXPECT_GT(oscuros, 50);
  w->ejecutaComando(CM_PARAR);
  EXPECT_TRUE(avisoSaturacion(w->estado())) << "still there once the run stopped";

  // A new run that learns, or a new network, leaves no status line.
  falso->errores = {{0.3f, 0.6f}};
  w->ejecutaComando(CM_ENTRENAR);
  EXPECT_FALSE(avisoSaturacion(w->estado()));
  tictac(20);
  EXPECT_FALSE(avisoSaturacion(w->estado()));
  w->ejecutaComando(CM_PARAR);
  falso->errores = {{0.41f, 1.0f}};
  w->ejecutaComando(CM_ENTRENAR);
  tictac(kIteracionesSaturacion);
  ASSERT_TRUE(avisoSaturacion(w->estado()));
  w->ejecutaComando(CM_PARAR);
  guion.respondeCaja(IdNo);  // not saved
  cargaRed();
  EXPECT_FALSE(avisoSaturacion(w->estado()));
}
