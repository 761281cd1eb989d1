// The route of a pointer movement on screen: hit-test query, cursor request, then
// the mouse-move handler; during a drag the query also comes from outside the window.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWidget>

#include <string>
#include <vector>

#include "platform/Cursor.h"
#include "tests/apoyo/PruebaQt.h"
#include "platform/Ventana.h"

namespace {

// Records each notification in arrival order, so a test can compare the whole sequence and not
// just the presence of each step.
class VentanaPuntero : public plat::Ventana {
 public:
  VentanaPuntero() : Ventana(nullptr, "puntero", plat::EstiloVentana().tamano(300, 200)) {}
  void WMNCHitTest(plat::Punto pantalla, plat::ZonaPuntero zona) override {
    pasos.push_back(zona == plat::ZonaPuntero::Cliente ? "hit cliente" : "hit fuera");
    ultimaPantalla = pantalla;
  }
  std::optional<plat::Cursor> WMSetCursor(plat::ZonaPuntero) override {
    pasos.push_back("cursor");
    // An empty pedido is the default answer, which leaves the window's own cursor in force; a
    // filled one replaces it for that movement.
    return pedido;
  }
  void WMMouseMove(plat::Punto, plat::Punto, bool) override { pasos.push_back("move"); }
  std::vector<std::string> pasos;
  plat::Punto ultimaPantalla;
  std::optional<plat::Cursor> pedido;
};

void mueve(QWidget* w, QPoint local, Qt::MouseButtons botones = Qt::NoButton) {
  QMouseEvent e(QEvent::MouseMove, local, w->mapToGlobal(local), Qt::NoButton, botones,
                Qt::NoModifier);
  // sendEvent delivers synchronously and takes no ownership, so the event can live on the stack
  // and pasos is complete when mueve returns.
  QCoreApplication::sendEvent(w, &e);
}

TEST(Puntero, EachMovementIsHitTestThenCursorRequestThenMouseMove) {
  plat::aseguraAplicacionPrueba();
  VentanaPuntero v;
  v.crea();
  v.widget()->window()->show();
  QWidget* lienzo = v.widget();

  v.pedido = plat::LoadCursor("IDC_NEURONA");
  mueve(lienzo, QPoint(40, 30));
  EXPECT_EQ(v.pasos, (std::vector<std::string>{"hit cliente", "cursor", "move"}));
  const QPoint pantalla = lienzo->mapToGlobal(QPoint(40, 30));
  EXPECT_EQ(v.ultimaPantalla, (plat::Punto{pantalla.x(), pantalla.y()}));
  EXPECT_EQ(v.cursorCliente(), plat::LoadCursor("IDC_NEURONA"));
  EXPECT_EQ(lienzo->cursor().shape(), Qt::BitmapCursor);

  // The default answer puts the window's own cursor back.
  v.pedido.reset();
  mueve(lienzo, QPoint(41, 30));
  EXPECT_EQ(v.cursorCliente(), plat::cursorFlecha());
  EXPECT_EQ(lienzo->cursor().shape(), Qt::ArrowCursor);
  v.ponCursorVentana(plat::LoadCursor("IDC_BLOQUE"));
  mueve(lienzo, QPoint(42, 30));
  EXPECT_EQ(v.cursorCliente(), plat::LoadCursor("IDC_BLOQUE"));
}

TEST(Puntero, ADragOutsideTheWindowStillAsksTheHitTestButKeepsTheClientCursor) {
  plat::aseguraAplicacionPrueba();
  VentanaPuntero v;
  v.crea();
  v.widget()->window()->show();
  v.pedido = plat::LoadCursor("IDC_SINAPSIS");
  mueve(v.widget(), QPoint(10, 10), Qt::LeftButton);
  // Drops the steps of the first movement, which only served to set IDC_SINAPSIS as the client
  // cursor inside the window.
  v.pasos.clear();
  v.pedido = plat::LoadCursor("IDC_BLOQUE");
  // x = -15 lies left of the client area, so the zone is no longer Cliente and the step reads "hit
  // fuera".
  mueve(v.widget(), QPoint(-15, 10), Qt::LeftButton);
  EXPECT_EQ(v.pasos, (std::vector<std::string>{"hit fuera", "cursor", "move"}));
  // The handler asked for IDC_BLOQUE, yet an answer given outside the client area does not replace
  // the cursor chosen at (10, 10).
  EXPECT_EQ(v.cursorCliente(), plat::LoadCursor("IDC_SINAPSIS"));
}

}  // namespace
