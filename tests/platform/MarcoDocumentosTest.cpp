// Document windows on screen: their default size in the frame's area.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QMainWindow>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QTest>
#include <QWidget>

#include "platform/Menu.h"

#include "tests/apoyo/PruebaQt.h"
#include "platform/VentanaMarco.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

// Climbs from the window's own widget through its parents to the enclosing MDI sub-window. Returns
// null if the widget was not created or lies in no MDI area.
QMdiSubWindow* subVentana(plat::Ventana& v) {
  for (QWidget* w = v.widget(); w; w = w->parentWidget())
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub;
  return nullptr;
}

TEST(MarcoDocumentos, AnUnsizedDocumentWindowOpensAtTwoThirdsOfTheArea) {
  plat::aseguraAplicacionPrueba();
  plat::VentanaMarco m("marco");
  m.crea();
  m.widget()->window()->show();
  m.ponTamanoCliente(900, 600);
  // Lets the new client size reach the area before any document opens, because the default size is
  // worked out from the area.
  QCoreApplication::processEvents();
  // The frame takes ownership and hands back a reference, which is good only as long as the frame
  // keeps the window.
  auto& libre = m.creaHijaMDI(
      std::make_unique<plat::Ventana>(&m, "libre", plat::EstiloVentana().conBarras()));
  auto& fija = m.creaHijaMDI(
      std::make_unique<plat::Ventana>(&m, "fija", plat::EstiloVentana().tamano(300, 200)));
  ASSERT_NE(subVentana(libre), nullptr);
  // Two thirds of 900 x 600 is 600 x 400. The other window states a size and keeps it.
  EXPECT_EQ(subVentana(libre)->size(), QSize(600, 400));
  EXPECT_EQ(subVentana(fija)->size(), QSize(300, 200));
}

// A shown frame with a 900 x 600 client area and 'n' unsized document windows.
class MarcoConDocumentos : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::aseguraAplicacionPrueba();
    m = std::make_unique<plat::VentanaMarco>("marco");
    // The help popup is at the end of the table; the last test looks for it at the right of the
    // bar.
    m->SetMenu(std::make_unique<plat::Menu>(plat::TablaMenu{
        plat::popup("&Ventana", {plat::item(10, "&Cascada")}),
        plat::popupAyuda("A&yuda", {plat::item(20, "&Contenido")})}));
    m->crea();
    m->widget()->window()->show();
    m->ponTamanoCliente(900, 600);
    QCoreApplication::processEvents();
    // Owned by the frame's widgets, so the pointer is good only while m lives.
    area = m->widget()->findChild<QMdiArea*>();
  }
  // Opens a document and returns its sub-window once pending layout is done, so callers can read
  // its geometry at once. An empty style leaves the size to the frame.
  QMdiSubWindow& nueva(const char* titulo, plat::EstiloVentana estilo = {}) {
    auto& v = m->creaHijaMDI(std::make_unique<plat::Ventana>(m.get(), titulo, estilo));
    QCoreApplication::processEvents();
    return *subVentana(v);
  }
  // Sub-windows are children of the viewport, so their geometry is in these same coordinates.
  QRect dentro() const { return area->viewport()->rect(); }

  std::unique_ptr<plat::VentanaMarco> m;
  QMdiArea* area = nullptr;
};

TEST_F(MarcoConDocumentos, NewWindowsOpenWholeInsideTheAreaCascadingFromTheActiveOne) {
  std::vector<QMdiSubWindow*> subs;
  // Windows of 600 x 400 leave 300 x 200 of room in the area, so height runs out first. With a
  // step of 23 pixels the tenth would sit at 9 x 23 = 207, past 200, and has to go back to the
  // corner.
  for (const char* t : {"a", "b", "c", "d", "e", "f", "g", "h", "i", "j"}) subs.push_back(&nueva(t));
  EXPECT_EQ(subs[0]->pos(), QPoint(0, 0));
  // The step is measured, not assumed; it only has to be positive and equal in both directions.
  const QPoint paso = subs[1]->pos() - subs[0]->pos();
  EXPECT_GT(paso.x(), 0);
  EXPECT_EQ(paso.x(), paso.y());
  for (QMdiSubWindow* s : subs) EXPECT_TRUE(dentro().contains(s->geometry())) << s->windowTitle().toStdString();
  // Past the last place with room the cascade starts again at the corner.
  EXPECT_TRUE(std::any_of(subs.begin() + 1, subs.end(), [](QMdiSubWindow* s) { return s->pos() == QPoint(0, 0); }));
}

