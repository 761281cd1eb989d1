#include "platform/FocoModal.h"

#include <QApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QPointer>
#include <QWindow>

namespace plat {

namespace {

// True when 'ventana' is an owner the dialog blocks: a window in its chain of owners.
bool bloqueadaPor(const QDialog& dialogo, const QWindow* ventana) {
  for (const QWidget* w = dialogo.parentWidget(); w; w = w->parentWidget())
    if (w->window()->windowHandle() == ventana) return true;
  return false;
}

}  // namespace

int ejecutaModal(QDialog& dialogo) {
  QPointer<QDialog> vigilado(&dialogo);
  const QMetaObject::Connection vigia = QObject::connect(
      qGuiApp, &QGuiApplication::focusWindowChanged, &dialogo, [vigilado](QWindow* foco) {
        // Only the innermost box takes it back: the ones below it are blocked as well.
        if (!vigilado || !vigilado->isVisible() || !foco ||
            QApplication::activeModalWidget() != vigilado || !bloqueadaPor(*vigilado, foco))
          return;
        // After the activation the click asked for, not inside it.
        QMetaObject::invokeMethod(
            vigilado,
            [vigilado] {
              if (!vigilado || !vigilado->isVisible()) return;
              vigilado->raise();
              vigilado->activateWindow();
            },
            Qt::QueuedConnection);
      });
  const int resultado = dialogo.exec();
  QObject::disconnect(vigia);
  return resultado;
}

}  // namespace plat
