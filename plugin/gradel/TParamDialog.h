// The parameter dialog of the back-propagation plug-in (dialog 2000): learning
// rate and momentum.
#pragma once

#include "platform/Dialogo.h"
#include "plugin/motor/ModuloGradel.h"
#include "platform/Plantilla.h"

namespace gradel {

// The template of dialog 2000, "Parametros BackPropagation".
plat::Plantilla plantillaParametros();

class TParamDialog : public plat::Dialogo {
 public:
  // Number of the dialog's template.
  static constexpr int kRecurso = 2000;
  // Edits of the learning rate and the momentum.
  static constexpr int kEdicionEta = 1900;
  static constexpr int kEdicionAlpha = 1901;

  // A dialog over 'padre' (may be null) on template 'recurso' editing '*datos'.
  TParamDialog(const plat::Ventana* padre, int recurso, Estructura* datos);

  // Shows both values with five decimals.
  void SetupWindow() override;
  // Reads at most 8 characters of each edit into the record; always closes.
  bool CanClose() override;
  // The help button opens the plug-in's help.
  void WMCommand(int id) override;
  // Opens "gradel.hlp" at this dialog's topic (context 2000).
  void Ayuda();

  Estructura* datos;
};

}  // namespace gradel