TEST_F(MarcoConDocumentos, AWindowLeftOutsideTheAreaCanBeScrolledTo) {
  QMdiSubWindow& a = nueva("a");
  // From there a 600 x 400 window reaches 1400 x 1000, beyond the 900 x 600 area both ways, so
  // both bars are needed.
  a.move(800, 500);
  QCoreApplication::processEvents();
  EXPECT_TRUE(area->horizontalScrollBar()->isVisible());
  EXPECT_TRUE(area->verticalScrollBar()->isVisible());
  EXPECT_GT(area->horizontalScrollBar()->maximum(), 0);
}

TEST_F(MarcoConDocumentos, CascadedWindowsKeepAUsableSize) {
  QMdiSubWindow& a = nueva("a");
  QMdiSubWindow& pequena = nueva("pequeña", plat::EstiloVentana().tamano(200, 150));
  QMdiSubWindow& c = nueva("c");
  // Maximizing and then tiling change the windows' sizes, so the cascade has to set them again and
  // not merely move the windows.
  c.showMaximized();
  m->TileChildren();
  m->CascadeChildren();
  QCoreApplication::processEvents();
  // The size a new window gets, or the program's own when smaller; never Qt's size hints.
  const QSize porDefecto(600, 400);
  EXPECT_EQ(a.size(), porDefecto);
  EXPECT_EQ(c.size(), porDefecto);
  EXPECT_FALSE(c.isMaximized());
  EXPECT_EQ(pequena.size(), QSize(200, 150));
  // Stepped from the corner, the active one last and on top.
  EXPECT_EQ(a.pos(), QPoint(0, 0));
  EXPECT_GT(c.pos().x(), pequena.pos().x());
  EXPECT_EQ(area->activeSubWindow(), &c);
  // In stacking order the last sub-window is the topmost.
  EXPECT_EQ(area->subWindowList(QMdiArea::StackingOrder).back(), &c);
  for (QMdiSubWindow* s : {&a, &pequena, &c}) EXPECT_TRUE(dentro().contains(s->geometry()));
}

TEST_F(MarcoConDocumentos, HelpStaysInTheBarAndAnswersAltYBesideAMaximizedWindow) {
  QMdiSubWindow& a = nueva("a");
  auto* principal = qobject_cast<QMainWindow*>(m->widget()->window());
  ASSERT_NE(principal, nullptr);
  // The plain pass comes first, since nothing restores the window once it is maximized.
  for (bool maximizada : {false, true}) {
    if (maximizada) a.showMaximized();
    QCoreApplication::processEvents();
    // The bar and its help action are looked up again on each pass, so nothing found before
    // maximizing is relied on afterwards.
    QMenuBar* barra = principal->menuBar();
    QAction* ayuda = nullptr;
    for (QAction* accion : barra->actions())
      if (accion->text() == "A&yuda") ayuda = accion;
    ASSERT_NE(ayuda, nullptr);
    const QRect lugar = barra->actionGeometry(ayuda);
    EXPECT_TRUE(barra->rect().contains(lugar)) << maximizada;
    // At the right end, left of whatever a maximized window puts in the corner.
    EXPECT_GT(lugar.left(), barra->width() / 2) << maximizada;
    // A maximized window puts its buttons in the bar's corner.
    QWidget* esquina = barra->cornerWidget(Qt::TopRightCorner);
    EXPECT_EQ(esquina != nullptr && esquina->isVisible(), maximizada);
    if (esquina && esquina->isVisible()) {
      EXPECT_LE(lugar.right(), esquina->geometry().left()) << maximizada;
    }
    // The Alt+Y mnemonic is matched only in the active window.
    QApplication::setActiveWindow(principal);
    QTest::keyClick(principal, Qt::Key_Y, Qt::AltModifier);
    auto* abierto = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    ASSERT_NE(abierto, nullptr) << maximizada;
    EXPECT_EQ(abierto, ayuda->menu());
    // Closed so that the next pass cannot mistake this popup for the one its own key press opens.
    abierto->close();
  }
}

}  // namespace
