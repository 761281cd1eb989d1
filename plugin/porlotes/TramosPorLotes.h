// Runs of neurons the forward sweep carries through together: consecutive non-input
// neurons whose incoming connections come from the same sources in the same order, all
// of them before the run, as the neurons of one layer of a layered network are. Their
// sums then share every source value loaded, and several neurons' chains of additions
// run side by side; each neuron's sum is still added in its own connection order.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "plugin/estado/EstadoCompacto.h"

namespace gradel {

struct TramoPorLotes {
  std::uint16_t primera;  // position of the first neuron
  std::uint16_t cuantas;  // neurons in the run
};

// Same sources, in the same order, for neurons a and b.
inline bool mismasFuentes(const EstadoCompacto& e, std::size_t a, std::size_t b) {
  if (e.nEnt[a] != e.nEnt[b]) return false;
  const auto desdeA = e.desde.begin() + e.apunEnt[a], desdeB = e.desde.begin() + e.apunEnt[b];
  return std::equal(desdeA, desdeA + e.nEnt[a], desdeB);
}

// The runs of the ordered state's non-input neurons, in position order.
inline std::vector<TramoPorLotes> tramosDe(const EstadoCompacto& e) {
  std::vector<TramoPorLotes> tramos;
  for (std::size_t i = e.NumEntradas; i < e.NumNeuronas; ++i) {
    const auto desde = e.desde.begin() + e.apunEnt[i];
    const bool antes = std::all_of(desde, desde + e.nEnt[i], [&](std::uint16_t f) {
      return !tramos.empty() && f < tramos.back().primera;
    });
    if (!tramos.empty() && antes && mismasFuentes(e, tramos.back().primera, i))
      ++tramos.back().cuantas;
    else
      tramos.push_back({std::uint16_t(i), 1});
  }
  return tramos;
}

}  // namespace gradel
