// The windowing side of the entry points, on the platform layer. The host hands
// its main window as a QWidget, which parents the modal dialog directly.
#include <QApplication>
#include <QDialog>
#include <QWidget>

#include "DialogoParametros.h"
#include "DialogoQt.h"
#include "Interaccion.h"
#include "TParamDialog.h"

std::uint16_t ejecutaDialogoParametros(void* padre, Estructura& datos) {
  // A host without a running application has nothing to show a dialog on.
  if (QApplication::instance() == nullptr) return plat::IdCancelar;
  TParamDialog dialogo(nullptr, TParamDialog::kRecurso, &datos);
  std::unique_ptr<QDialog> ventana = plat::realizaDialogo(dialogo, static_cast<QWidget*>(padre));
  if (!dialogo.cerrado()) ventana->exec();
  return static_cast<std::uint16_t>(dialogo.cerrado() ? dialogo.codigo() : plat::IdCancelar);
}

void muestraVentanaEntro() {
  if (QApplication::instance() == nullptr) return;
  plat::MessageBox(nullptr, "entro", "ventana", plat::Icono::Informacion, plat::Botones::Ok);
}
