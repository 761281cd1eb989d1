// The forms the views take a network and a pattern set in: the file records of a
// network (any program's network copies into them), a feed-forward evaluation
// built from them with the simulator's arithmetic, and a pattern set's rows.
#pragma once

#include <memory>
#include <vector>

#include "simulator/Kelto.h"
#include "simulator/vistas/model/MapaRespuesta.h"
#include "core/PATRONES.h"
#include "core/RedEnMemoria.h"

namespace vistas {

// A network evaluated as the simulator propagates it feed-forward.
class RedEvaluada {
 public:
  // Builds the simulation network from 'red'; valida() is false when 'red' has a
  // cycle or cannot be had.
  explicit RedEvaluada(RedEnMemoria red);
  // True when the network can be propagated.
  bool valida() const { return Red != nullptr; }
  // The evaluation; it refers to this object, which must outlive it.
  RedEvaluable evaluable();

 private:
  RedEnMemoria Registros;
  std::unique_ptr<RedNeuSim> Red;
};

// The records of 'red' (identifiers 1..N in its array order).
RedEnMemoria registrosDe(RedNeu& red);

// Every row of a pattern set.
std::vector<std::vector<float>> filasDe(Patrones& patrones);

}  // namespace vistas
