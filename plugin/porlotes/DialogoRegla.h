// The parameter dialog of a batch algorithm: one edit per parameter of its rule, under
// its Spanish label, in Gradel's dialog style (five decimals shown, at most 8
// characters read); OK refuses, with a message naming the field, values outside their
// limits, and keeps the dialog open.
#pragma once

#include <vector>

#include "platform/Dialogo.h"
#include "platform/Plantilla.h"
#include "plugin/porlotes/DescripcionAlgoritmo.h"
#include "plugin/porlotes/ReglaPorLotes.h"

namespace gradel {

// The template of the dialog for 'regla' described by 'd'.
plat::Plantilla plantillaRegla(const DescripcionAlgoritmo& d, const ReglaPorLotes& regla);

class DialogoRegla : public plat::Dialogo {
 public:
  // Number of the first parameter's edit; the others follow.
  static constexpr int kPrimeraEdicion = 1900;

  // A dialog over 'padre' (may be null) editing '*valores', one per parameter of
  // 'regla', which judges them.
  DialogoRegla(const plat::Ventana* padre, const DescripcionAlgoritmo& d,
               const ReglaPorLotes& regla, std::vector<float>* valores);

  // Shows every value with five decimals.
  void SetupWindow() override;
  // Reads every edit; closes when the rule takes the values, else says why and stays.
  bool CanClose() override;
  // The help button opens the algorithm's help.
  void WMCommand(int id) override;

 private:
  const DescripcionAlgoritmo& Descripcion;
  const ReglaPorLotes& Regla;
  std::vector<float>* Valores;
};

}  // namespace gradel
