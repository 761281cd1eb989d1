/*
 * Maps grid cells to drawing coordinates, with cells 100 units wide divided by the scale, which
 * must not be zero.
 */
#include "core/DibujoGrilla.h"

#include "core/GRILLA.h"

int ladoCelda(int escala) { return 100 / escala; }

plat::Rect cuadroCelda(PosGrilla celda, int escala) {
  // Multiplying before dividing keeps rounding from adding up: at scale 3, column 3 starts at 100,
  // not 3 * 33 = 99.
  const int left = celda.X * 100 / escala, top = celda.Y * 100 / escala;
  return {left, top, left + ladoCelda(escala), top + ladoCelda(escala)};
}

std::array<plat::Punto, 2> lineaConexion(PosGrilla desde, PosGrilla hasta, int escala) {
  return {{{(desde.X * 100 + 80) / escala, (desde.Y * 100 + 50) / escala},
           {(hasta.X * 100 + 20) / escala, (hasta.Y * 100 + 50) / escala}}};
}

std::array<plat::Punto, 4> lazoConexion(PosGrilla celda, int escala) {
  const int x = celda.X * 100, y = celda.Y * 100;
  // At scale 2, cell (1, 0) gives (90, 25), (90, 5), (60, 5), (60, 25).
  return {{{(x + 80) / escala, (y + 50) / escala},
           {(x + 80) / escala, (y + 10) / escala},
           {(x + 20) / escala, (y + 10) / escala},
           {(x + 20) / escala, (y + 50) / escala}}};
}

int bordeGrilla(int escala) { return kLadoGrilla * 100 / escala; }
