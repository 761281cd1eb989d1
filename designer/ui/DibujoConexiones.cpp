#include "designer/ui/DibujoConexiones.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vexdra {

namespace {

// One connection to draw: a line (two points) or a loop (four).
struct Trazo {
  std::array<plat::Punto, 4> puntos;
  std::uint8_t numPuntos;
  bool guiones;
  std::uint32_t color;
};

struct Recoleccion {
  const Grilla* grilla;
  int escala;
  plat::Rect area;
  std::vector<Trazo>* trazos;
};

// True when the box of the points, one pixel wider each way, meets 'area': a
// connection that cannot leave a pixel there costs no more than this test.
bool toca(const Trazo& t, const plat::Rect& area) {
  int x0 = t.puntos[0].x, x1 = x0, y0 = t.puntos[0].y, y1 = y0;
  for (std::uint8_t k = 1; k < t.numPuntos; ++k) {
    x0 = std::min(x0, t.puntos[k].x);
    x1 = std::max(x1, t.puntos[k].x);
    y0 = std::min(y0, t.puntos[k].y);
    y1 = std::max(y1, t.puntos[k].y);
  }
  return x1 + 1 >= area.left && x0 - 1 < area.right && y1 + 1 >= area.top && y0 - 1 < area.bottom;
}

void recoge(Object& o, void* arg) {
  auto& r = *static_cast<Recoleccion*>(arg);
  const auto& c = static_cast<ConexionDis&>(o);
  Trazo t{};
  t.color = c.getPeso() < 0 ? kColorNegativa : kColorPositiva;
  t.guiones = c.getFija() == 1;
  const PosGrilla ini = r.grilla->Posiciones[c.getnFil()];
  if (c.getnFil() == c.getnCol()) {
    t.puntos = lazoConexion(ini, r.escala);
    t.numPuntos = 4;
  } else {
    const auto linea = lineaConexion(ini, r.grilla->Posiciones[c.getnCol()], r.escala);
    t.puntos[0] = linea[0];
    t.puntos[1] = linea[1];
    t.numPuntos = 2;
  }
  if (toca(t, r.area)) r.trazos->push_back(t);
}

}  // namespace

void dibujaConexiones(const BufferPixeles& buffer, RedNeuDis& red, const Grilla& grilla,
                      int escala, const plat::Rect& area) {
  // Gathered first and drawn after: walking the matrix and writing pixels in turn
  // would push each other out of the cache.
  std::vector<Trazo> trazos;
  trazos.reserve(red.numConexiones());
  Recoleccion r{&grilla, escala, area, &trazos};
  red.leeConexiones(recoge, &r);
  for (const Trazo& t : trazos)
    for (std::uint8_t k = 1; k < t.numPuntos; ++k)
      trazaLinea(buffer, t.puntos[k - 1], t.puntos[k], t.color, t.guiones, area);
}

}  // namespace vexdra
