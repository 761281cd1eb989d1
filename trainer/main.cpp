// Murvo, the trainer: one copy at a time; warns when the custom controls are missing.
#include "Controles.h"
#include "InstanciaUnica.h"
#include "TApp.h"

int main(int argc, char** argv) {
  plat::InstanciaUnica instancia("Murvo");
  if (!instancia.esPrimera()) return 0;
  murvo::TApp app(argc, argv);
  return plat::ejecutaConControles(app, "Pueden faltar Controles Borland.");
}
