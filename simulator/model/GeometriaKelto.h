// Where the simulator draws the mark of an active neuron, and which cell a pointer
// position names; cells, pictures and connections are drawn where every program
// draws them (DibujoGrilla.h). Drawing-space coordinates are pixels; every division
// is an integer division of the whole expression.
#pragma once

#include "core/DibujoGrilla.h"
#include "geometria/Geometria.h"
#include "core/RedNeu.h"

namespace kelto {

// The ellipse box marking an active neuron in cell 'p'.
plat::Rect marcaActiva(PosGrilla p, int escala);

// The cell under client point (x, y) with cells of 'unidad' pixels, scrolled to
// cell (xPos, yPos).
PosGrilla pantallaAGrilla(int x, int y, int unidad, int xPos, int yPos);
// The client rectangle covering the cells between corners a and b (either order).
plat::Rect rectInvClient(PosGrilla a, PosGrilla b, int unidad, int xPos, int yPos);

}  // namespace kelto
