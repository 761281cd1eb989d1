#include "trainer/model/Saturacion.h"

namespace murvo {

bool VigiaSaturacion::observa(float errorMax) {
  if (Vistas >= kIteracionesSaturacion) return false;
  ++Vistas;
  // NaN fails the comparison: a diverged network is reported as such, not here.
  if (Vistas >= kPrimeraIteracionSaturada) Limpia = Limpia && errorMax >= kErrorSaturado;
  if (Vistas < kIteracionesSaturacion || !Limpia) return false;
  Saturada = true;
  return true;
}

}  // namespace murvo
