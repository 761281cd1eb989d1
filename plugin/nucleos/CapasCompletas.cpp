#include "plugin/nucleos/CapasCompletas.h"

namespace gradel {

namespace {

// The neuron at position q reads exactly the neurons fuente .. fuente + numFuentes - 1,
// in that order, from its run starting at 'apun', none of them through a fixed weight.
bool leeCapa(const EstadoCompacto& e, std::size_t q, std::size_t fuente, std::size_t numFuentes,
             std::size_t apun) {
  if (e.nEnt[q] != numFuentes || e.apunEnt[q] != apun) return false;
  for (std::size_t k = 0; k < numFuentes; ++k)
    if (e.desde[apun + k] != fuente + k || e.hasta[apun + k] != q || e.fija[apun + k] != 0)
      return false;
  return true;
}

bool salientesEnCapas(const EstadoCompacto& e, const std::vector<CapaCompleta>& capas) {
  for (std::size_t c = 1; c < capas.size(); ++c) {
    const CapaCompleta& capa = capas[c];
    for (std::size_t h = 0; h < capa.numFuentes; ++h) {
      const std::size_t fuente = capa.fuente + h;
      if (e.nSal[fuente] != capa.tam) return false;
      for (std::size_t j = 0; j < capa.tam; ++j)
        if (e.salientes[e.apunSal[fuente] + j] != capa.base + j * capa.numFuentes + h)
          return false;
    }
  }
  return true;
}

}  // namespace

bool capasCompletas(const EstadoCompacto& e, std::vector<CapaCompleta>& capas) {
  capas.clear();
  const std::size_t n = e.NumNeuronas, primeraSalida = e.primeraSalida();
  if (e.NumEntradas == 0 || e.NumSalidas == 0 || e.NumEntradas > primeraSalida) return false;
  std::size_t fuente = 0, numFuentes = e.NumEntradas, conexiones = 0;
  for (std::size_t p = e.NumEntradas; p < n;) {
    // A layer of hidden neurons ends where the outputs begin.
    const std::size_t fin = p < primeraSalida ? primeraSalida : n;
    const std::size_t apun = e.apunEnt[p];
    std::size_t q = p;
    while (q < fin && leeCapa(e, q, fuente, numFuentes, apun + (q - p) * numFuentes)) ++q;
    if (q == p) return false;
    capas.push_back({static_cast<std::uint16_t>(p), static_cast<std::uint16_t>(q - p),
                     static_cast<std::uint16_t>(fuente), static_cast<std::uint16_t>(numFuentes),
                     static_cast<std::uint32_t>(apun)});
    conexiones += (q - p) * numFuentes;
    fuente = p;
    numFuentes = q - p;
    p = q;
  }
  // The last layer is the outputs, and there is no connection besides the layers'.
  if (capas.back().primera != primeraSalida || conexiones != e.NumConexiones) return false;
  return salientesEnCapas(e, capas);
}

}  // namespace gradel
