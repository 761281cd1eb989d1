/*
 * Carries a connection's weight and fixed flag from the caller's record to the dialog fields and
 * back. SetupWindow fills the fields, and CanClose writes them into the same record, which is held
 * by pointer and so must outlive the dialog.
 */
#include "designer/ui/DIACONEX.h"

#include "platform/Ayuda.h"
#include "designer/model/ComandosVexdra.h"
#include "designer/model/TextoDialogos.h"

namespace vexdra {

TConexionDialog::TConexionDialog(const plat::Ventana* padre, const std::string& nombre,
                                 Conexion* registro)
    : plat::Dialogo(padre, conPlantillas(nombre)), NDialog(registro) {}

void TConexionDialog::SetupWindow() {
  CheckDlgButton(ID_FIJAR, NDialog->getFija() == 1);
  SetDlgItemText(ID_VALOR, textoValor(NDialog->getPeso()));
}

bool TConexionDialog::CanClose() {
  if (IsDlgButtonChecked(ID_FIJAR)) {
    NDialog->putFija(1);
  } else {
    // The weight is read only with the box clear: a fixed connection keeps its stored weight,
    // whatever was typed.
    NDialog->putFija(0);
    NDialog->putPeso(leeValor(GetDlgItemText(ID_VALOR, kLargoValor)));
  }
  return true;
}

void TConexionDialog::WMCommand(int id) {
  if (id == plat::IdAyuda) plat::WinHelpContexto(kAyudaConexion, kTemaDialogos);
}

}  // namespace vexdra
