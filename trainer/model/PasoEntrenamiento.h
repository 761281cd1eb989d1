// One tick of the training timer: at most one plug-in iteration, its samples and
// the stop tests. The caller does the drawing the result asks for.
#pragma once

#include <cstdint>

#include "anfitrion/EntradasAlgoritmo.h"
#include "trainer/model/EstadoEntrenador.h"
#include "anfitrion/ReglasParada.h"

namespace murvo {

// What a tick did and what the window must show for it.
struct ResultadoPaso {
  bool itero = false;        // an iteration ran
  std::uint16_t ite = 0;     // its sample index
  bool dibujaMuestra = false;  // draw the newest sample incrementally (ite != 0)
  bool repinta = false;      // the scales changed: repaint everything (ite == 0)
  bool termino = false;      // the run ended: put the main menu back
  bool diverge = false;      // it ended because an error is no longer a finite number
  bool saturada = false;     // this iteration showed the run started saturated (once a run)
  MotivoParada motivo = MotivoParada::Sigue;  // why it ended
  bool sinMejora = false;    // it ended because the generalization error stopped improving
};

// Runs one tick over 'e' with the bound entries 'a'. Does nothing unless a network
// and a training set are loaded and a run is in progress. A non-finite error ends the
// run as diverged, never as reaching the error limit. With a patience and a
// generalization set, each new best generalization error has the network saved
// into e.ArchivoMejor before the iteration changes it.
ResultadoPaso pasoEntrenamiento(EstadoEntrenador& e, const EntradasAlgoritmo& a);

}  // namespace murvo
