// The numbers behind the pictures as CSV, for plotting elsewhere.
#pragma once

#include <iosfwd>

#include "simulator/vistas/model/DiagramaPesos.h"
#include "simulator/vistas/model/MapaRespuesta.h"

namespace vistas {

// "matriz,desde,hasta,peso": one row per square; a threshold's desde is "umbral".
void escribeTablaPesos(std::ostream& s, const DiagramaPesos& d);

// "entrada X,entrada Y,salida N" (or "clase ganadora", then its output's value):
// one row per grid point, x varying fastest.
void escribeTablaRespuesta(std::ostream& s, const MapaRespuesta& m);

}  // namespace vistas
