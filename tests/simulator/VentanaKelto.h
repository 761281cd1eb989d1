// A simulator window set up under the scripted interaction, and the steps the
// window tests repeat.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/apoyo/CarpetaTemporal.h"
#include "simulator/ui/ComandosKelto.h"
#include "tests/apoyo/InteraccionGuionada.h"
#include "tests/apoyo/PruebaQt.h"
#include "tests/simulator/RedesDePrueba.h"
#include "simulator/ui/TKeltoWindow.h"
#include "core/Vexdraco.h"

class VentanaKelto : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { plat::aseguraAplicacionPrueba(); }

  void SetUp() override {
    w = std::make_unique<kelto::TKeltoWindow>(nullptr, kelto::kTituloKelto);
    w->ponTamanoCliente(800, 600);
    guion.respondeDialogo(plat::RespuestaDialogo());  // the about box, closed with OK
    w->SetupWindow();
    olvida();
  }

  // Forgets what the script recorded so far.
  void olvida() {
    guion.cajas.clear();
    guion.archivos.clear();
    guion.dialogos.clear();
    guion.ayudas.clear();
  }
  // Loads the network at 'ruta', answering the feed-forward question.
  void carga(const std::string& ruta, int respuesta = plat::IdSi) {
    guion.respondeArchivo(ruta);
    guion.respondeCaja(respuesta);
    w->ejecutaComando(kelto::CM_CARGAR_RED);
  }
  // Saves 'red' as a network file in the scratch folder and returns its path.
  std::string red(const std::string& nombre, RedEnMemoria registrosRed) {
    std::string ruta = carpeta.ruta(nombre);
    EXPECT_TRUE(guardaRed(registrosRed, ruta.c_str(), kCuentaPlugin));
    return ruta;
  }
  // The client point in the middle of cell (x, y) at the current zoom and scroll.
  plat::Punto centro(int x, int y) const {
    const auto& s = w->scroller();
    return plat::Punto{(x - s.XPos) * s.XUnit + s.XUnit / 2, (y - s.YPos) * s.YUnit + s.YUnit / 2};
  }
  // The output of neuron 'id'.
  float salida(std::uint16_t id) const { return w->simulacion().RedNeuronal->consultaSalida(id); }
  bool habilitado(int id) { return w->GetMenu()->habilitado(id); }

  prueba::CarpetaTemporal carpeta;
  plat::InteraccionGuionada guion;
  std::unique_ptr<kelto::TKeltoWindow> w;
};
