// Vexdra, the network designer: several copies may run at once; tells, with an
// information box, when the custom controls are missing.
#include "platform/Controles.h"
#include "designer/ui/TRNApp.h"

int main(int argc, char** argv) {
  vexdra::TRNApp app(argc, argv);
  return plat::ejecutaConControles(app, "Pueden Faltar Controles Borland", plat::Icono::Informacion);
}
