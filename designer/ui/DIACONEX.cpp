#include "designer/ui/DIACONEX.h"

#include "platform/Ayuda.h"
#include "designer/model/ComandosVexdra.h"
#include "designer/ui/PlantillasVexdra.h"
#include "designer/model/TextoDialogos.h"

namespace vexdra {

plat::Plantilla plantillaConexion() {
  using plat::TipoControl;
  return {"DIACONEXION", DLG_CONEXION, "CONEXION", 132, 90, {
      {TipoControl::Grupo, ID_GRUPO, 6, 6, 76, 34, "&Peso"},
      {TipoControl::Edicion, ID_VALOR, 12, 20, 64, 12, ""},
      {TipoControl::Casilla, ID_FIJAR, 12, 52, 60, 10, "&Fijar"},
      {TipoControl::LineaVertical, ID_REGLA_PESO, 88, 4, 1, 82, ""},
      {TipoControl::BotonDefecto, plat::IdOk, 94, 8, 32, 14, "O&K"},
      {TipoControl::Boton, plat::IdCancelar, 94, 30, 32, 14, "&Cancel"},
      {TipoControl::Boton, plat::IdAyuda, 94, 52, 32, 14, "&Ayuda"}}};
}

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
    NDialog->putFija(0);
    NDialog->putPeso(leeValor(GetDlgItemText(ID_VALOR, kLargoValor)));
  }
  return true;
}

void TConexionDialog::WMCommand(int id) {
  if (id == plat::IdAyuda) plat::WinHelpContexto(kAyudaConexion, kTemaDialogos);
}

}  // namespace vexdra
