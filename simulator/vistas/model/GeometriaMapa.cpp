/*
 * Turns a response map into pixel positions, colours and captions, with no drawing of its own.
 * geometriaMapaDe fixes the rectangles first; puntoDe and celdaMapaDe then place input values and
 * grid cells inside its surface, both with y growing upwards, so that a grid point falls in the
 * middle of its cell up to rounding. The colour and caption functions need no placement, and
 * indices counted from 0 become text counted from 1.
 */
#include "simulator/vistas/model/GeometriaMapa.h"

#include <algorithm>
#include <cmath>

namespace vistas {

namespace {

constexpr int kMargen = 10;
constexpr int kEjes = 56;       // room for the axes' numbers and captions
constexpr int kAnchoLeyenda = 130;

Color mezcla(Color a, Color b, float t) {
  const auto canal = [t](int x, int y) {
    return static_cast<int>(std::lround(static_cast<float>(x) + t * static_cast<float>(y - x)));
  };
  return {canal(a.r, b.r), canal(a.g, b.g), canal(a.b, b.b)};
}

// Ten colours told apart easily; classes beyond them repeat.
constexpr Color kClases[] = {{31, 119, 180}, {255, 127, 14}, {44, 160, 44},  {214, 39, 40},
                             {148, 103, 189}, {140, 86, 75}, {227, 119, 194}, {127, 127, 127},
                             {188, 189, 34}, {23, 190, 207}};

}  // namespace

// The layout depends on the side alone. With lado 400 the surface spans (66, 10) to (466, 410),
// the legend runs from x 486 to 616, and the picture is 626 by 466.
GeometriaMapa geometriaMapaDe(const MapaRespuesta&, int lado) {
  GeometriaMapa g;
  g.superficie = {kMargen + kEjes, kMargen, kMargen + kEjes + lado, kMargen + lado};
  g.leyenda = {g.superficie.right + 2 * kMargen, kMargen,
               g.superficie.right + 2 * kMargen + kAnchoLeyenda, kMargen + lado};
  g.ancho = g.leyenda.right + kMargen;
  g.alto = g.superficie.bottom + kEjes;
  return g;
}

plat::Punto puntoDe(const GeometriaMapa& g, const MapaRespuesta& m, float x, float y) {
  const PedidoRespuesta& p = m.pedido;
  const plat::Rect& s = g.superficie;
  // A range without width would divide by zero, so its values go to the middle. Values outside the
  // range are not clamped and land outside the span of the grid points.
  const float tx = p.xMax > p.xMin ? (x - p.xMin) / (p.xMax - p.xMin) : 0.5f;
  const float ty = p.yMax > p.yMin ? (y - p.yMin) / (p.yMax - p.yMin) : 0.5f;
  // The grid points lie at the centres of cells that fill the square.
  const float celdaX = static_cast<float>(s.ancho()) / static_cast<float>(p.puntos);
  const float celdaY = static_cast<float>(s.alto()) / static_cast<float>(p.puntos);
  // The first and last grid points sit half a cell inside the edges, so the range covers the side
  // less one cell. With side 400 and 51 points a cell is 7.84 wide: xMin falls at pixel 70 and
  // xMax at 462.
  const float px = static_cast<float>(s.left) + celdaX / 2 + tx * (static_cast<float>(s.ancho()) - celdaX);
  const float py = static_cast<float>(s.bottom) - celdaY / 2 - ty * (static_cast<float>(s.alto()) - celdaY);
  return {static_cast<int>(std::lround(px)), static_cast<int>(std::lround(py))};
}

plat::Rect celdaMapaDe(const GeometriaMapa& g, const MapaRespuesta& m, int i, int j) {
  const int n = m.pedido.puntos;
  const plat::Rect& s = g.superficie;
  // Multiplying before dividing makes neighbouring cells share an edge and keeps rounding from
  // adding up. For 400 pixels and 51 cells the edges are 0, 7, 15, 23 and so on, ending exactly at
  // 400.
  const auto borde = [n](int desde, int largo, int k) { return desde + largo * k / n; };
  // Row 0 is at the bottom, so the upper edge comes from j + 1.
  return {borde(s.left, s.ancho(), i), s.bottom - borde(0, s.alto(), j + 1),
          borde(s.left, s.ancho(), i + 1), s.bottom - borde(0, s.alto(), j)};
}

Color colorDeValor(float valor, float bajo, float alto) {
  constexpr Color azul{0, 0, 255}, blanco{255, 255, 255}, rojo{255, 0, 0};
  const float medio = (bajo + alto) / 2;
  // An empty or inverted scale returns before the divisions below.
  if (!(alto > bajo)) return blanco;
  // Values beyond the scale take its end colours. On a scale from 0 to 1, 0.25 is half way from
  // blue to white: (128, 128, 255).
  const float v = std::clamp(valor, bajo, alto);
  if (v < medio) return mezcla(azul, blanco, (v - bajo) / (medio - bajo));
  return mezcla(blanco, rojo, (v - medio) / (alto - medio));
}

Color colorDeClase(int clase) {
  const Color base = kClases[static_cast<std::size_t>(clase) % std::size(kClases)];
  // Six tenths of the way to white: class 0 becomes (165, 201, 225), so marks in the full colour
  // stand out on it.
  return mezcla(base, {255, 255, 255}, 0.6f);
}

Color colorDeMarca(int clase) { return kClases[static_cast<std::size_t>(clase) % std::size(kClases)]; }

std::string nombreEntrada(std::size_t entrada) { return "entrada " + std::to_string(entrada + 1); }

std::string nombreMapa(const MapaRespuesta& m) {
  if (m.porClase) return "clase ganadora";
  return "salida " + std::to_string(m.pedido.salida.value_or(0) + 1);
}

}  // namespace vistas
