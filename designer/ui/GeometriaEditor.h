// Where the editing window draws cells, pictures and connections at each zoom
// scale, and how cells and client pixels convert both ways. Drawing positions
// come from units (a cell is 100 units, shown divided by the scale); the scroller,
// hit testing and rubber bands use the scroll unit 100 / scale per cell. Every
// division truncates toward zero. Qt-free.
#pragma once

#include <array>

#include "RedNeu.h"

namespace vexdra {

// A point in pixels.
struct PuntoPixeles {
  int x = 0;
  int y = 0;
  friend bool operator==(const PuntoPixeles&, const PuntoPixeles&) = default;
};

// A rectangle in pixels; right and bottom lie just outside it.
struct RectPixeles {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
  friend bool operator==(const RectPixeles&, const RectPixeles&) = default;
};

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

// Pixels per cell for the scroller at 'escala': 100 / escala.
int unidadCelda(int escala);
// The square a neuron picture is stretched into.
RectPixeles cuadroNeurona(PosGrilla celda, int escala);
// A connection from the picture's triangle in 'ini' to the circle's left edge in 'fin'.
std::array<PuntoPixeles, 2> lineaConexion(PosGrilla ini, PosGrilla fin, int escala);
// The three-segment loop above a neuron connected to itself.
std::array<PuntoPixeles, 4> lazoConexion(PosGrilla celda, int escala);
// Where the grid's right and bottom border lines lie: 3000 / escala.
int bordeGrilla(int escala);

// Orders two corners: 'ini' becomes the top-left and 'fin' the bottom-right cell.
void ordena(PosGrilla& ini, PosGrilla& fin);
// The cell under client point 'p' (may lie beyond the grid when the view does).
PosGrilla celdaDeCliente(PuntoPixeles p, const Vista& v);
// The client point the pointer is put on to stand over 'celda' (0 to 2 pixels
// from its top-left corner).
PuntoPixeles clienteDeCelda(PosGrilla celda, const Vista& v);
// The client rectangle of the cells from 'ini' to 'fin' (either order), clipped at
// the client area's top and left edges.
RectPixeles rectInvClient(PosGrilla ini, PosGrilla fin, const Vista& v);
// The same rectangle in whole-grid coordinates.
RectPixeles rectInvWindow(PosGrilla ini, PosGrilla fin, const Vista& v);
// The selection frame drawn by painting: one pixel inside the block's rectangle.
RectPixeles marcoSeleccion(PosGrilla ini, PosGrilla fin, const Vista& v);
// Where the rubber line starts: the output point of the picture in 'celda'.
PuntoPixeles salidaLinea(PosGrilla celda, const Vista& v, int escala);
// Where the rubber line ends: the input point of the picture in 'celda'.
PuntoPixeles entradaLinea(PosGrilla celda, const Vista& v, int escala);

}  // namespace vexdra
