/*
 * Converts grid cells to pixels and pointer positions back to cells. A cell measures 100 units,
 * which escala divides for drawing, whereas the client-area functions take the cell size and
 * scroll position directly. Both escala and the unidad of pantallaAGrilla are divisors and must
 * not be 0.
 */
#include "GeometriaKelto.h"

#include <algorithm>

namespace kelto {

int ladoCelda(int escala) { return 100 / escala; }

RectKelto cuadroCelda(PosGrilla p, int escala) {
  // Multiplying before dividing keeps rounding errors from adding up: with escala 3, column 3
  // starts at 300 / 3 = 100, not at 3 * 33 = 99.
  int left = p.X * 100 / escala;
  int top = p.Y * 100 / escala;
  return {left, top, left + ladoCelda(escala), top + ladoCelda(escala)};
}

RectKelto marcaActiva(PosGrilla p, int escala) {
  return {(p.X * 100 + 25) / escala, (p.Y * 100 + 30) / escala, (p.X * 100 + 65) / escala,
          (p.Y * 100 + 70) / escala};
}

std::array<PuntoKelto, 2> lineaConexion(PosGrilla desde, PosGrilla hasta, int escala) {
  return {{{(desde.X * 100 + 80) / escala, (desde.Y * 100 + 50) / escala},
           {(hasta.X * 100 + 20) / escala, (hasta.Y * 100 + 50) / escala}}};
}

std::array<PuntoKelto, 4> lazoConexion(PosGrilla p, int escala) {
  int x = p.X * 100, y = p.Y * 100;
  return {{{(x + 80) / escala, (y + 50) / escala},
           {(x + 80) / escala, (y + 10) / escala},
           {(x + 20) / escala, (y + 10) / escala},
           {(x + 20) / escala, (y + 50) / escala}}};
}

int bordeGrilla(int escala) { return 3000 / escala; }

PosGrilla pantallaAGrilla(int x, int y, int unidad, int xPos, int yPos) {
  PosGrilla p;
  p.X = static_cast<std::int16_t>(x / unidad + xPos);
  p.Y = static_cast<std::int16_t>(y / unidad + yPos);
  return p;
}

RectKelto rectInvClient(PosGrilla a, PosGrilla b, int unidad, int xPos, int yPos) {
  int minX = std::min(a.X, b.X), maxX = std::max(a.X, b.X);
  int minY = std::min(a.Y, b.Y), maxY = std::max(a.Y, b.Y);
  RectKelto r;
  r.left = minX > xPos ? (minX - xPos) * unidad : 0;
  r.top = minY > yPos ? (minY - yPos) * unidad : 0;
  // The 1 takes in the last cell whole: columns 2 to 5, scrolled to 3 with 50-pixel cells, give
  // left 0 and right 150.
  r.right = (maxX - xPos + 1) * unidad;
  r.bottom = (maxY - yPos + 1) * unidad;
  return r;
}

}  // namespace kelto
