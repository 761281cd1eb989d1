/*
 * Converts between grid cells and pixels for painting, hit testing and invalidation. Painting
 * multiplies cells by 100 units and then divides by the scale, while the functions taking a Vista
 * multiply by its whole pixels per cell. The two can differ by some pixels at scale 3, where a
 * cell is 33 pixels and not 33.33. Scales and scroll units must be nonzero, as they are divisors.
 */
#include "GeometriaEditor.h"

#include <cstdint>
#include <utility>

namespace vexdra {

namespace {

// The window system keeps rectangles and points in 16 bits: products are taken
// in 32 and stored in 16.
int en16(int v) { return static_cast<std::int16_t>(v); }

}  // namespace

int unidadCelda(int escala) { return 100 / escala; }

// Dividing after the product keeps rounding from adding up: at scale 3, cell 3 starts at 300 / 3 =
// 100, not 3 * 33 = 99. Squares stay 33 wide, so a one-pixel gap can appear between neighbours.
RectPixeles cuadroNeurona(PosGrilla celda, int escala) {
  const int left = celda.X * 100 / escala, top = celda.Y * 100 / escala;
  return {left, top, left + unidadCelda(escala), top + unidadCelda(escala)};
}

std::array<PuntoPixeles, 2> lineaConexion(PosGrilla ini, PosGrilla fin, int escala) {
  return {{{(ini.X * 100 + 80) / escala, (ini.Y * 100 + 50) / escala},
           {(fin.X * 100 + 20) / escala, (fin.Y * 100 + 50) / escala}}};
}

std::array<PuntoPixeles, 4> lazoConexion(PosGrilla celda, int escala) {
  const int x = celda.X * 100, y = celda.Y * 100;
  return {{{(x + 80) / escala, (y + 50) / escala},
           {(x + 80) / escala, (y + 10) / escala},
           {(x + 20) / escala, (y + 10) / escala},
           {(x + 20) / escala, (y + 50) / escala}}};
}

// 3000 units are 30 cells; at scale 3 this gives 1000, where 30 scroll units give 990.
int bordeGrilla(int escala) { return 3000 / escala; }

// Each axis is swapped on its own, so any two opposite corners work: (5,1) and (2,4) become (2,1)
// and (5,4).
void ordena(PosGrilla& ini, PosGrilla& fin) {
  if (ini.Y > fin.Y) std::swap(ini.Y, fin.Y);
  if (ini.X > fin.X) std::swap(ini.X, fin.X);
}

PosGrilla celdaDeCliente(PuntoPixeles p, const Vista& v) {
  return {static_cast<std::int16_t>(p.x / v.XUnit + v.XPos),
          static_cast<std::int16_t>(p.y / v.YUnit + v.YPos)};
}

PuntoPixeles clienteDeCelda(PosGrilla celda, const Vista& v) {
  // The half term is 0 at 100 pixels per cell, 1 at 33 and 2 at 20, always inside the cell, so
  // celdaDeCliente leads back to it for cells in view.
  return {en16((celda.X - v.XPos) * v.XUnit + (100 / v.XUnit) / 2),
          en16((celda.Y - v.YPos) * v.YUnit + (100 / v.YUnit) / 2)};
}

RectPixeles rectInvClient(PosGrilla ini, PosGrilla fin, const Vista& v) {
  ordena(ini, fin);
  RectPixeles r;
  r.top = ini.Y > v.YPos ? en16((ini.Y - v.YPos) * v.YUnit) : 0;
  r.left = ini.X > v.XPos ? en16((ini.X - v.XPos) * v.XUnit) : 0;
  // The + 1 puts the edge just past the last cell. A block wholly above the view gets a bottom of
  // 0 or less, which leaves the rectangle empty.
  r.bottom = en16((fin.Y - v.YPos + 1) * v.YUnit);
  r.right = en16((fin.X - v.XPos + 1) * v.XUnit);
  return r;
}

RectPixeles rectInvWindow(PosGrilla ini, PosGrilla fin, const Vista& v) {
  ordena(ini, fin);
  return {ini.X * v.XUnit, ini.Y * v.YUnit, (fin.X + 1) * v.XUnit, (fin.Y + 1) * v.YUnit};
}

RectPixeles marcoSeleccion(PosGrilla ini, PosGrilla fin, const Vista& v) {
  RectPixeles r = rectInvWindow(ini, fin, v);
  return {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
}

// Only the offset inside the cell is divided by the scale. With no scrolling, cell 2 at scale 3
// gives x = 66 + 26 = 92, while lineaConexion gives 280 / 3 = 93.
PuntoPixeles salidaLinea(PosGrilla celda, const Vista& v, int escala) {
  return {(celda.X - v.XPos) * v.XUnit + 80 / escala, (celda.Y - v.YPos) * v.YUnit + 50 / escala};
}

PuntoPixeles entradaLinea(PosGrilla celda, const Vista& v, int escala) {
  return {(celda.X - v.XPos) * v.XUnit + 20 / escala, (celda.Y - v.YPos) * v.YUnit + 50 / escala};
}

}  // namespace vexdra
