// The drawing of the two views with Qt's painter, the one place the windows and
// lormi draw them.
#pragma once

#include "simulator/vistas/model/DiagramaPesos.h"
#include "simulator/vistas/model/GeometriaMapa.h"
#include "simulator/vistas/model/GeometriaPesos.h"
#include "simulator/vistas/model/MapaRespuesta.h"

class QPainter;

namespace vistas {

// The weight diagram: titles, labels, the squares and the legend, on white.
void dibujaPesos(QPainter& p, const DiagramaPesos& d, const GeometriaPesos& g);

// The response map: the surface, the 0.5 contour, the patterns, the axes and the legend.
void dibujaMapa(QPainter& p, const MapaRespuesta& m, const GeometriaMapa& g);

}  // namespace vistas
