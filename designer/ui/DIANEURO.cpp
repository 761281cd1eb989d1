/*
 * Lays out the neuron dialog and ties its controls to the caller's record. SetupWindow loads the
 * record into the controls; after that WMCommand stores a type or activation choice as it is made,
 * while CanClose stores the flag and threshold. The record is held by pointer, so it must outlive
 * the dialog, and it may already be changed when the dialog is cancelled.
 */
#include "DIANEURO.h"

#include "Ayuda.h"
#include "ComandosVexdra.h"
#include "PlantillasVexdra.h"
#include "TextoDialogos.h"

namespace vexdra {

namespace {

// The activation list in the order of the codes stored in FuncActiva.
constexpr const char* kFunciones[] = {"Logística", "Tangh",     "Lineal",    "Función 4",
                                      "Función 5", "Función 6", "Función 7", "Función 8"};
// Must equal the number of names in kFunciones, since SetupWindow checks stored codes against it
// before using them as list positions.
constexpr int kNumFunciones = 8;

}  // namespace

plat::Plantilla plantillaNeurona() {
  using plat::TipoControl;
  // The activation list has no entries here; SetupWindow adds them.
  return {"DIANEURONA", DLG_NEURONA, "NEURONA", 140, 123, {
      {TipoControl::Grupo, ID_GRUPO, 6, 4, 60, 50, "&Tipo"},
      {TipoControl::Radio, ID_ENTRADA, 12, 15, 48, 10, "Entrada"},
      {TipoControl::Radio, ID_OCULTA, 12, 27, 48, 10, "Oculta"},
      {TipoControl::Radio, ID_SALIDA, 12, 39, 48, 10, "Salida"},
      {TipoControl::Grupo, ID_GRUPO_UMBRAL, 72, 4, 62, 50, "&Umbral"},
      {TipoControl::Edicion, ID_VALOR, 78, 16, 50, 12, ""},
      {TipoControl::Casilla, ID_FIJAR, 78, 36, 50, 10, "&Fijar"},
      {TipoControl::Texto, 0, 6, 58, 80, 9, "Func. &Activación"},
      {TipoControl::Lista, ID_FUNCION, 6, 68, 80, 50, ""},
      {TipoControl::LineaVertical, ID_REGLA, 92, 60, 1, 58, ""},
      {TipoControl::BotonDefecto, plat::IdOk, 98, 62, 36, 14, "O&K"},
      {TipoControl::Boton, plat::IdCancelar, 98, 81, 36, 14, "&Cancel"},
      {TipoControl::Boton, plat::IdAyuda, 98, 100, 36, 14, "A&yuda"}}};
}

TNeuronaDialog::TNeuronaDialog(const plat::Ventana* padre, const std::string& nombre,
                               Neurona* registro)
    : plat::Dialogo(padre, conPlantillas(nombre)), NDialog(registro) {}

void TNeuronaDialog::SetupWindow() {
  for (const char* f : kFunciones) agregaALista(ID_FUNCION, f);
  const int funcion = NDialog->getFuncActiva();
  // A stored code of 8 or more has no entry, so -1 is passed instead of a position; the record
  // keeps that code until an entry is picked.
  seleccionaEnLista(ID_FUNCION, funcion < kNumFunciones ? funcion : -1);
  // Type codes are added to ID_ENTRADA, so the three radio IDs must stay consecutive and in code
  // order. A type above NeuSalida checks no button here.
  if (NDialog->getTipo() <= NeuSalida)
    CheckRadioButton(ID_ENTRADA, ID_SALIDA, ID_ENTRADA + NDialog->getTipo());
  CheckDlgButton(ID_FIJAR, NDialog->getFijoUmbral() == 1);
  SetDlgItemText(ID_VALOR, textoValor(NDialog->getUmbral()));
}

bool TNeuronaDialog::CanClose() {
  if (IsDlgButtonChecked(ID_FIJAR)) {
    // Fixing the threshold leaves its stored value alone; the edit field is read only in the other
    // branch.
    NDialog->putFijoUmbral(1);
  } else {
    NDialog->putFijoUmbral(0);
    NDialog->putUmbral(leeValor(GetDlgItemText(ID_VALOR, kLargoValor)));
  }
  return true;
}

void TNeuronaDialog::WMCommand(int id) {
  // The inverse of the sum in SetupWindow: ID_ENTRADA gives type 0. CanClose never reads the radio
  // buttons or the list, so this is where those choices reach the record.
  if (id >= ID_ENTRADA && id <= ID_SALIDA) {
    NDialog->putTipo(static_cast<std::uint16_t>(id - ID_ENTRADA));
  } else if (id == ID_FUNCION) {
    const int elegida = seleccionEnLista(ID_FUNCION);
    // A negative position means no entry is selected, and the stored code stays.
    if (elegida >= 0) NDialog->putFuncActiva(static_cast<std::uint16_t>(elegida));
  } else if (id == plat::IdAyuda) {
    plat::WinHelpContexto(kAyudaNeurona, kTemaDialogos);
  }
}

}  // namespace vexdra
