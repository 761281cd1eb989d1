#include "trainer/model/GeometriaGraficas.h"

#include <cmath>

namespace murvo {

namespace {

constexpr int kEjeSuperior = 125;
constexpr int kEjeInferior = 275;
constexpr double kAltoEscala = 100.0;
constexpr int kOrigenX = 74;  // sample i's segment runs from x = 74 + i to 75 + i
// Far outside any window, yet inside an int: off-scale values stay unclipped in
// effect without overflowing the conversion.
constexpr double kLimiteY = 30000.0;

// Truncates toward zero, as the charts always did; a zero scale or a non-finite
// value lies on the axis rather than failing.
int alturaSobreEje(int eje, float v, float escala) {
  double y = eje - kAltoEscala * static_cast<double>(v) / static_cast<double>(escala);
  if (!std::isfinite(y)) return eje;
  if (y > kLimiteY) y = kLimiteY;
  if (y < -kLimiteY) y = -kLimiteY;
  return static_cast<int>(y);
}

}  // namespace

int yR(float v, float escala) { return alturaSobreEje(kEjeSuperior, v, escala); }
int yM(float v, float escala) { return alturaSobreEje(kEjeInferior, v, escala); }

std::vector<Segmento> lineasFijas() {
  return {
      {0, 150, 600, 150},  // between the two charts
      {400, 0, 400, 340},  // between the charts and the panel
      {70, 25, 75, 25},    {75, 25, 75, 125},    {75, 125, 375, 125},  {375, 125, 375, 130},
      {70, 175, 75, 175},  {75, 175, 75, 275},   {75, 275, 375, 275},  {375, 275, 375, 280},
  };
}

std::vector<Segmento> segmentosDeMuestra(const EstadoEntrenador& e, int i) {
  std::vector<Segmento> s;
  if (i < 1 || i >= kMuestrasGrafica) return s;
  const int x1 = kOrigenX + i, x2 = kOrigenX + i + 1;
  if (e.HayGenera && i % 5 == 0) {
    int y = yR(e.GraficaGenera[i], e.EscalaRMS);
    s.push_back({x1, y, x2, y});
  }
  s.push_back({x1, yR(e.GraficaRMS[i - 1], e.EscalaRMS), x2, yR(e.GraficaRMS[i], e.EscalaRMS)});
  s.push_back({x1, yM(e.GraficaMAX[i - 1], e.EscalaMAX), x2, yM(e.GraficaMAX[i], e.EscalaMAX)});
  return s;
}

std::vector<Segmento> segmentosDeCurvas(const EstadoEntrenador& e) {
  std::vector<Segmento> s;
  const int hasta = e.iterar % kMuestrasGrafica;
  for (int i = 1; i < hasta; ++i) {
    for (const Segmento& t : segmentosDeMuestra(e, i)) s.push_back(t);
  }
  return s;
}

std::vector<Segmento> marcaConservada(const EstadoEntrenador& e) {
  const int i = e.IteracionMejor - e.base();
  if (e.IteracionMejor < 0 || i < 0 || i >= kMuestrasGrafica) return {};
  const int x = kOrigenX + i + 1;
  return {{x, kEjeSuperior - 100, x, kEjeSuperior}, {x, kEjeInferior - 100, x, kEjeInferior}};
}

}  // namespace murvo
