// One online training pass over the rows, as every kernel runs it: the first
// pattern's forward pass; then per pattern the backward pass, both errors (of the
// outputs before the pattern's weight change), and the weight change together with
// the next pattern's forward pass, the last pattern's change alone.
#pragma once

#include <cstdint>

#include "plugin/estado/EstadoCompacto.h"

namespace gradel {

// 'nucleo' offers propaga, bpropaga and cambiaPesos on 'e'; avanza(fila) changes the
// weights for the pattern just passed backward and runs the forward pass of 'fila'.
template <class Nucleo, class Avanza>
void iteracionEnLinea(Nucleo& nucleo, const EstadoCompacto& e, const float* filas,
                      std::uint16_t numPatrones, std::uint16_t tamPatrones, float& rms,
                      float& max, Avanza avanza) {
  rms = 0.0f;
  max = 0.0f;
  if (numPatrones > 0) nucleo.propaga(filas);
  for (std::uint16_t j = 0; j < numPatrones; ++j) {
    const float* objetivo = filas + std::size_t(j) * tamPatrones + e.NumEntradas;
    nucleo.bpropaga(objetivo);
    const float m = e.errorMAX(objetivo);
    const float r = e.errorRMS(objetivo);
    if (j + 1 < numPatrones)
      avanza(filas + std::size_t(j + 1) * tamPatrones);
    else
      nucleo.cambiaPesos();
    max = mayorError(max, m);
    rms = float(double(rms) + double(r));
  }
  rms = float(double(rms) / double(numPatrones));
}

}  // namespace gradel
