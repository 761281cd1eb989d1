// How the editing window's cells and client pixels convert both ways, its
// selection frame and rubber-line ends; cells, pictures and connections are drawn
// where every program draws them (DibujoGrilla.h: a cell is 100 units, shown
// divided by the scale). The scroller, hit testing and rubber bands use the scroll
// unit 100 / scale per cell. Every division truncates toward zero. Qt-free.
#pragma once

#include "core/DibujoGrilla.h"
#include "geometria/Geometria.h"
#include "core/RedNeu.h"

namespace vexdra {

// The scroll state: pixels per cell and the first cell shown.
struct Vista {
  int XUnit = 33, YUnit = 33;
  int XPos = 0, YPos = 0;
};

// The smallest and largest zoom divisors.
inline constexpr int kEscalaMinima = 1;
inline constexpr int kEscalaMaxima = 5;
// The scale a window starts at, and the one the clipboard picture is drawn at.
inline constexpr int kEscalaInicial = 3;
// The side of the clipboard picture in pixels.
inline constexpr int kLadoImagen = 1000;

// Orders two corners: 'ini' becomes the top-left and 'fin' the bottom-right cell.
void ordena(PosGrilla& ini, PosGrilla& fin);
// The cell under client point 'p' (may lie beyond the grid when the view does).
PosGrilla celdaDeCliente(plat::Punto p, const Vista& v);
// The client point the pointer is put on to stand over 'celda' (0 to 2 pixels
// from its top-left corner).
plat::Punto clienteDeCelda(PosGrilla celda, const Vista& v);
// The client rectangle of the cells from 'ini' to 'fin' (either order), clipped at
// the client area's top and left edges.
plat::Rect rectInvClient(PosGrilla ini, PosGrilla fin, const Vista& v);
// The same rectangle in whole-grid coordinates.
plat::Rect rectInvWindow(PosGrilla ini, PosGrilla fin, const Vista& v);
// The selection frame drawn by painting: one pixel inside the block's rectangle.
plat::Rect marcoSeleccion(PosGrilla ini, PosGrilla fin, const Vista& v);
// Where the rubber line starts: the output point of the picture in 'celda'.
plat::Punto salidaLinea(PosGrilla celda, const Vista& v, int escala);
// Where the rubber line ends: the input point of the picture in 'celda'.
plat::Punto entradaLinea(PosGrilla celda, const Vista& v, int escala);

}  // namespace vexdra
