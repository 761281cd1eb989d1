/*
 * Keeps the best finite generalization error and measures patience from its iteration.
 */
#include "trainer/model/ParadaTemprana.h"

#include <cmath>

namespace murvo {

bool ParadaTemprana::registra(std::uint64_t hechas, float errorRMS, float errorMAX,
                              float generalizacion) {
  if (!std::isfinite(generalizacion)) return false;
  // A tie is no improvement, so patience still runs from the earlier iteration.
  if (Mejor && !(generalizacion < Mejor->generalizacion)) return false;
  Mejor = MejorIteracion{hechas, errorRMS, errorMAX, generalizacion};
  return true;
}

bool ParadaTemprana::agotada(std::uint64_t hechas) const {
  if (Paciencia == 0) return false;
  const std::uint64_t desde = Mejor ? Mejor->iteracion : 0;
  // With Paciencia 20 and the best at 30, this turns true at 50; the first test keeps the unsigned
  // subtraction from wrapping.
  return hechas >= desde && hechas - desde >= Paciencia;
}

}  // namespace murvo
