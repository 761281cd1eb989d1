// A network held as plain records in memory: keeps every record it is handed, in
// order, and hands them back the same way. Tests, benchmarks and tools build
// networks with it.
#pragma once

#include <cstdint>
#include <vector>

// From its own folder, as the network file's headers are: outside tools compile it with
// this folder alone on their include path.
#include "RedNeu.h"

class RedEnMemoria : public RedNeu {
 public:
  // Hands every stored neuron, then every stored connection, to destino.
  void copiar(RedNeu& destino) override {
    for (const Neurona& n : Neuronas) destino.add(n);
    for (const Conexion& c : Conexiones) destino.add(c);
  }
  std::uint16_t add(const Neurona& origen) override {
    Neuronas.push_back(origen);
    return 1;
  }
  std::int16_t add(const Conexion& origen) override {
    Conexiones.push_back(origen);
    return 1;
  }
  std::uint16_t numNeuronas() override { return static_cast<std::uint16_t>(Neuronas.size()); }
  std::uint16_t numConexiones() override {
    return static_cast<std::uint16_t>(Conexiones.size());
  }

  std::vector<Neurona> Neuronas;
  std::vector<Conexion> Conexiones;
};
