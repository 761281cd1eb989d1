// Small hand-made training networks for the tests.
#pragma once

#include <cstdint>
#include <vector>

#include "RedNeuEntBP.h"

namespace gradel {

struct NeuronaDePrueba {
  std::uint16_t tipo;
  double umbral = 0.0;
  std::uint16_t funcion = FunLogistica;
  std::uint16_t fijo = 0;
};

struct ConexionDePrueba {
  std::uint16_t desde;
  std::uint16_t hasta;
  double peso = 0.0;
  std::uint8_t fija = 0;
};

// Fills 'red' with neurons numbered 1..N in the given order (each neuron's column
// is its original ID, a marker that survives ordering) and the connections.
inline void llenaRed(RedNeuEntBP& red, const std::vector<NeuronaDePrueba>& neuronas,
                     const std::vector<ConexionDePrueba>& conexiones) {
  red.putMaxNeuronas(static_cast<std::uint16_t>(neuronas.size()));
  red.putMaxConexiones(static_cast<std::uint16_t>(conexiones.size()));
  std::uint16_t id = 0;
  for (const NeuronaDePrueba& d : neuronas) {
    ++id;
    Neurona n(id, d.umbral, d.tipo, d.funcion, PosGrilla{static_cast<std::int16_t>(id), 0});
    n.putFijoUmbral(d.fijo);
    red.add(n);
  }
  for (const ConexionDePrueba& c : conexiones) red.add(Conexion(c.desde, c.hasta, c.peso, c.fija));
}

// Changes the neuron at position i with 'cambio' and stores it back.
template <class Cambio>
void cambiaNeurona(RedNeuEntBP& red, std::uint16_t i, Cambio cambio) {
  NeuronaEnt n = red.neurona(i);
  cambio(n);
  red.putNeurona(i, n);
}

// Changes the connection at index k with 'cambio' and stores it back.
template <class Cambio>
void cambiaConexion(RedNeuEntBP& red, std::uint16_t k, Cambio cambio) {
  ConexionEnt c = red.conexion(k);
  cambio(c);
  red.putConexion(k, c);
}

}  // namespace gradel
