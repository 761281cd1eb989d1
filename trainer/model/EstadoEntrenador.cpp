/*
 * Clears the chart series and the saturation watch together; iterar and the scales stay.
 */
#include "trainer/model/EstadoEntrenador.h"

namespace murvo {

void EstadoEntrenador::limpiaGraficas() {
  GraficaRMS.fill(0.0f);
  GraficaMAX.fill(0.0f);
  GraficaGenera.fill(0.0f);
  Saturacion.reinicia();
}

}  // namespace murvo
