// Where a response map's pieces lie in its picture, and its colours: the surface
// in a square, the axes' numbers below and to its left, the legend to its right.
// Qt-free.
#pragma once

#include <string>

#include "geometria/Geometria.h"
#include "simulator/vistas/model/GeometriaPesos.h"
#include "simulator/vistas/model/MapaRespuesta.h"

namespace vistas {

// The placement of a response map.
struct GeometriaMapa {
  plat::Rect superficie;  // the coloured square
  plat::Rect leyenda;     // the colour bar or the class list
  int ancho = 0, alto = 0;
};

// The placement for a surface of 'lado' pixels.
GeometriaMapa geometriaMapaDe(const MapaRespuesta& m, int lado = 400);

// The picture point of input values (x, y): y grows upwards.
plat::Punto puntoDe(const GeometriaMapa& g, const MapaRespuesta& m, float x, float y);

// The cell of grid point (i, j): the grid points lie at the cells' centres.
plat::Rect celdaMapaDe(const GeometriaMapa& g, const MapaRespuesta& m, int i, int j);

// The colour of a value on the scale from 'bajo' (blue) through white to 'alto' (red).
Color colorDeValor(float valor, float bajo, float alto);
// A light colour for the area of class k, and a strong one for its patterns.
Color colorDeClase(int clase);
Color colorDeMarca(int clase);

// The axes' captions: "entrada 1" and the like.
std::string nombreEntrada(std::size_t entrada);
// The legend's caption: "salida 2", or "clase ganadora".
std::string nombreMapa(const MapaRespuesta& m);

}  // namespace vistas
