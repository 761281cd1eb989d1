// Kelto, the simulator: several copies may run at once; warns when the custom
// controls are missing.
#include "Controles.h"
#include "TApp.h"

int main(int argc, char** argv) {
  kelto::TApp app(argc, argv);
  return plat::ejecutaConControles(app, "Pueden faltar Controles Borland.");
}
