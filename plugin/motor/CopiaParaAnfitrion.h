// The copy of a training network that the optional entry COPIAPESOS hands a host
// (the trainer's live view), shared by every algorithm library.
#pragma once

#include <cstdint>

#include "anfitrion/contrato/GradelOpcional.h"

namespace gradel {

class RedNeuEntBP;

// Copies 'red' (null: none loaded) into the host's arrays as COPIAPESOS answers:
// 0 copied, 1 no network (counts 0), 2 the arrays are too small (counts written).
std::uint16_t copiaPesos(RedNeuEntBP* red, NeuronaCopiada* neuronas, std::uint16_t maxNeuronas,
                         ConexionCopiada* conexiones, std::uint16_t maxConexiones,
                         std::uint16_t* numNeuronas, std::uint16_t* numConexiones);

}  // namespace gradel
