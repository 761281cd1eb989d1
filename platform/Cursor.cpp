#include "platform/Cursor.h"

#include <algorithm>

#include <QApplication>
#include <QGuiApplication>

#include "platform/AgarreX11.h"
#include "platform/CursorQt.h"
#include "platform/Interaccion.h"
#include "resources/Recursos.h"

namespace plat {

namespace {
Cursor actual;
std::optional<Rect> confinamiento;
}  // namespace

Cursor cursorFlecha() { return Cursor{}; }

Cursor cursorEspera() { return Cursor{Cursor::Tipo::Espera, {}}; }

Cursor LoadCursor(const std::string& nombre) { return Cursor{Cursor::Tipo::Recurso, nombre}; }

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

Punto limitaAlConfinamiento(Punto p) {
  if (!confinamiento || confinamiento->vacio()) return p;
  const Rect& r = *confinamiento;
  return Punto{std::clamp(p.x, r.left, r.right - 1), std::clamp(p.y, r.top, r.bottom - 1)};
}

void ClipCursor(std::optional<Rect> pantalla) {
  confinamiento = pantalla;
  sueltaPuntero();
  // The grab confines the real pointer; the clamping below also covers displays without one.
  if (confinamiento && !confinamiento->vacio() && QApplication::instance()) agarraPuntero(*confinamiento);
  if (confinamiento) {
    const Punto p = interaccion().posicionCursor();
    const Punto q = limitaAlConfinamiento(p);
    if (!(p == q)) interaccion().muevePosicionCursor(q);
  }
}

std::optional<Rect> GetClipCursor() { return confinamiento; }

Punto GetCursorPos() { return limitaAlConfinamiento(interaccion().posicionCursor()); }

void SetCursorPos(Punto pantalla) { interaccion().muevePosicionCursor(pantalla); }

}  // namespace plat
