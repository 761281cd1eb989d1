// Kelto, the simulator: several copies may run at once; warns when the custom
// controls are missing.
#include "platform/Controles.h"
#include "simulator/ui/TAppKelto.h"

int main(int argc, char** argv) {
  kelto::TApp app(argc, argv);
  return plat::ejecutaConControles(app, "Pueden faltar Controles Borland.");
}
