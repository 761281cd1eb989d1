#include "trainer/ui/TEntrenaDialog.h"

#include "platform/Ayuda.h"
#include "trainer/ui/ComandosMurvo.h"
#include "platform/Interaccion.h"

namespace murvo {

TEntrenaDialog::TEntrenaDialog(const plat::Ventana* padre, Estructura* datos)
    : plat::Dialogo(padre, plantillaOpciones()), datos(datos) {}

void TEntrenaDialog::SetupWindow() {
  SetDlgItemText(kEditIteraciones, textoLimiteIteraciones(datos->iter));
  SetDlgItemText(kEditError, textoLimiteError(datos->error));
}

bool TEntrenaDialog::CanClose() {
  const std::optional<std::uint16_t> iter =
      leeLimiteIteraciones(GetDlgItemText(kEditIteraciones, kLargoEditLimite));
  if (!iter) return rechaza("Iteraciones Limite debe ser un entero de 0 a 65535...!!");
  const std::optional<float> error = leeLimiteError(GetDlgItemText(kEditError, kLargoEditLimite));
  if (!error) return rechaza("Error Limite debe ser un numero...!!");
  datos->iter = *iter;
  datos->error = *error;
  return true;
}

bool TEntrenaDialog::rechaza(const std::string& texto) const {
  plat::MessageBox(padre(), texto, "Error en Límites", plat::Icono::Informacion,
                   plat::Botones::Ok);
  return false;
}

void TEntrenaDialog::WMCommand(int id) {
  if (id == plat::IdAyuda) plat::WinHelpContexto(kAyudaMurvo, CM_LIMITES);
}

plat::Plantilla plantillaOpciones() {
  using plat::TipoControl;
  return plat::Plantilla{
      "OPCIONES", 0, "Límites...", 142, 120,
      {
          {TipoControl::TextoCentrado, 0, 31, 10, 80, 9, "Iteraciones Limite"},
          {TipoControl::Edicion, TEntrenaDialog::kEditIteraciones, 51, 20, 40, 11, ""},
          {TipoControl::TextoCentrado, 0, 31, 36, 80, 9, "Error Limite"},
          {TipoControl::Edicion, TEntrenaDialog::kEditError, 51, 46, 40, 11, ""},
          {TipoControl::Grupo, 0, 25, 4, 92, 62, ""},
          {TipoControl::LineaHorizontal, 0, -3, 75, 148, 1, ""},
          {TipoControl::BotonDefecto, 1, 10, 88, 32, 20, "&Aceptar"},
          {TipoControl::Boton, 2, 55, 88, 32, 20, "&Cancelar"},
          {TipoControl::Boton, plat::IdAyuda, 100, 88, 32, 20, "A&yuda"},
      }};
}

}  // namespace murvo
