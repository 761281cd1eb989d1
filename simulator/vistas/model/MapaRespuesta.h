// A response map: a network's output (or its winning class) over a grid of values
// of two of its inputs, the other inputs held; the patterns of a set on top and the
// 0.5 contour. Qt-free: the numbers and where they lie, not the drawing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace vistas {

// A network that maps numEntradas inputs to numSalidas outputs.
struct RedEvaluable {
  std::size_t numEntradas = 0, numSalidas = 0;
  std::function<void(const float* entradas, float* salidas)> evalua;
};

// The grid points per side of a map redrawn while a network trains: fewer than a
// still map's, so that a redraw costs a few percent of the time between two.
inline constexpr int kPuntosMapaVivo = 31;

// What to map.
struct PedidoRespuesta {
  std::size_t entradaX = 0, entradaY = 1;  // the two inputs, counted from 0
  std::optional<std::size_t> salida;       // the output, from 0; none: the only one, or the class
  std::vector<float> fijas;                // every input's held value
  float xMin = 0, xMax = 1, yMin = 0, yMax = 1;
  int puntos = 51;                         // grid points per side
};

// One pattern drawn over the map.
struct PatronMarcado {
  float x = 0, y = 0;
  float objetivo = 0;  // the target of the output mapped
  int clase = 0;       // the target's winning class
};

// A point in the two inputs' values.
struct PuntoDatos {
  float x = 0, y = 0;
};

// The map's numbers.
struct MapaRespuesta {
  PedidoRespuesta pedido;
  bool porClase = false;        // the winning class instead of one output's value
  std::size_t numClases = 0;
  std::vector<float> valores;   // row j (y from yMin), column i: valores[j * puntos + i]
  std::vector<int> clases;      // the winning class at each grid point (by class only)
  float minimo = 0, maximo = 1; // the colour scale: at least 0 to 1
  std::vector<PatronMarcado> patrones;
  // Segments of the 0.5 level of the output mapped, or of the borders between classes.
  std::vector<std::array<PuntoDatos, 2>> contorno;
};

// The grid value of point (i, j): xMin + i * step.
float xDeColumna(const PedidoRespuesta& p, int i);
float yDeFila(const PedidoRespuesta& p, int j);

// Each input's mean over 'filas' (inputs first in each row of 'tam' values).
std::vector<float> mediasDe(const std::vector<std::vector<float>>& filas, std::size_t numEntradas);

// The usual request: the two inputs, the held values the patterns' means (0.5
// without patterns) and each range the patterns' span padded by a tenth (0 to 1
// without patterns).
PedidoRespuesta pedidoPorDefecto(std::size_t numEntradas, std::size_t x, std::size_t y,
                                 const std::vector<std::vector<float>>& patrones);

// Evaluates the network over the grid and the contour; the patterns (rows of
// inputs then targets) are placed over it. A request naming an input or an output
// the network lacks gives a map without values.
MapaRespuesta calculaMapa(const RedEvaluable& red, const PedidoRespuesta& pedido,
                          const std::vector<std::vector<float>>& patrones = {});

// The segments where the grid's values cross 'nivel' (marching squares), in the
// inputs' values.
std::vector<std::array<PuntoDatos, 2>> contornoDe(const MapaRespuesta& m, float nivel);

// The segments between neighbouring grid points of different winning classes, half
// way between them.
std::vector<std::array<PuntoDatos, 2>> fronterasDe(const MapaRespuesta& m);

}  // namespace vistas
