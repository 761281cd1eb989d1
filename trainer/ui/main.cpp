// Murvo, the trainer: one copy at a time; warns when the custom controls are missing.
#include "platform/Controles.h"
#include "platform/InstanciaUnica.h"
#include "trainer/ui/TAppMurvo.h"

int main(int argc, char** argv) {
  plat::InstanciaUnica instancia("Murvo");
  if (!instancia.esPrimera()) return 0;
  murvo::TApp app(argc, argv);
  return plat::ejecutaConControles(app, "Pueden faltar Controles Borland.");
}
