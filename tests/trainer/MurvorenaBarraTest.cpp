// The menu bars of a created window after the run's swaps.
#include <QApplication>
#include <QMainWindow>
#include <QMenuBar>

#include "tests/trainer/VentanaPrueba.h"

using namespace murvo;

namespace {

using MurvorenaBarra = VentanaPrueba;

// The texts of every visible menu bar of 'principal' whose left edge is at 'x'.
QStringList barrasEn(QMainWindow* principal, int x) {
  QStringList r;
  for (QMenuBar* b : principal->findChildren<QMenuBar*>()) {
    if (!b->isVisible() || b->geometry().x() != x) continue;
    QStringList items;
    for (QAction* a : b->actions()) items << a->text();
    r << items.join("|");
  }
  return r;
}

}  // namespace

TEST_F(MurvorenaBarra, EachSwapShowsExactlyOneBarWithItsOwnHelpPopup) {
  w->crea();
  auto* principal = qobject_cast<QMainWindow*>(w->widget()->window());
  ASSERT_NE(principal, nullptr);
  principal->show();
  preparado();
  for (int vuelta = 0; vuelta < 2; ++vuelta) {
    w->ejecutaComando(CM_ENTRENAR);
    QApplication::processEvents();
    EXPECT_EQ(barrasEn(principal, 0), QStringList{"&Parar"}) << vuelta;
    w->ejecutaComando(CM_PARAR);
    QApplication::processEvents();
    // The help popup ends the same bar, after the separator that sends it to the right.
    EXPECT_EQ(barrasEn(principal, 0), QStringList{"&Archivo|&Opciones|&Entrenar||A&yuda"}) << vuelta;
  }
  int ayudas = 0;
  for (QMenuBar* b : principal->findChildren<QMenuBar*>())
    if (b->isVisible())
      for (QAction* a : b->actions())
        if (a->text() == "A&yuda") ++ayudas;
  EXPECT_EQ(ayudas, 1);
}
