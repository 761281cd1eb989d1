/*
 * Integer conversions between grid cells and pixels, for marks, pointer positions and ranges of
 * cells.
 */
#include "simulator/model/GeometriaKelto.h"

#include <algorithm>

namespace kelto {

plat::Rect marcaActiva(PosGrilla p, int escala) {
  // Cell (1, 2) at escala 2 gives 125/2 = 62, 230/2 = 115, 165/2 = 82 and 270/2 = 135.
  return {(p.X * 100 + 25) / escala, (p.Y * 100 + 30) / escala, (p.X * 100 + 65) / escala,
          (p.Y * 100 + 70) / escala};
}

PosGrilla pantallaAGrilla(int x, int y, int unidad, int xPos, int yPos) {
  PosGrilla p;
  p.X = static_cast<std::int16_t>(x / unidad + xPos);
  p.Y = static_cast<std::int16_t>(y / unidad + yPos);
  return p;
}

plat::Rect rectInvClient(PosGrilla a, PosGrilla b, int unidad, int xPos, int yPos) {
  int minX = std::min(a.X, b.X), maxX = std::max(a.X, b.X);
  int minY = std::min(a.Y, b.Y), maxY = std::max(a.Y, b.Y);
  plat::Rect r;
  // A range starting before the scrolled cell is cut at the client edge: cells 1 to 3 with xPos 2
  // and 50-pixel cells span 0 to 100.
  r.left = minX > xPos ? (minX - xPos) * unidad : 0;
  r.top = minY > yPos ? (minY - yPos) * unidad : 0;
  r.right = (maxX - xPos + 1) * unidad;
  r.bottom = (maxY - yPos + 1) * unidad;
  return r;
}

}  // namespace kelto
