// The simulation network and what it rests on, gathered into one source for the
// same reason as Vexdraco.cpp, and the entry point the programs' "void main()"
// cannot be, with the exit status they do not give: nonzero when no network loaded.
#include "../../core/OrdenRed.cpp"
#include "../../containers/Object.cpp"
#include "../NeuronaSim.cpp"
#include "../ConexionSim.cpp"
#include "../Kelto.cpp"
#include "../RedNeuSimBP.cpp"
#include "../PlanPropagacion.cpp"
#include "../PropagacionTramos.cpp"
#include "../VectoresSimulacion.cpp"

#include <cstdlib>

#include "../../core/Vexdraco.h"

int i = 0;

namespace {

// Set once the program's loader has loaded its network; every way a program can fail
// to (a file that does not open, no memory, a network that does not order) leaves it
// clear.
bool redCargada = false;

}  // namespace

int inicializaRed(RedNeu& red);

int inicializaRed(RedNeuDisco& red) {
  int codigo = inicializaRed(static_cast<RedNeu&>(red));
  // A file whose reading stopped short of the records its header announces (cut,
  // or holding a nan or an infinity) is a malformed network, as the simulator
  // finds it: the program's own message for one.
  if (codigo == 0 && !red.getCompleto()) codigo = 2;
  redCargada = codigo == 0;
  return codigo;
}

void mainDelProgramaGenerado();

int main() {
  mainDelProgramaGenerado();
  return redCargada ? EXIT_SUCCESS : EXIT_FAILURE;
}
