/*
 * Creates the Qt application tests run under and polls with a timer for a modal window to answer.
 */
#include "tests/apoyo/PruebaQt.h"

#include <cstdlib>

#include <QApplication>
#include <QTimer>

#include "platform/Aplicacion.h"

namespace plat {

void aseguraAplicacionPrueba() {
  if (QCoreApplication::instance()) return;
  // No display in CI: Qt's offscreen platform unless the caller chose another.
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  // QApplication keeps references to these, so they must outlive it.
  static int argc = 1;
  static char nombre[] = "prueba";
  static char* argv[] = {nombre, nullptr};
  new QApplication(argc, argv);
  cargaTraduccionesEspanol();
}

void alMostrarseModal(std::function<void(QWidget*)> accion) {
  auto* t = new QTimer;
  QObject::connect(t, &QTimer::timeout, [t, accion] {
    if (QWidget* w = QApplication::activeModalWidget()) {
      // Stopped before 'accion', whose own event loop could otherwise fire it again.
      t->stop();
      t->deleteLater();
      accion(w);
    }
  });
  t->start(5);
}

}  // namespace plat
