// Fully connected layered networks with reproducible weights and data, shared by
// the two sides of the training benchmark.
#pragma once

#include <cstdint>
#include <random>
#include <vector>

#include "plugin/motor/RedNeuEntBP.h"

struct Topologia {
  const char* nombre;
  std::vector<std::uint16_t> capas;  // neurons per layer, inputs first
};

// The weight of the connection into neuron 'destino' of layer 'capa' from neuron
// 'fuente' of the layer before; fuente == size of that layer is the threshold.
inline double pesoInicial(std::size_t capa, std::size_t fuente, std::size_t destino) {
  std::uint64_t x = (capa * 1000003u + fuente) * 1000033u + destino + 1;
  x ^= x >> 33;
  x *= 0xff51afd7ed558ccdULL;
  x ^= x >> 33;
  return double(x % 20001) / 10000.0 - 1.0;  // in [-1, 1]
}

// A logistic network of the topology, ordered, with the weights of pesoInicial.
inline void construyeRed(gradel::RedNeuEntBP& red, const Topologia& t) {
  std::uint32_t neuronas = 0, conexiones = 0;
  for (std::size_t c = 0; c < t.capas.size(); ++c) {
    neuronas += t.capas[c];
    if (c > 0) conexiones += std::uint32_t(t.capas[c - 1]) * t.capas[c];
  }
  red.putMaxNeuronas(static_cast<std::uint16_t>(neuronas));
  red.putMaxConexiones(static_cast<std::uint16_t>(conexiones));
  std::vector<std::uint16_t> primera;  // ID of the first neuron of each layer
  std::uint16_t id = 1;
  for (std::size_t c = 0; c < t.capas.size(); ++c) {
    primera.push_back(id);
    std::uint16_t tipo = c == 0 ? NeuEntrada : c + 1 == t.capas.size() ? NeuSalida : NeuOculta;
    for (std::uint16_t k = 0; k < t.capas[c]; ++k, ++id) {
      double umbral = c == 0 ? 0.0 : pesoInicial(c, t.capas[c - 1], k);
      red.add(Neurona(id, umbral, tipo, FunLogistica, PosGrilla{}));
    }
  }
  for (std::size_t c = 1; c < t.capas.size(); ++c)
    for (std::uint16_t d = 0; d < t.capas[c]; ++d)
      for (std::uint16_t f = 0; f < t.capas[c - 1]; ++f)
        red.add(Conexion(static_cast<std::uint16_t>(primera[c - 1] + f),
                         static_cast<std::uint16_t>(primera[c] + d), pesoInicial(c, f, d), 0));
  red.ordena();
}

// 'n' rows of inputs in [0, 1] followed by targets in [0.1, 0.9].
inline std::vector<float> datosDeEntrenamiento(const Topologia& t, std::uint16_t n) {
  std::mt19937 g(12345);
  std::uniform_real_distribution<float> entrada(0.0f, 1.0f), objetivo(0.1f, 0.9f);
  std::vector<float> filas;
  for (std::uint16_t j = 0; j < n; ++j) {
    for (std::uint16_t k = 0; k < t.capas.front(); ++k) filas.push_back(entrada(g));
    for (std::uint16_t k = 0; k < t.capas.back(); ++k) filas.push_back(objetivo(g));
  }
  return filas;
}

// Weights updated per pattern: connections plus one threshold per non-input neuron.
inline double pesosPorPatron(const Topologia& t) {
  double total = 0;
  for (std::size_t c = 1; c < t.capas.size(); ++c) total += double(t.capas[c - 1] + 1) * t.capas[c];
  return total;
}
