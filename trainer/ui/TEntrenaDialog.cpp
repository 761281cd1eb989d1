/*
 * Fills three edits from the caller's Estructura and parses them back into it when the dialog is
 * asked to close. Patience shares the iteration limit's two text conversions, so a change to that
 * format or range affects both fields. The dialog keeps only a pointer to the struct, with no copy
 * of its own.
 */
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
  SetDlgItemText(kEditPaciencia, textoLimiteIteraciones(datos->paciencia));
}

bool TEntrenaDialog::CanClose() {
  const std::optional<std::uint16_t> iter =
      leeLimiteIteraciones(GetDlgItemText(kEditIteraciones, kLargoEditLimite));
  // Tests whether a value was parsed, not the value itself, so an entered 0 is accepted.
  if (!iter) return rechaza("Iteraciones Limite debe ser un entero de 0 a 65535...!!");
  const std::optional<float> error = leeLimiteError(GetDlgItemText(kEditError, kLargoEditLimite));
  if (!error) return rechaza("Error Limite debe ser un numero...!!");
  const std::optional<std::uint16_t> paciencia =
      leeLimiteIteraciones(GetDlgItemText(kEditPaciencia, kLargoEditLimite));
  if (!paciencia) return rechaza("Paciencia debe ser un entero de 0 a 65535...!!");
  // Stored only after all three edits have parsed: a bad patience, read last, leaves the old
  // iteration and error limits in place too.
  datos->iter = *iter;
  datos->error = *error;
  datos->paciencia = *paciencia;
  return true;
}

// The constant false lets CanClose show the message and refuse in a single return.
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
  // The horizontal line starts at -3 and is 148 wide, so it ends at 145 and crosses both edges of
  // the 142-unit dialog.
  return plat::Plantilla{
      "OPCIONES", 0, "Límites...", 142, 166,
      {
          {TipoControl::TextoCentrado, 0, 31, 10, 80, 9, "Iteraciones Limite"},
          {TipoControl::Edicion, TEntrenaDialog::kEditIteraciones, 51, 20, 40, 11, ""},
          {TipoControl::TextoCentrado, 0, 31, 36, 80, 9, "Error Limite"},
          {TipoControl::Edicion, TEntrenaDialog::kEditError, 51, 46, 40, 11, ""},
          {TipoControl::Grupo, 0, 25, 4, 92, 62, ""},
          // Early stopping, beside the limits; 0 leaves the run to them alone.
          {TipoControl::TextoCentrado, 0, 11, 74, 120, 9, "Paciencia (Generalización)"},
          {TipoControl::Edicion, TEntrenaDialog::kEditPaciencia, 51, 84, 40, 11, ""},
          {TipoControl::TextoCentrado, 0, 11, 97, 120, 9, "0: sin parada temprana"},
          {TipoControl::Grupo, 0, 8, 68, 126, 42, ""},
          {TipoControl::LineaHorizontal, 0, -3, 121, 148, 1, ""},
          {TipoControl::BotonDefecto, 1, 10, 134, 32, 20, "&Aceptar"},
          {TipoControl::Boton, 2, 55, 134, 32, 20, "&Cancelar"},
          {TipoControl::Boton, plat::IdAyuda, 100, 134, 32, 20, "A&yuda"},
      }};
}

}  // namespace murvo
