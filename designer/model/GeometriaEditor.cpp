/*
 * Converts between grid cells and pixels for one scroll state. Corners given in either order go
 * through ordena before a rectangle is built, and marcoSeleccion shrinks the result of
 * rectInvWindow. XUnit and YUnit are divisors in celdaDeCliente and clienteDeCelda, so they must
 * not be zero there.
 */
#include "designer/model/GeometriaEditor.h"

#include <cstdint>
#include <utility>

namespace vexdra {

namespace {

// The window system keeps rectangles and points in 16 bits: products are taken
// in 32 and stored in 16.
int en16(int v) { return static_cast<std::int16_t>(v); }

}  // namespace

// Each axis is swapped on its own, so (5,1) and (2,4) become (2,1) and (5,4), corners that neither
// argument held.
void ordena(PosGrilla& ini, PosGrilla& fin) {
  if (ini.Y > fin.Y) std::swap(ini.Y, fin.Y);
  if (ini.X > fin.X) std::swap(ini.X, fin.X);
}

PosGrilla celdaDeCliente(plat::Punto p, const Vista& v) {
  return {static_cast<std::int16_t>(p.x / v.XUnit + v.XPos),
          static_cast<std::int16_t>(p.y / v.YUnit + v.YPos)};
}

// With XUnit 33 and XPos 1, cell 4 gives 3 * 33 + 1 = 100, which celdaDeCliente turns back into
// 100 / 33 + 1 = 4.
plat::Punto clienteDeCelda(PosGrilla celda, const Vista& v) {
  return {en16((celda.X - v.XPos) * v.XUnit + (100 / v.XUnit) / 2),
          en16((celda.Y - v.YPos) * v.YUnit + (100 / v.YUnit) / 2)};
}

plat::Rect rectInvClient(PosGrilla ini, PosGrilla fin, const Vista& v) {
  ordena(ini, fin);
  plat::Rect r;
  r.top = ini.Y > v.YPos ? en16((ini.Y - v.YPos) * v.YUnit) : 0;
  r.left = ini.X > v.XPos ? en16((ini.X - v.XPos) * v.XUnit) : 0;
  // The + 1 takes in the whole last cell: row 2 alone at unit 33 spans 66 to 99.
  r.bottom = en16((fin.Y - v.YPos + 1) * v.YUnit);
  r.right = en16((fin.X - v.XPos + 1) * v.XUnit);
  return r;
}

plat::Rect rectInvWindow(PosGrilla ini, PosGrilla fin, const Vista& v) {
  ordena(ini, fin);
  return {ini.X * v.XUnit, ini.Y * v.YUnit, (fin.X + 1) * v.XUnit, (fin.Y + 1) * v.YUnit};
}

plat::Rect marcoSeleccion(PosGrilla ini, PosGrilla fin, const Vista& v) {
  plat::Rect r = rectInvWindow(ini, fin, v);
  return {r.left + 1, r.top + 1, r.right - 1, r.bottom - 1};
}

plat::Punto salidaLinea(PosGrilla celda, const Vista& v, int escala) {
  return {(celda.X - v.XPos) * v.XUnit + 80 / escala, (celda.Y - v.YPos) * v.YUnit + 50 / escala};
}

plat::Punto entradaLinea(PosGrilla celda, const Vista& v, int escala) {
  return {(celda.X - v.XPos) * v.XUnit + 20 / escala, (celda.Y - v.YPos) * v.YUnit + 50 / escala};
}

}  // namespace vexdra
