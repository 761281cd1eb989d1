/*
 * Checks the menu model, the Qt bar that mirrors it, and the route from an item to its command or
 * its help topic. A Menu keeps the state of its items by number and needs no widgets; once the
 * window is created, changes to the model show on the bar, and a triggered action runs the handler
 * registered for its number with enComando. With F1 down, a highlighted item goes down the same
 * route, but the help rule opens its topic instead. The request for help is a flag that the test's
 * window owns and passes by reference to ponAyudaComandos, so a frame and its documents can share
 * one.
 */
#include "platform/Menu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "tests/apoyo/InteraccionGuionada.h"
#include "tests/apoyo/PruebaQt.h"
#include "platform/Ventana.h"
#include "platform/VentanaMarco.h"

namespace {

using plat::EstadoItem;

// Mixes popups with 1994, an item that sits directly on the bar, because the two are highlighted
// and chosen by different Qt widgets.
plat::TablaMenu principal() {
  using namespace plat;
  return {popup("&Archivo", {item(24330, "&Cargar Red"), item(24333, "&Guardar Red"),
                             separador(), item(24340, "&Terminar")}),
          popup("&Opciones", {item(2000, "&Calcular Error de Generalización")}),
          item(1994, "&Entrenar"),
          popupAyuda("A&yuda", {item(2002, "&Contenido..."), separador(), item(2001, "&Acerca de...")})};
}

// Its number, 1995, is not in principal(), so finding it tells which of the two bars is up.
plat::TablaMenu parar() { return {plat::item(1995, "&Parar")}; }

TEST(Menu, ItemsAreEnabledGrayedAndCheckedByNumber) {
  // No QApplication or window is needed: the state lives in the model.
  plat::Menu m(principal());
  EXPECT_TRUE(m.habilitado(24333));
  EXPECT_TRUE(m.EnableMenuItem(24333, EstadoItem::Gris));
  EXPECT_FALSE(m.habilitado(24333));
  EXPECT_TRUE(m.CheckMenuItem(2000, true));
  EXPECT_TRUE(m.marcado(2000));
  EXPECT_TRUE(m.CheckMenuItem(2000, false));
  EXPECT_FALSE(m.marcado(2000));
  EXPECT_TRUE(m.existe(2001));  // inside the right-aligned popup
  EXPECT_EQ(m.texto(1994), "&Entrenar");
  // An unknown number is reported with false and changes nothing. habilitado also gives false for
  // it, so that answer alone does not tell a grayed item from a missing one.
  EXPECT_FALSE(m.EnableMenuItem(4242, EstadoItem::Gris));
  EXPECT_FALSE(m.habilitado(4242));
}

TEST(Menu, StartingStateComesFromTheTable) {
  plat::ElementoMenu gris = plat::item(1, "uno");
  // Set on the field, since the third argument of item() is the check mark.
  gris.gris = true;
  plat::Menu m({gris, plat::item(2, "dos", true)});
  EXPECT_FALSE(m.habilitado(1));
  EXPECT_TRUE(m.marcado(2));
}

// A window that registers its commands like the programs: in F1 mode the ones with
// the help rule open their topic instead; the help commands themselves have none.
class VentanaConAyuda : public plat::Ventana {
 public:
  VentanaConAyuda() : Ventana(nullptr, "ZE-LormiEntrenador") {
    SetMenu(std::make_unique<plat::Menu>(principal()));
    // Passed by reference: the tests set the member later and the rule sees it. Its initializer
    // has already run, since members are initialized before the constructor's body.
    ponAyudaComandos("Dunmira.HLP", tfF1Pressed);
    // 1995 is registered although principal() lacks it, so that the command works once the bar is
    // swapped for parar(). Each handler copies its id, which ends with the loop iteration.
    for (int id : {24330, 24333, 24340, 2000, 1994, 1995})
      enComando(id, [this, id] { ejecutados.push_back(id); }, plat::ReglaAyuda::Con);
    for (int id : {2002, 2001})
      enComando(id, [this, id] { ejecutados.push_back(id); }, plat::ReglaAyuda::Sin);
  }
  std::int16_t tfF1Pressed = 0;
  std::vector<int> ejecutados;
};

// Finds the action for a number on the window's current bar, or null. The window must have been
// created, because the cast result is used unchecked.
QAction* accion(plat::Ventana& v, int id) {
  // Carries out pending deleteLater calls first, as findChildren would otherwise still find
  // actions of a replaced bar that are waiting to be deleted.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  QMainWindow* w = qobject_cast<QMainWindow*>(v.widget()->window());
  // Each action has its number as object name; the loop only serves to return the first match.
  for (QAction* a : w->menuBar()->findChildren<QAction*>(QString::number(id))) return a;
  return nullptr;
}

TEST(Menu, TheWindowsBarMirrorsStateAndSwaps) {
  plat::aseguraAplicacionPrueba();
  plat::InteraccionGuionada guion;
  VentanaConAyuda v;
  v.crea();
  ASSERT_NE(accion(v, 24333), nullptr);
  v.GetMenu()->EnableMenuItem(24333, EstadoItem::Gris);
  v.GetMenu()->CheckMenuItem(2000, true);
  EXPECT_FALSE(accion(v, 24333)->isEnabled());
  EXPECT_TRUE(accion(v, 2000)->isChecked());
  EXPECT_NE(accion(v, 2001), nullptr);  // right-aligned help popup is on the bar too

  // The trainer swaps bars from inside the command that starts a run.
  std::unique_ptr<plat::Menu> guardado;
  // Takes the place of the handler set in the constructor. SetMenu returns the old menu to the
  // caller, so the bar is replaced while one of its own actions is still being triggered.
  v.enComando(1994, [&] { guardado = v.SetMenu(std::make_unique<plat::Menu>(parar())); });
  accion(v, 1994)->trigger();
  ASSERT_TRUE(guardado);
  EXPECT_TRUE(guardado->marcado(2000));  // the held bar keeps its state
  EXPECT_EQ(accion(v, 24333), nullptr);
  EXPECT_EQ(accion(v, 2001), nullptr);  // the old bar's help popup does not come along
  ASSERT_NE(accion(v, 1995), nullptr);
  accion(v, 1995)->trigger();
  // 1994 is missing because its recording handler was replaced above.
  EXPECT_EQ(v.ejecutados, std::vector<int>{1995});
  // The bar is built again from the model, so the check on 2000 and the gray on 24333 must come
  // back with it.
  v.SetMenu(std::move(guardado));
  EXPECT_TRUE(accion(v, 2000)->isChecked());
  EXPECT_FALSE(accion(v, 24333)->isEnabled());
}

TEST(Menu, ItemsCarryTheirKeysAndTheBarFollowsTheirTexts) {
  plat::aseguraAplicacionPrueba();
  plat::InteraccionGuionada guion;
  VentanaConAyuda v;
  v.crea();
  v.SetMenu(std::make_unique<plat::Menu>(plat::TablaMenu{plat::popup(
      "&Edicion", {plat::conAtajos(plat::item(7, "&Deshacer"), {"Ctrl+Z"}),
                   plat::conAtajos(plat::item(8, "&Rehacer"), {"Ctrl+Y", "Ctrl+Shift+Z"})})}));
  QAction* rehacer = accion(v, 8);
  ASSERT_NE(rehacer, nullptr);
  EXPECT_EQ(rehacer->shortcuts(),
            (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Y),
                                 QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)}));
  EXPECT_EQ(accion(v, 7)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_Z));
  // One call changes the text in the model and on the bar already built.
  EXPECT_TRUE(v.GetMenu()->ModifyMenu(7, "&Deshacer Pegar"));
  EXPECT_EQ(v.GetMenu()->texto(7), "&Deshacer Pegar");
  EXPECT_EQ(accion(v, 7)->text(), "&Deshacer Pegar");
  EXPECT_FALSE(v.GetMenu()->ModifyMenu(99, "x"));

  // The keys run the item through the window's command, and not while it is grayed.
  v.enComando(7, [&] { v.ejecutados.push_back(7); });
  v.enComando(8, [&] { v.ejecutados.push_back(8); });
  QMainWindow* ventana = qobject_cast<QMainWindow*>(v.widget()->window());
  ventana->show();
  ventana->activateWindow();
  // Shortcuts act only in the active window, and activation may take a while, so the keys wait for
  // it.
  ASSERT_TRUE(QTest::qWaitForWindowActive(ventana));
  QTest::keyClick(ventana, Qt::Key_Z, Qt::ControlModifier);
  // The second of the two keys given to item 8.
  QTest::keyClick(ventana, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  // The third key press must run nothing, so the list stays at 7 and 8.
  v.GetMenu()->EnableMenuItem(7, EstadoItem::Gris);
  QTest::keyClick(ventana, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(v.ejecutados, (std::vector<int>{7, 8}));
}

TEST(Menu, F1OnAHighlightedPopupItemRunsItsHandlerInHelpMode) {
  plat::aseguraAplicacionPrueba();
  plat::InteraccionGuionada guion;
  VentanaConAyuda v;
  v.crea();
  guion.ponTecla(plat::Tecla::F1, true);
  QAction* guardar = accion(v, 24333);
  ASSERT_NE(guardar, nullptr);
  // An action's parent is the popup that holds it, which is the widget that gets the key press
  // below.
  QMenu* archivo = qobject_cast<QMenu*>(guardar->parent());
  ASSERT_NE(archivo, nullptr);
  // popup() returns at once, unlike exec(), so the test can go on and send keys to the open menu.
  archivo->popup(QPoint(0, 0));
  archivo->setActiveAction(guardar);
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  // Sent directly to the popup, so it does not depend on keyboard focus. sendEvent leaves the
  // event with the caller, which is why it can live on the stack.
  QCoreApplication::sendEvent(archivo, &f1);
  QCoreApplication::processEvents();
  EXPECT_TRUE(v.ejecutados.empty());
  EXPECT_EQ(guion.ayudas, (std::vector<plat::PedidoAyuda>{
                              {"Dunmira.HLP", plat::TipoAyuda::Contexto, 24333}}));
  EXPECT_EQ(v.tfF1Pressed, 0);
  EXPECT_FALSE(archivo->isVisible());
}

TEST(Menu, F1OnAHighlightedBarItemRunsItsHandlerInHelpMode) {
  plat::aseguraAplicacionPrueba();
  plat::InteraccionGuionada guion;
  VentanaConAyuda v;
  v.crea();
  guion.ponTecla(plat::Tecla::F1, true);
  QAction* entrenar = accion(v, 1994);
  ASSERT_NE(entrenar, nullptr);
  QMainWindow* ventana = qobject_cast<QMainWindow*>(v.widget()->window());
  ventana->show();
  QMenuBar* barra = ventana->menuBar();
  // 1994 has no popup, so it can only be highlighted on the bar, and F1 has to be handled there as
  // well.
  barra->setActiveAction(entrenar);
  ASSERT_EQ(barra->activeAction(), entrenar);
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QCoreApplication::sendEvent(barra, &f1);
  QCoreApplication::processEvents();
  EXPECT_TRUE(v.ejecutados.empty());
  ASSERT_EQ(guion.ayudas.size(), 1u);
  EXPECT_EQ(guion.ayudas[0].contexto, 1994u);
}

TEST(Menu, WithoutAnOpenMenuTheHighlightedItemIsChosenAtOnce) {
  plat::InteraccionGuionada guion;
  VentanaConAyuda v;  // no widgets at all
  v.resaltaItem(1994);
  // Idling on a highlighted item does nothing by itself; the item is chosen only if F1 is down at
  // that moment.
  v.WMEnterIdle(true);  // F1 up: nothing
  EXPECT_TRUE(v.ejecutados.empty());
  EXPECT_TRUE(guion.ayudas.empty());
  guion.ponTecla(plat::Tecla::F1, true);
  v.WMEnterIdle(true);
  EXPECT_TRUE(v.ejecutados.empty());
  ASSERT_EQ(guion.ayudas.size(), 1u);
  EXPECT_EQ(guion.ayudas[0].contexto, 1994u);
  guion.ponTecla(plat::Tecla::F1, false);
  // The help request was used up above, so the command now runs normally.
  v.ejecutaComando(1994);
  EXPECT_EQ(v.ejecutados, std::vector<int>{1994});
}

TEST(Menu, TheHelpRuleTakesOneRequestForTheNextCommandOnly) {
  plat::InteraccionGuionada guion;
  VentanaConAyuda v;
  struct Caso {
    int id;
    bool ayuda;  // opens its topic instead of running
  };
  // The first two are registered with the help rule and open their topic. The last two are the
  // help commands: they run even with a request pending, but still use it up.
  for (Caso c : {Caso{24333, true}, Caso{2000, true}, Caso{2002, false}, Caso{2001, false}}) {
    v.ejecutados.clear();
    guion.ayudas.clear();
    // Sets the flag directly, standing for an F1 press, so that the rule is tested without any
    // menu.
    v.tfF1Pressed = 1;
    EXPECT_TRUE(v.ejecutaComando(c.id)) << c.id;
    EXPECT_EQ(v.tfF1Pressed, 0) << c.id;
    EXPECT_EQ(v.ejecutados.empty(), c.ayuda) << c.id;
    EXPECT_EQ(guion.ayudas.size(), c.ayuda ? 1u : 0u) << c.id;
    // The request was spent: the same command now runs.
    v.ejecutaComando(c.id);
    // For a help command this is the second entry, as it already ran once with the request
    // pending.
    EXPECT_EQ(v.ejecutados.back(), c.id);
  }
  v.tfF1Pressed = 1;
  EXPECT_FALSE(v.ejecutaComando(4242));  // nobody's command leaves the request alone
  EXPECT_EQ(v.tfF1Pressed, 1);
}

TEST(Menu, F1OnAGrayedItemLeavesNoRequestBehind) {
  plat::aseguraAplicacionPrueba();
  plat::InteraccionGuionada guion;
  VentanaConAyuda v;
  v.crea();
  // A grayed item does not run its command, so no handler would use up a request made on it; the
  // flag must end at 0 all the same.
  v.GetMenu()->EnableMenuItem(24333, EstadoItem::Gris);
  guion.ponTecla(plat::Tecla::F1, true);
  QAction* guardar = accion(v, 24333);
  QMenu* archivo = qobject_cast<QMenu*>(guardar->parent());
  archivo->popup(QPoint(0, 0));
  archivo->setActiveAction(guardar);
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QCoreApplication::sendEvent(archivo, &f1);
  QCoreApplication::processEvents();
  EXPECT_TRUE(guion.ayudas.empty());
  EXPECT_EQ(v.tfF1Pressed, 0);
  // A top-level item chosen with the mouse afterwards runs (no menu idles before it).
  accion(v, 1994)->trigger();
  EXPECT_EQ(v.ejecutados, std::vector<int>{1994});
}

// A frame whose document windows share its menu-help flag, as in a multiple-document program.
class MarcoConAyuda : public plat::VentanaMarco {
 public:
  // Shows the rule on a frame: one command of its own, and a flag that its documents are given
  // too.
  MarcoConAyuda() : VentanaMarco("ZE_LormiEditor") {
    ponAyudaComandos("TASVEL.HLP", bandera);
    enComando(24331, [this] { ++nuevas; }, plat::ReglaAyuda::Con);
  }
  std::int16_t bandera = 0;
  int nuevas = 0;
};

TEST(Menu, DocumentWindowsSharingTheFramesFlagApplyTheRuleToo) {
  plat::InteraccionGuionada guion;
  MarcoConAyuda m;
  auto& hija = m.creaHijaMDI(std::make_unique<plat::Ventana>(&m, "anonim00.red"));
  // The same variable as the frame's, so a request raised through the frame is seen, and cleared,
  // by the document's command.
  hija.ponAyudaComandos("TASVEL.HLP", m.bandera);
  int cortes = 0;
  hija.enComando(24360, [&] { ++cortes; }, plat::ReglaAyuda::Con);
  guion.ponTecla(plat::Tecla::F1, true);
  // 24360 belongs to the document and 24331 to the frame, yet both are highlighted through the
  // frame, which has to pass on the number it has no handler for.
  for (int id : {24360, 24331}) {
    m.resaltaItem(id);
    m.WMEnterIdle(true);
  }
  EXPECT_EQ(cortes, 0);
  EXPECT_EQ(m.nuevas, 0);
  EXPECT_EQ(guion.ayudas, (std::vector<plat::PedidoAyuda>{
                              {"TASVEL.HLP", plat::TipoAyuda::Contexto, 24360},
                              {"TASVEL.HLP", plat::TipoAyuda::Contexto, 24331}}));
  // Each command cleared the shared flag, whichever window handled it.
  EXPECT_EQ(m.bandera, 0);
}

}  // namespace
