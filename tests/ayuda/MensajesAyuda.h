// The messages the programs show when a command goes wrong, as they show them, with
// the topic that must quote them: the topic of the command that shows them.
#pragma once

#include <string>
#include <vector>

#include "platform/Interaccion.h"

// One message box and the topic that explains it.
struct MensajeEsperado {
  plat::PedidoAyuda tema;
  std::string texto;
  std::string titulo;
  std::string origen;  // what was done, for failure messages
};

// Taken by running commands of the trainer, the simulator and the designer into their
// failures (a limit out of range, refused files, a save that cannot be written).
std::vector<MensajeEsperado> mensajesDeLosProgramas();
