// One-pixel lines written straight into a 32-bit pixel buffer, each pixel fixed by
// the line alone: the same line drawn under any clip rectangle gives the same pixels
// where the clips overlap. So a repaint of part of the window, or of one band of
// rows by one thread, draws exactly what a full repaint draws there, and only the
// pixels inside the clip are visited. Qt-free.
#pragma once

#include <cstddef>
#include <cstdint>

#include "designer/model/GeometriaEditor.h"

namespace vexdra {

// A pixel buffer: 'paso' pixels from one row to the next; the logical point (x, y)
// is pixel (x + origen.x, y + origen.y).
struct BufferPixeles {
  std::uint32_t* datos = nullptr;
  int ancho = 0, alto = 0;
  std::ptrdiff_t paso = 0;
  plat::Punto origen;
};

// The dash of a fixed connection: pixels 0 to 3 of every 6 are drawn.
inline constexpr int kPeriodoGuion = 6;
inline constexpr int kLargoGuion = 4;

// Writes 'color' on the pixels of the line from 'a' to 'b' (both ends included) that
// lie in 'recorte' (logical coordinates) and on the buffer. Pixel i of the
// max(|dx|, |dy|) + 1 is i steps along the longer axis from 'a', and the nearest
// whole step along the other axis (halves away from 'a'); dashed lines draw only the
// pixels with i mod 6 below 4.
void trazaLinea(const BufferPixeles& buffer, plat::Punto a, plat::Punto b, std::uint32_t color,
                bool discontinua, const plat::Rect& recorte);

}  // namespace vexdra
