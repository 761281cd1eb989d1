// Small hand-made training networks for the tests.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "plugin/motor/RedNeuEntBP.h"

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

// The neurons and connections of a network, before it is loaded.
struct DefinicionDePrueba {
  std::vector<NeuronaDePrueba> neuronas;
  std::vector<ConexionDePrueba> conexiones;
};

// Fully connected logistic layers of the given sizes, inputs first and outputs last,
// each neuron's connections in the order of its sources; weights and thresholds drawn
// from 'g' in [-0.5, 0.5].
inline DefinicionDePrueba redEnCapas(const std::vector<std::uint16_t>& capas, std::mt19937& g) {
  std::uniform_real_distribution<double> valor(-0.5, 0.5);
  DefinicionDePrueba d;
  std::vector<std::uint16_t> primera;  // ID of each layer's first neuron
  for (std::size_t c = 0; c < capas.size(); ++c) {
    primera.push_back(static_cast<std::uint16_t>(d.neuronas.size() + 1));
    const std::uint16_t tipo = c == 0 ? NeuEntrada : c + 1 == capas.size() ? NeuSalida : NeuOculta;
    for (std::uint16_t k = 0; k < capas[c]; ++k) d.neuronas.push_back({tipo, valor(g)});
  }
  for (std::size_t c = 1; c < capas.size(); ++c)
    for (std::uint16_t j = 0; j < capas[c]; ++j)
      for (std::uint16_t k = 0; k < capas[c - 1]; ++k)
        d.conexiones.push_back({static_cast<std::uint16_t>(primera[c - 1] + k),
                                static_cast<std::uint16_t>(primera[c] + j), valor(g)});
  return d;
}

// "2-2-1": the layer sizes, for the traces of the tests.
inline std::string nombre(const std::vector<std::uint16_t>& capas) {
  std::string s;
  for (std::uint16_t c : capas) s += (s.empty() ? "" : "-") + std::to_string(c);
  return s;
}

// Every third neuron after the inputs a hyperbolic tangent, every fifth linear, every
// fourth with its threshold fixed: what takes a kernel off its logistic paths.
inline void mezcla(DefinicionDePrueba& d) {
  for (std::size_t i = 0; i < d.neuronas.size(); ++i) {
    NeuronaDePrueba& n = d.neuronas[i];
    if (n.tipo == NeuEntrada) continue;
    if (i % 3 == 0) n.funcion = FunTangh;
    if (i % 5 == 0) n.funcion = FunLineal;
    if (i % 4 == 0) n.fijo = 1;
  }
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
