// Whether an ordered network is made of fully connected layers, and which: the inputs,
// then layers each of whose neurons reads every neuron of the layer before in order,
// none through a fixed weight, the last layer being the outputs. The kernels written
// for such networks share this reading of the structure.
#pragma once

#include <cstdint>
#include <vector>

#include "plugin/estado/EstadoCompacto.h"

namespace gradel {

// One fully connected layer.
struct CapaCompleta {
  std::uint16_t primera, tam;        // its neurons
  std::uint16_t fuente, numFuentes;  // the layer it reads
  std::uint32_t base;                // index of its first connection; neuron primera + j
                                     // reads source k through connection base + j x numFuentes + k
};

// The layers of 'e', from the first above the inputs to the outputs, when the network
// is made of them and every outgoing run lists the layer above in order (the backward
// passes add in that order); else false, 'capas' then meaning nothing.
bool capasCompletas(const EstadoCompacto& e, std::vector<CapaCompleta>& capas);

}  // namespace gradel
