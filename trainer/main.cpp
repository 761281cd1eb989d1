// Murvo, the trainer: one copy at a time; warns when the custom controls are missing.
#include "Controles.h"
#include "InstanciaUnica.h"
#include "Interaccion.h"
#include "TApp.h"

int main(int argc, char** argv) {
  plat::InstanciaUnica instancia("Murvo");
  if (!instancia.esPrimera()) return 0;
  // The message box below needs the application, so it exists first.
  TApp app(argc, argv);
  const bool controles = plat::cargaControles();
  if (!controles) {
    plat::MessageBox(nullptr, "Pueden faltar Controles Borland.", "Advertencia",
                     plat::Icono::Exclamacion, plat::Botones::Ok);
  }
  const int estado = app.Run();
  if (controles) plat::liberaControles();
  return estado;
}
