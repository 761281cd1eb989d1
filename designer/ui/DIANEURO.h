// The neuron dialog "DIANEURONA": type, threshold, fixed flag and activation of
// the Neurona record the caller hands it.
#pragma once

#include <string>

#include "platform/Dialogo.h"
#include "designer/ui/PlantillasVexdra.h"
#include "core/RedNeu.h"

namespace vexdra {

// Edits '*NDialog': a type or activation choice goes into the record at once,
// threshold and flag when OK is pressed (so callers use the record only after OK).
class TNeuronaDialog : public plat::Dialogo {
 public:
  // The dialog of the template 'nombre' ("DIANEURONA") over 'registro'.
  TNeuronaDialog(const plat::Ventana* padre, const std::string& nombre, Neurona* registro);

  // The eight activation entries in order, the record's choices and "%f" threshold.
  void SetupWindow() override;
  // Flag and threshold from the fields; always lets the dialog close.
  bool CanClose() override;
  // Radio buttons set the type, the list the activation, 998 opens the help.
  void WMCommand(int id) override;

  Neurona* NDialog;  // the record being edited
};

}  // namespace vexdra
