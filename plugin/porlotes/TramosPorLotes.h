// Runs of neurons the sweeps carry through together: consecutive non-input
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

// The runs of the backward sweep: consecutive hidden neurons whose outgoing connections
// reach the same neurons in the same order, all of them after the run, with the
// positions those connections reach (the rows of error terms the run reads) in
// 'destinos'.
struct TramosAtras {
  std::vector<TramoPorLotes> tramos;
  std::vector<std::size_t> inicio;      // each run's first entry in destinos
  std::vector<std::uint16_t> destinos;  // per run, the neuron each outgoing connection reaches
};

// The neuron that hidden neuron i's r-th outgoing connection reaches.
inline std::uint16_t destinoDe(const EstadoCompacto& e, std::size_t i, std::size_t r) {
  return e.hasta[e.salientes[std::size_t(e.apunSal[i]) + r]];
}

inline TramosAtras tramosAtrasDe(const EstadoCompacto& e) {
  TramosAtras t;
  auto mismos = [&](std::size_t a, std::size_t b) {
    if (e.nSal[a] != e.nSal[b]) return false;
    for (std::size_t r = 0; r < e.nSal[a]; ++r)
      if (destinoDe(e, a, r) != destinoDe(e, b, r)) return false;
    return true;
  };
  for (std::size_t i = e.NumEntradas; i < e.primeraSalida(); ++i) {
    bool despues = true;
    for (std::size_t r = 0; r < e.nSal[i]; ++r) despues = despues && destinoDe(e, i, r) > i;
    if (!t.tramos.empty() && despues && mismos(t.tramos.back().primera, i)) {
      ++t.tramos.back().cuantas;
      continue;
    }
    t.tramos.push_back({std::uint16_t(i), 1});
    t.inicio.push_back(t.destinos.size());
    for (std::size_t r = 0; r < e.nSal[i]; ++r) t.destinos.push_back(destinoDe(e, i, r));
  }
  return t;
}

}  // namespace gradel
