// Where a weight diagram's pieces lie in its picture, in pixels: the matrices side
// by side, each with its title, column labels above and row labels to its left, and
// a legend below. Qt-free, so the windows' hover and the tests share it.
#pragma once

#include <cstddef>
#include <optional>
#include <utility>
#include <vector>

#include "simulator/vistas/model/DiagramaPesos.h"
#include "geometria/Geometria.h"

namespace vistas {

// The placement of one matrix.
struct MatrizColocada {
  plat::Rect celdas;     // the area of its cells
  plat::Punto titulo;    // top-left corner of its title
};

// The placement of a whole diagram.
struct GeometriaPesos {
  int lado = 0;                 // a cell's side
  int paso = 1;                 // every paso-th row and column is labelled
  int anchoEtiqueta = 0;        // room for a row label, and the height of column labels
  std::vector<MatrizColocada> matrices;
  plat::Rect leyenda;           // the legend band
  int ancho = 0, alto = 0;      // the picture's size
};

// Pixels of one character of the labels' font (the drawing uses a font that fits).
inline constexpr int kAnchoLetra = 7;
inline constexpr int kAltoLetra = 14;

// The placement: cells of 24 pixels, smaller (down to 3) for the matrices to fit in
// about 'altoMaximo' pixels.
GeometriaPesos geometriaDe(const DiagramaPesos& d, int altoMaximo = 720);

// The square drawn for a weight: centred in its cell, its area in proportion to the
// weight's magnitude over the diagram's largest (which fills the cell less a pixel
// each side); empty for a weight of 0.
plat::Rect cuadradoDe(const GeometriaPesos& g, const DiagramaPesos& d, std::size_t matriz,
                      const PesoDibujado& p);

// The cell rectangle of row 'fila', column 'columna' of a matrix.
plat::Rect celdaDe(const GeometriaPesos& g, std::size_t matriz, std::size_t fila,
                   std::size_t columna);

// The weight whose cell holds point 'p': (matrix, index in its pesos), or none.
std::optional<std::pair<std::size_t, std::size_t>> pesoEn(const GeometriaPesos& g,
                                                          const DiagramaPesos& d,
                                                          plat::Punto p);

// An RGB colour.
struct Color {
  int r = 0, g = 0, b = 0;
  friend bool operator==(const Color&, const Color&) = default;
};

// The simulator's colours: red for a positive weight, blue otherwise.
Color colorDePeso(double peso);

}  // namespace vistas
