#include "anfitrion/ReglasParada.h"

#include <cmath>

namespace murvo {

MotivoParada motivoParada(std::uint64_t hechas, std::uint64_t limite, float errorRMS,
                          float errorMAX, float errorLimite) {
  // A plug-in may skip a NaN output when it looks for the largest error, so the
  // root error is looked at too.
  if (!std::isfinite(errorRMS) || !std::isfinite(errorMAX)) return MotivoParada::Divergencia;
  if (!(errorMAX > errorLimite)) return MotivoParada::LimiteError;
  if (hechas >= limite) return MotivoParada::LimiteIteraciones;
  return MotivoParada::Sigue;
}

}  // namespace murvo
