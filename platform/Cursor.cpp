/*
 * Keeps the pointer's confinement in one shared rectangle. ClipCursor sets it and pulls the
 * pointer inside, and GetCursorPos clamps what it reads to the same rectangle.
 */
#include "platform/Cursor.h"

#include <algorithm>

#include <QApplication>

#include "platform/AgarreX11.h"
#include "platform/Interaccion.h"
#include "resources/Recursos.h"

namespace plat {

namespace {
std::optional<Rect> confinamiento;
}  // namespace

Cursor cursorFlecha() { return Cursor{}; }

Cursor cursorEspera() { return Cursor{Cursor::Tipo::Espera, {}}; }

Cursor LoadCursor(const std::string& nombre) { return Cursor{Cursor::Tipo::Recurso, nombre}; }

Punto limitaAlConfinamiento(Punto p) {
  // std::clamp needs its low bound not above the high one, which an empty rectangle would break.
  if (!confinamiento || confinamiento->vacio()) return p;
  const Rect& r = *confinamiento;
  // The right and bottom edges lie outside: with left 10 and right 20, x = 25 becomes 19.
  return Punto{std::clamp(p.x, r.left, r.right - 1), std::clamp(p.y, r.top, r.bottom - 1)};
}

void ClipCursor(std::optional<Rect> pantalla) {
  confinamiento = pantalla;
  // The old grab ends first, whether a new one follows or the pointer is being freed.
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
