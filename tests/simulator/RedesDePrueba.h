// Small hand-made networks for the simulator tests.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string>

#include "core/RedEnMemoria.h"
#include "simulator/model/CargaSimulacion.h"
#include "simulator/Kelto.h"

// A neuron record: identifier, type, threshold, activation code, cell.
inline Neurona neurona(std::uint16_t id, std::uint16_t tipo, double umbral = 0.0,
                       std::uint16_t func = FunLineal, std::int16_t x = 0, std::int16_t y = 0) {
  return Neurona(id, umbral, tipo, func, PosGrilla{x, y});
}

// A connection record between identifiers.
inline Conexion conexion(std::uint16_t desde, std::uint16_t hasta, double peso) {
  return Conexion(desde, hasta, peso, 0);
}

// The records as a network file would hand them on.
inline RedEnMemoria registros(std::initializer_list<Neurona> neuronas,
                              std::initializer_list<Conexion> conexiones) {
  RedEnMemoria red;
  for (const Neurona& n : neuronas) red.add(n);
  for (const Conexion& c : conexiones) red.add(c);
  return red;
}

// Sized and filled like the simulator's loader, but not yet ordered.
template <class Red>
std::unique_ptr<Red> llena(RedEnMemoria origen) {
  auto red = std::make_unique<Red>();
  red->putMaxNeuronas(origen.numNeuronas());
  red->putMaxConexiones(origen.numConexiones());
  origen.copiar(*red);
  return red;
}

// input 1 -> hidden 2 -> output 3, linear, unit weights.
inline RedEnMemoria cadena() {
  return registros({neurona(1, NeuEntrada), neurona(2, NeuOculta), neurona(3, NeuSalida)},
                   {conexion(1, 2, 1.0), conexion(2, 3, 1.0)});
}

// The path of a file in the examples folder.
inline std::string ejemplo(const char* nombre) { return std::string(RN_EXAMPLES_DIR) + "/" + nombre; }
