/*
 * Keeps the two values of the status line and draws them: each setter stores its value and
 * invalidates its own side of the separator, and Paint draws from what is stored.
 */
#include "designer/ui/TMENSAJE.h"

#include "designer/model/ComandosVexdra.h"

namespace vexdra {

TMensajeWindow::TMensajeWindow(plat::Ventana* padre)
    : plat::Ventana(padre, ""), Texto(kSinVentanas) {}

std::string TMensajeWindow::textoCelda(PosGrilla p) {
  return std::to_string(p.X) + " : " + std::to_string(p.Y) + " ";
}

void TMensajeWindow::Paint(plat::Contexto& dc, const plat::Rect&) {
  const plat::Rect r = GetClientRect();
  const int w = r.right, h = r.bottom;
  dc.MoveTo(0, 0);
  dc.LineTo(w, 0);
  dc.LineTo(w, h);
  dc.LineTo(0, h);
  dc.MoveTo(100, 0);
  dc.LineTo(100, h);
  dc.TextOut(20, 5, textoCelda(Actual));
  dc.TextOut(120, 5, Texto);
}

void TMensajeWindow::putTexto(const std::string& t) {
  if (t == Texto) return;
  Texto = t;
  const plat::Rect r = GetClientRect();
  // Starts at 101, just right of the separator at x = 100; putActual's part stops left of it, at
  // 99.
  InvalidateRect({101, 1, r.right, r.bottom});
}

void TMensajeWindow::putActual(PosGrilla p) {
  if (p.X == Actual.X && p.Y == Actual.Y) return;
  Actual = p;
  InvalidateRect({1, 1, 99, GetClientRect().bottom});
}

}  // namespace vexdra
