/*
 * Empties both corners of the menu bar above a given widget; a missing link on the way up ends it
 * quietly.
 */
#include "BarraDeMenuQt.h"

#include <QMainWindow>
#include <QMenuBar>

void sueltaEsquinasDeBarra(QWidget* lienzo) {
  if (lienzo == nullptr) return;
  auto* principal = qobject_cast<QMainWindow*>(lienzo->window());
  if (principal == nullptr) return;
  // menuWidget() is asked because QMainWindow::menuBar() would create an empty bar where none
  // exists.
  auto* barra = qobject_cast<QMenuBar*>(principal->menuWidget());
  if (barra == nullptr) return;
  for (Qt::Corner esquina : {Qt::TopLeftCorner, Qt::TopRightCorner}) {
    if (QWidget* w = barra->cornerWidget(esquina)) {
      barra->setCornerWidget(nullptr, esquina);
      w->hide();  // goes with the outgoing bar
    }
  }
}
