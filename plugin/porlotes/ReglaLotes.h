// Batch back-propagation with momentum: every weight moves once per iteration by the
// learning rate times its mean slope over the patterns, plus the momentum times its
// change of the iteration before.
#pragma once

#include "plugin/porlotes/ReglaPorLotes.h"

namespace gradel {

class ReglaLotes : public ReglaPorLotes {
 public:
  enum Parametro : std::size_t { Eta, Alfa };
  ReglaLotes() : ReglaPorLotes(ReglaLotes::valores()) {}

  void reinicia(std::size_t entrenables) override { Anterior.assign(entrenables, 0.0); }
  void aplica(EstadoCompacto& e, const std::vector<double>& suma, std::uint16_t numPatrones) override;

 private:
  static std::vector<ParametroRegla> valores();
  std::vector<ParametroRegla> iniciales() const override { return valores(); }

  std::vector<double> Anterior;  // each weight's change of the iteration before
};

}  // namespace gradel
