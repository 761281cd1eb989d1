#include "designer/ui/DIANEURO.h"

#include "platform/Ayuda.h"
#include "designer/model/ComandosVexdra.h"
#include "designer/model/TextoDialogos.h"

namespace vexdra {

namespace {

// The activation list in the order of the codes stored in FuncActiva.
constexpr const char* kFunciones[] = {"Logística", "Tangh",     "Lineal",    "Función 4",
                                      "Función 5", "Función 6", "Función 7", "Función 8"};
constexpr int kNumFunciones = 8;

}  // namespace

TNeuronaDialog::TNeuronaDialog(const plat::Ventana* padre, const std::string& nombre,
                               Neurona* registro)
    : plat::Dialogo(padre, conPlantillas(nombre)), NDialog(registro) {}

void TNeuronaDialog::SetupWindow() {
  for (const char* f : kFunciones) agregaALista(ID_FUNCION, f);
  const int funcion = NDialog->getFuncActiva();
  seleccionaEnLista(ID_FUNCION, funcion < kNumFunciones ? funcion : -1);
  if (NDialog->getTipo() <= NeuSalida)
    CheckRadioButton(ID_ENTRADA, ID_SALIDA, ID_ENTRADA + NDialog->getTipo());
  CheckDlgButton(ID_FIJAR, NDialog->getFijoUmbral() == 1);
  SetDlgItemText(ID_VALOR, textoValor(NDialog->getUmbral()));
}

bool TNeuronaDialog::CanClose() {
  if (IsDlgButtonChecked(ID_FIJAR)) {
    NDialog->putFijoUmbral(1);
  } else {
    NDialog->putFijoUmbral(0);
    NDialog->putUmbral(leeValor(GetDlgItemText(ID_VALOR, kLargoValor)));
  }
  return true;
}

void TNeuronaDialog::WMCommand(int id) {
  if (id >= ID_ENTRADA && id <= ID_SALIDA) {
    NDialog->putTipo(static_cast<std::uint16_t>(id - ID_ENTRADA));
  } else if (id == ID_FUNCION) {
    const int elegida = seleccionEnLista(ID_FUNCION);
    if (elegida >= 0) NDialog->putFuncActiva(static_cast<std::uint16_t>(elegida));
  } else if (id == plat::IdAyuda) {
    plat::WinHelpContexto(kAyudaNeurona, kTemaDialogos);
  }
}

}  // namespace vexdra
