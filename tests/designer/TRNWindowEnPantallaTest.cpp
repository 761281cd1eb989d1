// The editing windows on screen: arranging them, and the keys and the wheel that zoom
// and scroll the grid.
#include "tests/designer/VentanaVexdra.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMdiSubWindow>
#include <QTest>
#include <QWheelEvent>

namespace vexdra {
namespace {

// The designer's frame with widgets, shown with a 960 x 700 client area.
class TRNWindowEnPantalla : public VentanaVexdra {
 protected:
  void SetUp() override {
    VentanaVexdra::SetUp();
    // Queued before the frame is created, so that the box it shows finds an answer and does not
    // hold up the test.
    guion.respondeDialogo(plat::RespuestaDialogo());  // the about box
    marco = std::make_unique<TRNMDIApp>(kTituloVexdra);
    marco->crea();
    marco->widget()->window()->show();
    marco->ponTamanoCliente(960, 700);
    // Lets Qt deliver the pending show and resize events, so that sizes measured later are the
    // final ones.
    QCoreApplication::processEvents();
  }
  void TearDown() override {
    // The frame goes before the base fixture is taken down, the reverse of the order in which they
    // were set up.
    marco.reset();
    VentanaVexdra::TearDown();
  }
  // Expects the command to leave a new editing window active; the cast relies on that without
  // checking.
  TRNWindow& nuevaEnPantalla() {
    marco->ejecutaComando(CM_NUEVO);
    QCoreApplication::processEvents();
    return *static_cast<TRNWindow*>(marco->hijaActiva());
  }
  // Climbs from the drawing widget to the subwindow that carries the frame and its size. The
  // result is null when no parent is one, and the callers use it unchecked.
  static QMdiSubWindow* sub(plat::Ventana& v) {
    for (QWidget* w = v.widget(); w; w = w->parentWidget())
      if (auto* s = qobject_cast<QMdiSubWindow*>(w)) return s;
    return nullptr;
  }
  // Qt gives the angle in eighths of a degree, so 120 is one notch of a common wheel. Negative
  // values turn it toward the user.
  static void rueda(TRNWindow& w, int angulo, Qt::KeyboardModifiers modificadores = Qt::NoModifier) {
    const QPointF dentro(10, 10);
    QWheelEvent e(dentro, w.widget()->mapToGlobal(dentro), QPoint(), QPoint(0, angulo), Qt::NoButton,
                  modificadores, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w.widget(), &e);
  }
  std::unique_ptr<TRNMDIApp> marco;
};

TEST_F(TRNWindowEnPantalla, ShowingConnectionsKeepsTheMaximizedWindowAndUsableSizes) {
  TRNWindow& a = nuevaEnPantalla();
  TRNWindow& b = nuevaEnPantalla();
  marco->maximizaHija(b);
  // The two rounds switch the connections one way and back. Neither may restore the maximized
  // window or shrink the one behind it.
  for (int vez = 0; vez < 2; ++vez) {
    marco->ejecutaComando(CM_MOSTRAR);
    QCoreApplication::processEvents();
    EXPECT_EQ(marco->hijaMaximizada(), &b) << vez;
    EXPECT_EQ(marco->hijaActiva(), &b) << vez;
    EXPECT_GE(sub(a)->width(), 600) << vez;
    EXPECT_GE(sub(a)->height(), 400) << vez;
  }
  // "&Cascada" itself restores every window, each at a usable size.
  marco->ejecutaComando(CM_CASCADA);
  QCoreApplication::processEvents();
  EXPECT_EQ(marco->hijaMaximizada(), nullptr);
  for (TRNWindow* w : {&a, &b}) EXPECT_GE(sub(*w)->width(), 600);
}

TEST_F(TRNWindowEnPantalla, CtrlPlusMinusAndTheWheelZoomAsTheSystemMenuDoes) {
  TRNWindow& w = nuevaEnPantalla();
  QWidget* lienzo = w.widget();
  struct Paso {
    std::function<void()> gesto;
    int escala;
    const char* que;
  };
  // The steps build on one another, starting from scale 3, the scale of a new window. The bounds
  // count too: at 1 a further zoom in does nothing, and a turn of 240, two notches, still moves a
  // single step.
  const Paso pasos[] = {
      {[&] { QTest::keyClick(lienzo, Qt::Key_Plus, Qt::ControlModifier); }, 2, "Ctrl++"},
      {[&] { QTest::keyClick(lienzo, Qt::Key_Equal, Qt::ControlModifier); }, 1, "Ctrl+="},
      {[&] { QTest::keyClick(lienzo, Qt::Key_Plus, Qt::ControlModifier); }, 1, "Ctrl++ grayed"},
      {[&] { QTest::keyClick(lienzo, Qt::Key_Minus, Qt::ControlModifier); }, 2, "Ctrl+-"},
      {[&] { rueda(w, -120, Qt::ControlModifier); }, 3, "Ctrl+wheel toward the user"},
      {[&] { rueda(w, -240, Qt::ControlModifier); }, 4, "one step a turn"},
      {[&] { rueda(w, 120, Qt::ControlModifier); }, 3, "Ctrl+wheel away"},
      {[&] { QTest::keyClick(lienzo, Qt::Key_Minus); }, 3, "minus alone"},
  };
  for (const Paso& p : pasos) {
    p.gesto();
    EXPECT_EQ(w.editor().Escala, p.escala) << p.que;
    EXPECT_EQ(w.titulo(), "anonim00.red   Esc:1/" + std::to_string(p.escala)) << p.que;
    // At scale 1 there is nothing closer, so the item has to be grayed.
    EXPECT_EQ(w.systemMenuHabilitado(CM_ZOOM_IN), p.escala > 1) << p.que;
  }
}

TEST_F(TRNWindowEnPantalla, TheWheelArrowsAndPageKeysScrollTheGrid) {
  TRNWindow& w = nuevaEnPantalla();
  QWidget* lienzo = w.widget();
  const int unidad = w.scroller().YUnit;  // 33 pixels a cell at the first scale
  // Whole cells that fit in the height. The check below keeps a page larger than the single cell
  // an arrow key moves.
  const int pagina = lienzo->height() / unidad;
  ASSERT_GT(pagina, 1);
  struct Paso {
    std::function<void()> gesto;
    int x, y;
    const char* que;
  };
  // Positions are in cells and carry over from step to step: after page down the row is 1 +
  // pagina, and one up leaves pagina. Two turns of 60 add up to one notch, which moves two cells.
  // The sideways turn would take column 1 to -1 and stops at 0.
  const Paso pasos[] = {
      {[&] { QTest::keyClick(lienzo, Qt::Key_Down); }, 0, 1, "down"},
      {[&] { QTest::keyClick(lienzo, Qt::Key_Right); }, 1, 1, "right"},
      {[&] { QTest::keyClick(lienzo, Qt::Key_PageDown); }, 1, 1 + pagina, "page down"},
      {[&] { QTest::keyClick(lienzo, Qt::Key_Up); }, 1, pagina, "up"},
      {[&] { QTest::keyClick(lienzo, Qt::Key_Home); }, 1, 0, "home"},
      {[&] { rueda(w, -120); }, 1, 2, "wheel toward the user: two cells of 33 pixels"},
      {[&] { rueda(w, -60); }, 1, 2, "half a notch waits"},
      {[&] { rueda(w, -60); }, 1, 4, "the other half"},
      {[&] { rueda(w, 120, Qt::ShiftModifier); }, 0, 4, "Shift+wheel: sideways"},
      {[&] { QTest::keyClick(lienzo, Qt::Key_Left); }, 0, 4, "left at the edge"},
  };
  for (const Paso& p : pasos) {
    p.gesto();
    EXPECT_EQ(w.scroller().XPos, p.x) << p.que;
    EXPECT_EQ(w.scroller().YPos, p.y) << p.que;
  }
  // During a drag the grid stays under the rubber band.
  w.editor().Fase = 1;
  QTest::keyClick(lienzo, Qt::Key_Down);
  rueda(w, -120);
  QTest::keyClick(lienzo, Qt::Key_Plus, Qt::ControlModifier);
  EXPECT_EQ(w.scroller().YPos, 4);
  EXPECT_EQ(w.editor().Escala, 3);
  // Ends the pretended drag before the frame is taken down.
  w.editor().Fase = 0;
}

}  // namespace
}  // namespace vexdra
