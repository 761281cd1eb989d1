// Where the two error charts and their curves lie in the window's client area.
#pragma once

#include <vector>

#include "trainer/model/EstadoEntrenador.h"

namespace murvo {

// A one-pixel line between two client-area points.
struct Segmento {
  int x1, y1, x2, y2;
  bool operator==(const Segmento&) const = default;
};

// The upper chart's y for an error value: 100 pixels above its axis at full scale.
int yR(float v, float escala);
// The lower chart's y for an error value.
int yM(float v, float escala);

// The frame lines and both charts' axes with their ticks, as segments.
std::vector<Segmento> lineasFijas();
// The segments that end at sample index i: the generalization mark (when measured
// and i is a multiple of 5), the upper-chart segment and the lower-chart segment.
std::vector<Segmento> segmentosDeMuestra(const EstadoEntrenador& e, int i);
// Every sample's segments of the current block that a full repaint draws
// (indices 1 up to the newest).
std::vector<Segmento> segmentosDeCurvas(const EstadoEntrenador& e);

// The mark of the iteration whose network was kept by early stopping: a line across
// both charts at its sample, when it lies in the current block; none otherwise.
std::vector<Segmento> marcaConservada(const EstadoEntrenador& e);

}  // namespace murvo
