#include "plugin/gradel/TParamDialog.h"

#include "platform/Ayuda.h"
#include "plugin/motor/ParametrosTexto.h"

namespace gradel {

plat::Plantilla plantillaParametros() {
  using plat::TipoControl;
  // The group frame comes first so that it lies beneath the controls it surrounds.
  // clang-format off
  return {"", TParamDialog::kRecurso, "Parametros BackPropagation", 142, 114, {
      {TipoControl::Grupo, 1902, 31, 6, 80, 60, ""},
      {TipoControl::TextoCentrado, 0, 38, 10, 66, 9, "Rata Aprendizaje"},
      {TipoControl::Edicion, TParamDialog::kEdicionEta, 51, 20, 40, 11, ""},
      {TipoControl::TextoCentrado, 0, 42, 35, 58, 7, "Momento"},
      {TipoControl::Edicion, TParamDialog::kEdicionAlpha, 51, 45, 40, 11, ""},
      {TipoControl::LineaHorizontal, 1903, -3, 75, 144, 1, ""},
      {TipoControl::BotonDefecto, plat::IdOk, 10, 85, 32, 20, "&Aceptar"},
      {TipoControl::Boton, plat::IdCancelar, 55, 85, 32, 20, "&Cancelar"},
      {TipoControl::Boton, plat::IdAyuda, 100, 85, 32, 20, "A&yuda"}}};
  // clang-format on
}

namespace {

// The template by number, registered the first time a dialog asks for it.
int plantillaRegistrada(int recurso) {
  static const bool registrada = [] {
    plat::registraPlantilla(plantillaParametros());
    return true;
  }();
  (void)registrada;
  return recurso;
}

}  // namespace

TParamDialog::TParamDialog(const plat::Ventana* padre, int recurso, Estructura* d)
    : Dialogo(padre, plantillaRegistrada(recurso)), datos(d) {}

void TParamDialog::SetupWindow() {
  SetDlgItemText(kEdicionAlpha, textoParametro(datos->alpha));
  SetDlgItemText(kEdicionEta, textoParametro(datos->eta));
}

bool TParamDialog::CanClose() {
  datos->alpha = leeParametro(GetDlgItemText(kEdicionAlpha, kLargoParametro));
  datos->eta = leeParametro(GetDlgItemText(kEdicionEta, kLargoParametro));
  return true;
}

void TParamDialog::WMCommand(int id) {
  if (id == plat::IdAyuda) Ayuda();
}

// The topic of this dialog's two fields, at the dialog's own number.
void TParamDialog::Ayuda() { plat::WinHelpContexto("gradel.hlp", kRecurso); }

}  // namespace gradel
