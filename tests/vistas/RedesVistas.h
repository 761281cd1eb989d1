// Small hand-weighted networks for the views' tests.
#pragma once

#include <string>

#include "core/RedEnMemoria.h"
#include "core/Vexdraco.h"

namespace vistas_prueba {

inline Neurona neurona(std::uint16_t id, double umbral, std::uint16_t tipo, std::int16_t x,
                       std::int16_t y) {
  return Neurona(id, umbral, tipo, FunLogistica, PosGrilla{x, y});
}

// Two inputs feeding one output with weights +1 and -1, threshold 0.5.
inline RedEnMemoria masMenosUno() {
  RedEnMemoria r;
  r.Neuronas = {neurona(1, 0, NeuEntrada, 0, 0), neurona(2, 0, NeuEntrada, 0, 1),
                neurona(3, 0.5, NeuSalida, 2, 0)};
  r.Conexiones = {Conexion(1, 3, 1.0, 0), Conexion(2, 3, -1.0, 0)};
  return r;
}

// A network file's records.
inline RedEnMemoria leeRed(const std::string& ruta) {
  RedEnMemoria r;
  RedNeuDisco archivo(ruta.c_str(), RedNeuDisco::entrada, 0);
  archivo.copiar(r);
  return r;
}

}  // namespace vistas_prueba
