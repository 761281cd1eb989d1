// The limits dialog ("OPCIONES", "Límites..."): iteration limit, error limit and
// the patience of early stopping.
#pragma once

#include <string>

#include "platform/Dialogo.h"
#include "trainer/model/LimitesEntrenamiento.h"

namespace murvo {

// Edits the caller's Estructura; writes it back only when accepted.
class TEntrenaDialog : public plat::Dialogo {
 public:
  // A limits dialog over 'padre' editing 'datos', which must outlive it.
  TEntrenaDialog(const plat::Ventana* padre, Estructura* datos);

  // Shows iter as "%5d" in edit 1902 and error as "%.5f" in edit 1903.
  void SetupWindow() override;
  // Reads both edits back into datos and closes; a limit that is no number in its
  // range is refused with a message, and the dialog stays open with datos untouched.
  bool CanClose() override;
  // The help button opens the topic of "&Fijar Límites", which explains both limits.
  void WMCommand(int id) override;

  // The edit numbers.
  static constexpr int kEditIteraciones = 1902;
  static constexpr int kEditError = 1903;
  static constexpr int kEditPaciencia = 1904;

 private:
  // Tells the user why OK was refused; false, to keep the dialog open.
  bool rechaza(const std::string& texto) const;

  Estructura* datos;
};

// The dialog's template, in dialog units.
plat::Plantilla plantillaOpciones();

}  // namespace murvo
