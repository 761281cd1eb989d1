// Loading a network file for one of the programs' uses, with the programs' own
// checks, and saying where a refused file is wrong.
#pragma once

#include <memory>
#include <string>

#include "Consola.h"
#include "DiagnosticoRed.h"
#include "Fallo.h"
#include "Kelto.h"

namespace lormi {

// Loads 'ruta' as the simulator does: as a feed-forward network (RedNeuSimBP) or a
// general one. A refused file gives a failure naming the line at fault. The file's
// records, as lormi read them, go to 'leidos' when given.
Fallo cargaParaSimular(const std::string& ruta, bool feedForward, std::unique_ptr<RedNeuSim>& red,
                       RegistrosRed* leidos = nullptr);

// Warns when the file holds records past the count line's (the programs load the
// network without them).
void avisaCuentaQueMiente(Consola& consola, const std::string& orden, const std::string& ruta,
                          const RegistrosRed& registros);

// Checks that the training plug-in's ordering takes the well-formed network
// 'registros' read from 'ruta': a failure of kind RedInvalida naming a cycle
// otherwise, said as refused by 'quien'.
Fallo compruebaEnCapas(const std::string& ruta, const RegistrosRed& registros,
                       const std::string& quien = "el entrenador");

// The same check with the simulator's feed-forward ordering.
Fallo compruebaFeedForward(const std::string& ruta, const RegistrosRed& registros,
                           const std::string& quien = "el simulador (como red feed-forward)");

// Why a network with these counts of input and output neurons cannot be trained
// or propagated (nothing to give values to, or nothing to read back); empty when
// it can.
std::string sinEntradasOSalidas(std::size_t entradas, std::size_t salidas);

// The input and output neurons of the well-formed network 'registros'.
void cuentaEntradasYSalidas(const RegistrosRed& registros, std::size_t& entradas,
                            std::size_t& salidas);

}  // namespace lormi
