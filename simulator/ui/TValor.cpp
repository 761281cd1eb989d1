/*
 * Edits one float in a modal dialog through a pointer the caller lends. The constructor stores the
 * pointer, SetupWindow fills the edit from it and CanClose overwrites it, so the float must
 * outlive the dialog. Text that holds no number is not refused: it is stored as 0 and the dialog
 * closes.
 */
#include "simulator/ui/TValor.h"

#include "simulator/ui/ComandosKelto.h"
#include "platform/Interaccion.h"
#include "core/TextoNumeros.h"

namespace kelto {

plat::Plantilla plantillaValor() {
  plat::Plantilla p;
  p.numero = DLG_VALOR;
  p.titulo = "Salida de la neurona....";
  p.ancho = 150;
  p.alto = 60;
  p.controles = {
      {plat::TipoControl::Texto, 0, 10, 12, 30, 10, "Valor:"},
      {plat::TipoControl::Edicion, ID_VALOR, 45, 10, 95, 12, ""},
      {plat::TipoControl::BotonDefecto, plat::IdOk, 25, 35, 45, 14, "&Aceptar"},
      {plat::TipoControl::Boton, plat::IdCancelar, 80, 35, 45, 14, "&Cancelar"},
  };
  return p;
}

TValor::TValor(const plat::Ventana* padre, float* v)
    : plat::Dialogo(padre, plantillaValor()), valor(v) {}

void TValor::SetupWindow() { SetDlgItemText(ID_VALOR, textoValor(*valor)); }

bool TValor::CanClose() {
  *valor = leeValor(GetDlgItemText(ID_VALOR, 8));
  return true;
}

std::string textoValor(float valor) { return formatoFijo(valor, 7); }

float leeValor(const std::string& texto) { return decimalFloatAlInicio(texto); }

}  // namespace kelto
