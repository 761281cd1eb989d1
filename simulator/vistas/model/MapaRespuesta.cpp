/*
 * Computes a response map: calculaMapa checks the request, evaluates the network at each grid
 * point, fixes the colour scale, places the patterns and finally extracts the contour. The steps
 * share one MapaRespuesta and run in that order, because the scale and the contour read the values
 * the grid step stored. Grids are stored by rows, with column i of row j at j * puntos + i.
 * pedidoPorDefecto prepares a request from the patterns, and contornoDe and fronterasDe turn a
 * finished grid into segments.
 */
#include "simulator/vistas/model/MapaRespuesta.h"

#include <algorithm>
#include <limits>

namespace vistas {

namespace {

// There is one step fewer than points: 51 points from 0 to 1 are 0.02 apart. A single point gets
// step 0 instead of a division by zero.
float paso(float bajo, float alto, int puntos) {
  return puntos > 1 ? (alto - bajo) / static_cast<float>(puntos - 1) : 0.0f;
}

// Among equal values the first wins, so ties go to the lowest class.
std::size_t ganadora(const float* v, std::size_t n) {
  return static_cast<std::size_t>(std::max_element(v, v + n) - v);
}

// Relies on the checks in calculaMapa: both input indices, and the output index when one value is
// mapped, must exist in the network.
void evaluaRejilla(const RedEvaluable& red, MapaRespuesta& m) {
  const PedidoRespuesta& p = m.pedido;
  std::vector<float> entradas = p.fijas, salidas(red.numSalidas);
  // The evaluation reads numEntradas floats through a bare pointer, so the held values are cut to
  // that length or filled up with 0.5.
  entradas.resize(red.numEntradas, 0.5f);
  const std::size_t salida = p.salida.value_or(0);
  m.valores.assign(static_cast<std::size_t>(p.puntos) * p.puntos, 0.0f);
  if (m.porClase) m.clases.assign(m.valores.size(), 0);
  for (int j = 0; j < p.puntos; ++j)
    for (int i = 0; i < p.puntos; ++i) {
      // Only these two entries change from point to point; the others keep their held values.
      entradas[p.entradaX] = xDeColumna(p, i);
      entradas[p.entradaY] = yDeFila(p, j);
      red.evalua(entradas.data(), salidas.data());
      const std::size_t k = static_cast<std::size_t>(j) * p.puntos + i;
      if (m.porClase) {
        const std::size_t c = ganadora(salidas.data(), salidas.size());
        m.clases[k] = static_cast<int>(c);
        // The winner's own output is kept too, so a class map also has values for the scale and
        // the table.
        m.valores[k] = salidas[c];
      } else {
        m.valores[k] = salidas[salida];
      }
    }
}

void marcaPatrones(MapaRespuesta& m, const RedEvaluable& red,
                   const std::vector<std::vector<float>>& patrones) {
  const PedidoRespuesta& p = m.pedido;
  for (const std::vector<float>& fila : patrones) {
    // A row too short to hold all the inputs is skipped, which keeps the indexing below in range.
    if (fila.size() < red.numEntradas) continue;
    PatronMarcado marca{fila[p.entradaX], fila[p.entradaY], 0, 0};
    const std::size_t objetivos = fila.size() - red.numEntradas;
    if (objetivos > 0) {
      const float* t = fila.data() + red.numEntradas;
      // If a row has fewer targets than the output asks for, the last target is used: output index
      // 3 with 2 targets reads target 1.
      marca.objetivo = t[std::min(p.salida.value_or(0), objetivos - 1)];
      marca.clase = static_cast<int>(ganadora(t, objetivos));
    }
    m.patrones.push_back(marca);
  }
}

}  // namespace

float xDeColumna(const PedidoRespuesta& p, int i) {
  // The last column returns xMax itself, so rounding in the step cannot leave the grid short of
  // the range or past it.
  return i == p.puntos - 1 ? p.xMax : p.xMin + static_cast<float>(i) * paso(p.xMin, p.xMax, p.puntos);
}

float yDeFila(const PedidoRespuesta& p, int j) {
  return j == p.puntos - 1 ? p.yMax : p.yMin + static_cast<float>(j) * paso(p.yMin, p.yMax, p.puntos);
}

std::vector<float> mediasDe(const std::vector<std::vector<float>>& filas, std::size_t numEntradas) {
  // Sums in double, so that adding many rows loses less precision than in float.
  std::vector<double> suma(numEntradas, 0.0);
  std::size_t cuantas = 0;
  for (const std::vector<float>& f : filas) {
    if (f.size() < numEntradas) continue;
    for (std::size_t k = 0; k < numEntradas; ++k) suma[k] += f[k];
    ++cuantas;
  }
  std::vector<float> medias(numEntradas, 0.5f);
  if (cuantas > 0)
    for (std::size_t k = 0; k < numEntradas; ++k)
      medias[k] = static_cast<float>(suma[k] / static_cast<double>(cuantas));
  return medias;
}

PedidoRespuesta pedidoPorDefecto(std::size_t numEntradas, std::size_t x, std::size_t y,
                                 const std::vector<std::vector<float>>& patrones) {
  PedidoRespuesta p;
  p.entradaX = x;
  p.entradaY = y;
  p.fijas = mediasDe(patrones, numEntradas);
  // The limits start inverted, so the first usable row sets both. If they stay inverted, no row
  // was usable and the request keeps its default ranges.
  float xMin = std::numeric_limits<float>::max(), xMax = std::numeric_limits<float>::lowest();
  float yMin = xMin, yMax = xMax;
  for (const std::vector<float>& f : patrones) {
    if (f.size() < numEntradas || x >= numEntradas || y >= numEntradas) continue;
    xMin = std::min(xMin, f[x]);
    xMax = std::max(xMax, f[x]);
    yMin = std::min(yMin, f[y]);
    yMax = std::max(yMax, f[y]);
  }
  if (xMin > xMax) return p;  // no patterns: 0 to 1
  // A constant input still gets a span to map over.
  const auto abre = [](float& bajo, float& alto) {
    // The padding goes on each side: 2 to 12 becomes 1 to 13, while a constant 3 becomes 2.5 to
    // 3.5.
    const float margen = alto > bajo ? (alto - bajo) / 10 : 0.5f;
    bajo -= margen;
    alto += margen;
  };
  abre(xMin, xMax);
  abre(yMin, yMax);
  p.xMin = xMin;
  p.xMax = xMax;
  p.yMin = yMin;
  p.yMax = yMax;
  return p;
}

MapaRespuesta calculaMapa(const RedEvaluable& red, const PedidoRespuesta& pedido,
                          const std::vector<std::vector<float>>& patrones) {
  MapaRespuesta m;
  m.pedido = pedido;
  // Two points per side are the least that form a square for the contour, and they keep the step
  // above zero points apart.
  m.pedido.puntos = std::max(pedido.puntos, 2);
  // With a single output there is nothing to compare, so a request without an output maps that
  // output's value.
  m.porClase = !pedido.salida && red.numSalidas > 1;
  m.numClases = m.porClase ? red.numSalidas : 0;
  // A request that names inputs or an output the network lacks maps nothing.
  if (!red.evalua || pedido.entradaX >= red.numEntradas || pedido.entradaY >= red.numEntradas ||
      pedido.salida.value_or(0) >= red.numSalidas)
    return m;
  // The check above also turns away a network with no outputs, since index 0 fails against a count
  // of 0. From here there are values for ganadora and minmax_element to work on.
  evaluaRejilla(red, m);
  const auto [bajo, alto] = std::minmax_element(m.valores.begin(), m.valores.end());
  // The scale widens but never narrows: outputs from 0.2 to 0.9 keep 0 to 1, while outputs from
  // -0.3 to 1.4 use their own limits.
  m.minimo = std::min(0.0f, *bajo);
  m.maximo = std::max(1.0f, *alto);
  marcaPatrones(m, red, patrones);
  m.contorno = m.porClase ? fronterasDe(m) : contornoDe(m, 0.5f);
  return m;
}

std::vector<std::array<PuntoDatos, 2>> contornoDe(const MapaRespuesta& m, float nivel) {
  std::vector<std::array<PuntoDatos, 2>> segmentos;
  const PedidoRespuesta& p = m.pedido;
  const int n = p.puntos;
  // A map without values gives no segments instead of reading past the vector.
  if (m.valores.size() != static_cast<std::size_t>(n) * n) return segmentos;
  const auto valor = [&](int i, int j) { return m.valores[static_cast<std::size_t>(j) * n + i]; };
  // Where the level crosses the edge between two grid points.
  const auto cruce = [&](int i0, int j0, int i1, int j1) {
    const float a = valor(i0, j0), b = valor(i1, j1);
    // Linear interpolation gives the share of the way from a to b: with a = 0.2, b = 0.6 and level
    // 0.5, t is 0.75.
    const float t = a == b ? 0.5f : (nivel - a) / (b - a);
    const float x0 = xDeColumna(p, i0), y0 = yDeFila(p, j0);
    return PuntoDatos{x0 + t * (xDeColumna(p, i1) - x0), y0 + t * (yDeFila(p, j1) - y0)};
  };
  for (int j = 0; j + 1 < n; ++j)
    for (int i = 0; i + 1 < n; ++i) {
      // Corners counter-clockwise from (i, j); the crossed edges pair up in order.
      const int esquinas[4][2] = {{i, j}, {i + 1, j}, {i + 1, j + 1}, {i, j + 1}};
      std::vector<PuntoDatos> cruces;
      for (int e = 0; e < 4; ++e) {
        const int* a = esquinas[e];
        const int* b = esquinas[(e + 1) % 4];
        // A value equal to the level counts as above it. Going round the four corners, the side
        // changes an even number of times, so there are 0, 2 or 4 crossings and none is left
        // unpaired.
        if ((valor(a[0], a[1]) >= nivel) != (valor(b[0], b[1]) >= nivel))
          cruces.push_back(cruce(a[0], a[1], b[0], b[1]));
      }
      // With four crossings, the lower edge is joined to the right one and the upper edge to the
      // left one, whatever the value in the middle of the square.
      for (std::size_t k = 0; k + 1 < cruces.size(); k += 2)
        segmentos.push_back({cruces[k], cruces[k + 1]});
    }
  return segmentos;
}

std::vector<std::array<PuntoDatos, 2>> fronterasDe(const MapaRespuesta& m) {
  std::vector<std::array<PuntoDatos, 2>> segmentos;
  const PedidoRespuesta& p = m.pedido;
  const int n = p.puntos;
  if (m.clases.size() != static_cast<std::size_t>(n) * n) return segmentos;
  const auto clase = [&](int i, int j) { return m.clases[static_cast<std::size_t>(j) * n + i]; };
  // Half way to the neighbour on each side; the grid's edges close the border.
  const auto medioX = [&](int i) {
    return i < 0 ? p.xMin : i >= n - 1 ? p.xMax : (xDeColumna(p, i) + xDeColumna(p, i + 1)) / 2;
  };
  const auto medioY = [&](int j) {
    return j < 0 ? p.yMin : j >= n - 1 ? p.yMax : (yDeFila(p, j) + yDeFila(p, j + 1)) / 2;
  };
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < n; ++i) {
      // Looking only at the right and upper neighbours visits each pair once, so no border is
      // added twice. A change along x gives a vertical segment as tall as the point's cell.
      if (i + 1 < n && clase(i, j) != clase(i + 1, j))
        segmentos.push_back({PuntoDatos{medioX(i), medioY(j - 1)}, PuntoDatos{medioX(i), medioY(j)}});
      if (j + 1 < n && clase(i, j) != clase(i, j + 1))
        segmentos.push_back({PuntoDatos{medioX(i - 1), medioY(j)}, PuntoDatos{medioX(i), medioY(j)}});
    }
  return segmentos;
}

}  // namespace vistas
