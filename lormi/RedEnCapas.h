// A fully connected layered network built from its shape: every layer in columns of
// the 30 x 30 grid, small random weights from a seed.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lormi/Fallo.h"
#include "core/RedEnMemoria.h"

namespace lormi {

// What the network is made of.
struct FormaRed {
  std::vector<std::uint16_t> capas;          // neurons per layer, inputs first
  std::vector<std::uint16_t> activaciones;   // one code per layer after the inputs
  double amplitud = 0.5;                     // weights and thresholds lie in [-amplitud, amplitud]
  std::uint32_t semilla = 0;                 // the generator's seed
  // Instead of amplitud: each neuron's weights and threshold in [-1/sqrt(n), 1/sqrt(n)]
  // for its n inputs, so that a neuron with many inputs does not start saturated.
  bool porEntradas = false;
};

// The amplitude of the weights into a neuron of 'entradas' inputs under 'forma'.
double amplitudDe(const FormaRed& forma, std::uint16_t entradas);

// Reads a shape such as "4-6-3": at least two layers of at least one neuron.
Fallo leeForma(const std::string& texto, std::vector<std::uint16_t>& capas);
// Reads "logistica", "tangh" or "lineal", alone (for every layer) or one per layer
// after the inputs, separated by commas.
Fallo leeActivaciones(const std::string& texto, std::size_t capasCalculadas,
                      std::vector<std::uint16_t>& codigos);

// The cell of each neuron, in order: every layer in its own columns (a column holds
// at most 30 neurons), the layers spread evenly across the grid and each centred
// vertically. A failure when the layers need more than the grid's 30 columns.
Fallo disponeEnColumnas(const std::vector<std::uint16_t>& capas, std::vector<PosGrilla>& celdas);

// The network: IDs 1 to N layer by layer, each neuron fed by every neuron of the
// layer before. A failure when it does not fit the grid or a network file.
Fallo construyeRedEnCapas(const FormaRed& forma, RedEnMemoria& red);

}  // namespace lormi
