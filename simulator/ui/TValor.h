// The modal dialog that edits one neuron output (dialog 24393).
#pragma once

#include "platform/Dialogo.h"
#include "platform/Plantilla.h"

namespace kelto {

// The template of dialog 24393: "Valor:", edit 4090, OK and Cancel.
plat::Plantilla plantillaValor();

// Edits the float at 'valor': shown with 7 decimals, read back from at most 8
// characters on OK.
class TValor : public plat::Dialogo {
 public:
  TValor(const plat::Ventana* padre, float* valor);
  // Writes the value into the edit.
  void SetupWindow() override;
  // Reads the edit into the value; always lets the dialog close.
  bool CanClose() override;

  float* valor;
};

// The value as the edit shows it: "%.7f", whatever the process locale.
std::string textoValor(float valor);
// The decimal number at the start of 'texto' as the old conversion read it
// (decimalFloatAlInicio), or 0 when there is none or it lies beyond float range.
float leeValor(const std::string& texto);

}  // namespace kelto
