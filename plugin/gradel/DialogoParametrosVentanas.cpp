// The windowing side of the entry points, in the dialog library, on the platform
// layer, which that library shares with its host: a test's scripted interaction
// answers the dialog and the box here as it answers the host's own. The host hands its main window as a
// QWidget, which parents the dialog on screen.
#include <QApplication>
#include <QDialog>
#include <QWidget>

#include "plugin/gradel/DialogoParametros.h"
#include "platform/DialogoQt.h"
#include "platform/Interaccion.h"
#include "platform/InteraccionQt.h"
#include "plugin/gradel/TParamDialog.h"

namespace gradel {

std::uint16_t ejecutaDialogoParametros(void* padre, Estructura& datos) {
  // A host without a running application has nothing to show a dialog on.
  if (QApplication::instance() == nullptr) return plat::IdCancelar;
  TParamDialog dialogo(nullptr, TParamDialog::kRecurso, &datos);
  // Any other interaction (a test's double) runs the dialog itself.
  if (dynamic_cast<plat::InteraccionQt*>(&plat::interaccion()) == nullptr)
    return static_cast<std::uint16_t>(dialogo.Execute());
  // On screen, as the platform runs a dialog, but over the host's window, which
  // reaches the plug-in only as a widget.
  std::unique_ptr<QDialog> ventana = plat::realizaDialogo(dialogo, static_cast<QWidget*>(padre));
  if (!dialogo.cerrado()) ventana->exec();
  return static_cast<std::uint16_t>(dialogo.cerrado() ? dialogo.codigo() : plat::IdCancelar);
}

void muestraVentanaEntro() {
  if (QApplication::instance() == nullptr) return;
  plat::MessageBox(nullptr, "entro", "ventana", plat::Icono::Informacion, plat::Botones::Ok);
}

}  // namespace gradel
