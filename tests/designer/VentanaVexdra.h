// The designer's frame set up under the scripted interaction, without widgets, and
// the pointer and mouse steps the window tests repeat.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/apoyo/CarpetaTemporal.h"
#include "designer/model/ComandosVexdra.h"
#include "tests/apoyo/InteraccionGuionada.h"
#include "tests/apoyo/PruebaQt.h"
#include "designer/ui/TMENSAJE.h"
#include "designer/ui/TRNMDIApp.h"
#include "designer/ui/TRNWindow.h"

namespace vexdra {

class VentanaVexdra : public ::testing::Test {
 protected:
  static void SetUpTestSuite() { plat::aseguraAplicacionPrueba(); }

  void SetUp() override {
    m = std::make_unique<TRNMDIApp>(kTituloVexdra);
    m->ponTamanoCliente(1100, 900);
    guion.respondeDialogo(plat::RespuestaDialogo());  // the about box, closed with OK
    m->SetupWindow();
    olvida();
  }
  void TearDown() override {
    m.reset();
    plat::ClipCursor(std::nullopt);
  }

  // Forgets what the script recorded so far.
  void olvida() {
    guion.cajas.clear();
    guion.archivos.clear();
    guion.dialogos.clear();
    guion.ayudas.clear();
    guion.portapapeles.clear();
  }
  // "&Nueva", the new window placed on the screen at (10, 40) with a 1000 x 800 client.
  TRNWindow& nueva() {
    m->ejecutaComando(CM_NUEVO);
    return prepara(activa());
  }
  TRNWindow& prepara(TRNWindow& w) {
    w.ponOrigenPantalla({10, 40});
    w.ponTamanoCliente(1000, 800);
    return w;
  }
  TRNWindow& activa() { return *static_cast<TRNWindow*>(m->hijaActiva()); }
  TMensajeWindow& estado() { return m->Informativa(); }
  bool habilitado(int id) { return m->GetMenu()->habilitado(id); }

  // The client point in the middle of cell (x, y) at the window's scale and scroll.
  plat::Punto centro(TRNWindow& w, int x, int y) const {
    const auto& s = w.scroller();
    return {(x - s.XPos) * s.XUnit + s.XUnit / 2, (y - s.YPos) * s.YUnit + s.YUnit / 2};
  }
  // Puts the pointer over cell (x, y).
  void sobre(TRNWindow& w, int x, int y) { guion.ponCursor(w.ClientToScreen(centro(w, x, y))); }
  // One pointer movement with the button held: the hit test, cursor request and move.
  void mueve(TRNWindow& w, plat::Punto pantalla) {
    guion.ponCursor(pantalla);
    const plat::Punto p = plat::GetCursorPos();
    w.WMNCHitTest(p, plat::ZonaPuntero::Cliente);
    w.WMSetCursor(plat::ZonaPuntero::Cliente);
    w.WMMouseMove(w.ScreenToClient(p), p, true);
  }
  // A click on cell (x, y).
  void clic(TRNWindow& w, int x, int y) {
    sobre(w, x, y);
    w.WMLButtonDown(w.ScreenToClient(guion.posicionCursor()));
    w.WMLButtonUp(w.ScreenToClient(guion.posicionCursor()));
  }
  // A drag from cell a to cell b, moving over b once.
  void arrastra(TRNWindow& w, PosGrilla a, PosGrilla b) {
    sobre(w, a.X, a.Y);
    w.WMLButtonDown(w.ScreenToClient(guion.posicionCursor()));
    mueve(w, w.ClientToScreen(centro(w, b.X, b.Y)));
    w.WMLButtonUp(w.ScreenToClient(guion.posicionCursor()));
  }
  // A neuron of 'tipo' at (x, y) placed by the add mode.
  void pon(TRNWindow& w, int x, int y, int modo = CM_ADD_OCULTA) {
    w.ejecutaComando(modo);
    clic(w, x, y);
  }
  // Selects the block from (x0, y0) to (x1, y1) by a drag in block selection.
  void selecciona(TRNWindow& w, PosGrilla a, PosGrilla b) {
    w.ejecutaComando(CM_SEL_BLOQUE);
    arrastra(w, a, b);
  }

  prueba::CarpetaTemporal carpeta;
  plat::InteraccionGuionada guion;
  std::unique_ptr<TRNMDIApp> m;
};

}  // namespace vexdra
