// Resilient propagation, iRPROP-: each weight has its own step, grown by eta+ while
// its slope keeps its sign and shrunk by eta- when the sign changes (the slope then
// counts as 0 for one iteration, so the weight rests), kept within [delta_min,
// delta_max]; a weight moves by its step in the direction of its slope. Only the
// sign of the summed slope counts, so no learning rate is needed.
#pragma once

#include "plugin/porlotes/ReglaPorLotes.h"

namespace gradel {

class ReglaResiliente : public ReglaPorLotes {
 public:
  enum Parametro : std::size_t { EtaMas, EtaMenos, DeltaMin, DeltaMax, Delta0 };
  ReglaResiliente() : ReglaPorLotes(ReglaResiliente::valores()) {}

  void reinicia(std::size_t entrenables) override;
  void aplica(EstadoCompacto& e, const std::vector<double>& suma, std::uint16_t numPatrones) override;

 private:
  static std::vector<ParametroRegla> valores();
  std::vector<ParametroRegla> iniciales() const override { return valores(); }
  std::string objecionConjunta(const std::vector<ParametroRegla>& p) const override;

  std::vector<double> Paso;      // each weight's step; negative until its first iteration
  std::vector<double> Anterior;  // each weight's slope of the iteration before
};

}  // namespace gradel
