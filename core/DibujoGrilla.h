// Where the 30 x 30 grid's cells, neuron pictures and connections are drawn at each
// zoom scale, the same in every program that shows a network: a cell is 100 units
// shown divided by the scale (1 to 5), and every division is an integer division of
// the whole expression. Qt-free.
#pragma once

#include <array>

#include "geometria/Geometria.h"
#include "core/RedNeu.h"

// The side of a cell in pixels at 'escala': 100 / escala.
int ladoCelda(int escala);
// The square of cell 'celda', into which its neuron's picture is stretched.
plat::Rect cuadroCelda(PosGrilla celda, int escala);
// A connection from the right side of 'desde' (the picture's triangle) to the left
// side of 'hasta' (the picture's circle).
std::array<plat::Punto, 2> lineaConexion(PosGrilla desde, PosGrilla hasta, int escala);
// The three-segment loop over the top of 'celda' for a neuron connected to itself.
std::array<plat::Punto, 4> lazoConexion(PosGrilla celda, int escala);
// Where the grid's right and bottom border lines lie: 3000 / escala.
int bordeGrilla(int escala);
