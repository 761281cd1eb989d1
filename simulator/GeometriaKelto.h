// Where the simulator draws each cell, mark and connection, and which cell a
// pointer position names. Drawing-space coordinates are pixels; every division is
// an integer division of the whole expression.
#pragma once

#include <array>

#include "RedNeu.h"

namespace kelto {

// A point of the drawing space or of the client area.
struct PuntoKelto {
  int x = 0;
  int y = 0;
  bool operator==(const PuntoKelto&) const = default;
};

// A rectangle by its corners: left/top inclusive, right/bottom exclusive.
struct RectKelto {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  bool operator==(const RectKelto&) const = default;
};

// The side of a cell in pixels, 100 / escala.
int ladoCelda(int escala);
// The square of the cell 'p'.
RectKelto cuadroCelda(PosGrilla p, int escala);
// The ellipse box marking an active neuron in cell 'p'.
RectKelto marcaActiva(PosGrilla p, int escala);
// A connection line from the right side of 'desde' to the left side of 'hasta'.
std::array<PuntoKelto, 2> lineaConexion(PosGrilla desde, PosGrilla hasta, int escala);
// The loop over the top of cell 'p' for a neuron connected to itself.
std::array<PuntoKelto, 4> lazoConexion(PosGrilla p, int escala);
// The far corner of the grid: the right and bottom border end there.
int bordeGrilla(int escala);

// The cell under client point (x, y) with cells of 'unidad' pixels, scrolled to
// cell (xPos, yPos).
PosGrilla pantallaAGrilla(int x, int y, int unidad, int xPos, int yPos);
// The client rectangle covering the cells between corners a and b (either order).
RectKelto rectInvClient(PosGrilla a, PosGrilla b, int unidad, int xPos, int yPos);

}  // namespace kelto
