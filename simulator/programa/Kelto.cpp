// The simulation network and what it rests on, gathered into one source for the
// same reason as Vexdraco.cpp, and the entry point the programs' "void main()"
// cannot be.
#include "../../core/OrdenRed.cpp"
#include "../../containers/Object.cpp"
#include "../ElementosSim.cpp"
#include "../RedNeuSim.cpp"
#include "../RedNeuSimBP.cpp"

int i = 0;

void mainDelProgramaGenerado();

int main() {
  mainDelProgramaGenerado();
  return 0;
}
