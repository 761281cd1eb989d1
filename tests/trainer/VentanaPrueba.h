// A trainer window set up under the scripted interaction, with the fake plug-in
// held by the test, and the few steps every window test repeats.
#pragma once

#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include "trainer/ui/ComandosMurvo.h"
#include "tests/trainer/ControlPluginFalso.h"
#include "tests/apoyo/InteraccionGuionada.h"
#include "trainer/ui/MurvorenaWindow.h"
#include "tests/apoyo/PruebaQt.h"

namespace murvo {

// A fresh temporary path of this process (ctest runs the cases side by side).
inline std::string rutaTemporal(const std::string& nombre) {
  std::string ruta = ::testing::TempDir() + "murvo-" + std::to_string(::getpid()) + "-" + nombre;
  std::remove(ruta.c_str());
  return ruta;
}

class VentanaPrueba : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { plat::aseguraAplicacionPrueba(); }

  void SetUp() override {
    ASSERT_TRUE(falso.listo());
    w = std::make_unique<MurvorenaWindow>(nullptr, kTituloMurvo);
    guion.respondeDialogo(plat::RespuestaDialogo());  // the about box, closed with OK
    w->SetupWindow();
    guion.cajas.clear();
    guion.archivos.clear();
    guion.dialogos.clear();
  }

  // Chooses the plug-in at 'ruta' through its file dialog.
  void eligeAlgoritmo(const std::string& ruta = kPluginFalso) {
    guion.respondeArchivo(ruta);
    w->ejecutaComando(CM_ALGORITMO);
  }
  // Loads a network through the file dialog, answering the weights question.
  void cargaRed(const std::string& ruta = rutaTemporal("xor.RED"), int inicializar = plat::IdNo) {
    guion.respondeArchivo(ruta);
    if (falso->resultadoRed == 0) guion.respondeCaja(inicializar);
    w->ejecutaComando(CM_CARGAR_RED);
  }
  // Loads a training set through the file dialog.
  void cargaPatrones(const std::string& ruta = "/redes/xor.PAT") {
    guion.respondeArchivo(ruta);
    w->ejecutaComando(CM_CARGAR_PATRONES);
  }
  // Loads a generalization set through the file dialog.
  void cargaGenera(const std::string& ruta = "/redes/gen.PAT") {
    guion.respondeArchivo(ruta);
    w->ejecutaComando(CM_GENERALIZA);
  }
  // Plug-in, network and training set: ready to train.
  void preparado() {
    eligeAlgoritmo();
    cargaRed();
    cargaPatrones();
  }
  // Starts a run and ticks until it ends (at most 'tope' ticks); the ticks taken.
  int entrena(int tope = 70000) {
    w->ejecutaComando(CM_ENTRENAR);
    int n = 0;
    while (w->estado().Iterando && n < tope) {
      w->WMTimer(0);
      ++n;
    }
    return n;
  }
  // Ticks exactly 'n' times.
  void tictac(int n) {
    for (int i = 0; i < n; ++i) w->WMTimer(0);
  }

  plat::InteraccionGuionada guion;
  ControlPluginFalso falso;
  std::unique_ptr<MurvorenaWindow> w;
};

}  // namespace murvo
