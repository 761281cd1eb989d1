// Where the simulator draws each cell, mark and connection, and which cell a
// pointer position names. Drawing-space coordinates are pixels; every division is
// an integer division of the whole expression.
#pragma once

#include <array>

#include "Geometria.h"
#include "RedNeu.h"

namespace kelto {

// The side of a cell in pixels, 100 / escala.
int ladoCelda(int escala);
// The square of the cell 'p'.
plat::Rect cuadroCelda(PosGrilla p, int escala);
// The ellipse box marking an active neuron in cell 'p'.
plat::Rect marcaActiva(PosGrilla p, int escala);
// A connection line from the right side of 'desde' to the left side of 'hasta'.
std::array<plat::Punto, 2> lineaConexion(PosGrilla desde, PosGrilla hasta, int escala);
// The loop over the top of cell 'p' for a neuron connected to itself.
std::array<plat::Punto, 4> lazoConexion(PosGrilla p, int escala);
// The far corner of the grid: the right and bottom border end there.
int bordeGrilla(int escala);

// The cell under client point (x, y) with cells of 'unidad' pixels, scrolled to
// cell (xPos, yPos).
PosGrilla pantallaAGrilla(int x, int y, int unidad, int xPos, int yPos);
// The client rectangle covering the cells between corners a and b (either order).
plat::Rect rectInvClient(PosGrilla a, PosGrilla b, int unidad, int xPos, int yPos);

}  // namespace kelto
