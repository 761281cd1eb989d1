// The connection dialog "DIACONEXION": weight and fixed flag of the Conexion
// record the caller hands it.
#pragma once

#include <string>

#include "platform/Dialogo.h"
#include "designer/ui/PlantillasVexdra.h"
#include "core/RedNeu.h"

namespace vexdra {

// Edits '*NDialog' when OK is pressed.
class TConexionDialog : public plat::Dialogo {
 public:
  // The dialog of the template 'nombre' ("DIACONEXION") over 'registro'.
  TConexionDialog(const plat::Ventana* padre, const std::string& nombre, Conexion* registro);

  // The record's flag and "%f" weight.
  void SetupWindow() override;
  // Flag and weight from the fields; always lets the dialog close.
  bool CanClose() override;
  // 998 opens the help.
  void WMCommand(int id) override;

  Conexion* NDialog;  // the record being edited
};

}  // namespace vexdra
