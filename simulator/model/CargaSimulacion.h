// Loading a network file into a simulation network and onto the layout grid.
#pragma once

#include <cstdint>
#include <memory>

#include "core/GRILLA.h"
#include "simulator/Kelto.h"

namespace kelto {

// Result codes of cargaRedSim.
enum CodigoCarga : int {
  CargaOk = 0,
  CargaSinMemoria = 1,     // the network or one of its arrays cannot be had
  CargaNoFeedForward = 2,  // ordering found a cycle
  CargaArchivoErroneo = 3, // not a readable, well-formed network file
};

// Builds a RedNeuSimBP (feedForw set) or a RedNeuSim from the reader 'red':
// sized, filled and ordered. 0, 1 or 2 as CodigoCarga; 'resultado' holds the
// network only on 0.
int construyeRedSim(RedNeu& red, int feedForw, std::unique_ptr<RedNeuSim>& resultado);

// Reads the file at NA once, checking every record on its way, into a new
// simulation network, and orders it; a CodigoCarga. 'resultado' holds the
// network only on CargaOk.
int cargaRedSim(const char* NA, int feedForw, std::unique_ptr<RedNeuSim>& resultado);

// Empties the grid, then writes every neuron's identifier into its cell.
void colocaEnGrilla(RedNeuSim& red, Grilla& grilla);

// The identifier of the neuron in 'celda', or 0 when the cell lies outside the
// grid, is empty, or names no neuron of 'red'.
std::uint16_t neuronaEnCelda(const Grilla& grilla, RedNeuSim& red, PosGrilla celda);

}  // namespace kelto
