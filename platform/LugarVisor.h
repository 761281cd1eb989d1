// Where the help viewer opens: beside or below the window that asked for it, so that
// the window (a dialog waiting for its answer) stays in sight. Platform code only.
#pragma once

#include <QRect>
#include <QSize>

namespace plat {

// Where a viewer whose frame is 'visor' opens for a request from the window whose
// frame is 'pidio' (a dialog, or the program's own window), that belongs to the
// program window 'programa', on the screen area 'pantalla'. In order of preference:
// whole beside (right, left) or below or above both windows; on the side with room for
// a readable page, narrowed or shortened to it; on the roomiest side, smaller, still
// beside them; the same around 'pidio' alone; and only when no side has room for a
// usable window, centred on 'pidio'. Always whole on the screen.
QRect lugarDelVisor(const QRect& pidio, const QRect& programa, QSize visor, const QRect& pantalla);
// The same for a request from the program window itself.
inline QRect lugarDelVisor(const QRect& programa, QSize visor, const QRect& pantalla) {
  return lugarDelVisor(programa, programa, visor, pantalla);
}

}  // namespace plat
