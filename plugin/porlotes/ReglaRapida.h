// Quickprop: each weight jumps towards the minimum of the parabola through its last
// two slopes, the jump limited to mu times the step before; a gradient term (the
// learning rate times the mean slope) is added while the slope keeps the step's
// direction, or alone when the weight has not moved. The weight decay (negative) times
// the weight is added to each slope, so that weights do not grow without bound.
#pragma once

#include "plugin/porlotes/ReglaPorLotes.h"

namespace gradel {

class ReglaRapida : public ReglaPorLotes {
 public:
  enum Parametro : std::size_t { Mu, Decaimiento, Eta };
  ReglaRapida() : ReglaPorLotes(ReglaRapida::valores()) {}

  void reinicia(std::size_t entrenables) override;
  void aplica(EstadoCompacto& e, const std::vector<double>& suma, std::uint16_t numPatrones) override;

 private:
  static std::vector<ParametroRegla> valores();
  std::vector<ParametroRegla> iniciales() const override { return valores(); }

  std::vector<double> Paso;      // each weight's step of the iteration before
  std::vector<double> Anterior;  // and its slope then, decay included
};

}  // namespace gradel
