// Loading a network file for one of the programs' uses, with the programs' own
// checks, and saying where a refused file is wrong.
#pragma once

#include <memory>
#include <string>

#include "lormi/DiagnosticoRed.h"
#include "lormi/Fallo.h"
#include "simulator/Kelto.h"

namespace lormi {

// Loads 'ruta' as the simulator does: as a feed-forward network (RedNeuSimBP) or a
// general one. A refused file gives a failure naming the line at fault.
Fallo cargaParaSimular(const std::string& ruta, bool feedForward, std::unique_ptr<RedNeuSim>& red);

// Checks that the training plug-in's ordering (the layered one of core/OrdenRed.h)
// takes the well-formed network 'registros' read from 'ruta': a failure of kind
// RedInvalida naming a cycle otherwise, said as refused by 'quien'.
Fallo compruebaEnCapas(const std::string& ruta, const RegistrosRed& registros,
                       const std::string& quien = "el entrenador");

// The same check with the simulator's feed-forward ordering.
Fallo compruebaFeedForward(const std::string& ruta, const RegistrosRed& registros,
                           const std::string& quien = "el simulador (como red feed-forward)");

}  // namespace lormi
