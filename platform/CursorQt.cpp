// The Qt side of cursors: the QCursor of each, and the one the application shows.
#include "platform/CursorQt.h"

#include <QGuiApplication>

#include "resources/Recursos.h"

namespace plat {

namespace {
Cursor actual;
}  // namespace

QCursor cursorQt(const Cursor& c) {
  switch (c.tipo) {
    case Cursor::Tipo::Espera: return QCursor(Qt::WaitCursor);
    case Cursor::Tipo::Recurso: {
      const QImage imagen = recursos::imagenCursor(c.recurso);
      if (imagen.isNull()) break;
      return QCursor(QPixmap::fromImage(imagen), 0, 0);
    }
    case Cursor::Tipo::Flecha: break;
  }
  return QCursor(Qt::ArrowCursor);
}

Cursor SetCursor(const Cursor& cursor) {
  Cursor anterior = actual;
  actual = cursor;
  // The shown cursor is the application's override; the arrow means "none", so each
  // window's own cursor shows again.
  if (qobject_cast<QGuiApplication*>(QCoreApplication::instance())) {
    while (QGuiApplication::overrideCursor()) QGuiApplication::restoreOverrideCursor();
    if (cursor.tipo != Cursor::Tipo::Flecha) QGuiApplication::setOverrideCursor(cursorQt(cursor));
  }
  return anterior;
}

Cursor cursorActual() { return actual; }

}  // namespace plat
