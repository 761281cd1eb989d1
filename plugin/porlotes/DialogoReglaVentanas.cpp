// The windowing side of PARAMETROS, as Gradel's, in the dialog library: a test's
// scripted interaction runs the dialog itself; on screen it is parented to the
// host's window, a QWidget.
#include <QApplication>
#include <QDialog>
#include <QWidget>

#include "platform/DialogoQt.h"
#include "platform/Interaccion.h"
#include "platform/InteraccionQt.h"
#include "plugin/porlotes/DialogoRegla.h"

namespace gradel {

std::uint16_t ejecutaDialogoRegla(void* padre, const DescripcionAlgoritmo& d, ReglaPorLotes& regla) {
  if (QApplication::instance() == nullptr) return plat::IdCancelar;
  std::vector<float> valores;
  for (const ParametroRegla& p : regla.parametros()) valores.push_back(p.valor);
  DialogoRegla dialogo(nullptr, d, regla, &valores);
  int codigo = plat::IdCancelar;
  if (dynamic_cast<plat::InteraccionQt*>(&plat::interaccion()) == nullptr) {
    codigo = dialogo.Execute();
  } else {
    std::unique_ptr<QDialog> ventana = plat::realizaDialogo(dialogo, static_cast<QWidget*>(padre));
    if (!dialogo.cerrado()) ventana->exec();
    codigo = dialogo.cerrado() ? dialogo.codigo() : plat::IdCancelar;
  }
  if (codigo == plat::IdOk) regla.ponValores(valores);
  return static_cast<std::uint16_t>(codigo);
}

}  // namespace gradel
