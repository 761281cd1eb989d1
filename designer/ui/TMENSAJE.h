// The status line at the bottom of the designer's frame: the cell under the mouse
// at the left, the current mode's text at the right.
#pragma once

#include <string>

#include "core/RedNeu.h"
#include "platform/Ventana.h"

namespace vexdra {

// The status line; the frame places it.
class TMensajeWindow : public plat::Ventana {
 public:
  // A child of the frame without caption, showing "Sin Ventanas" and 0 : 0.
  explicit TMensajeWindow(plat::Ventana* padre);

  // The frame lines, the separator at x = 100, the cell at (20, 5), the text at (120, 5).
  void Paint(plat::Contexto& dc, const plat::Rect& rect) override;
  // Shows a mode text; the text part is repainted only when it changed.
  void putTexto(const std::string& t);
  // Shows a cell; the cell part is repainted only when it changed.
  void putActual(PosGrilla p);

  // The cell's text: "%i : %i " of X and Y.
  static std::string textoCelda(PosGrilla p);

  std::string Texto;  // the mode text shown
  PosGrilla Actual;   // the cell shown
};

}  // namespace vexdra
