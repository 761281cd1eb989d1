// A picture ready to be drawn at its size: a weight diagram or a response map with
// its placement. The windows show it, put it on the clipboard and save it; lormi
// writes it. Needs Qt Gui only.
#pragma once

#include <functional>
#include <string>

#include <QImage>

#include "simulator/vistas/model/DiagramaPesos.h"
#include "simulator/vistas/model/MapaRespuesta.h"

class QPainter;

namespace vistas {

// A picture's size and how to draw it.
struct Lamina {
  int ancho = 0, alto = 0;
  std::function<void(QPainter&)> dibuja;
};

// The weight diagram's picture (it keeps a copy of the diagram).
Lamina laminaDe(const DiagramaPesos& d);
// The response map's picture.
Lamina laminaDe(const MapaRespuesta& m);

// The formats a picture is written in.
enum class Formato { Png, Svg };

// The picture on white at 'factor' pixels per unit.
QImage imagenDe(const Lamina& l, int factor = 1);
// The bytes of the picture as PNG, or as SVG of its size in pixels.
std::string bytesDe(const Lamina& l, Formato formato, int factor = 1);
// The format a file name asks for by its extension (.png, .svg, any case); false
// for any other.
bool formatoDeNombre(const std::string& ruta, Formato& formato);

}  // namespace vistas
