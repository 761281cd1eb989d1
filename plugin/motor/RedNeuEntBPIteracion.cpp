// The two procedures the entry points run: a training iteration and the
// generalization error.
#include "core/PATRONES.h"
#include "plugin/motor/RedNeuEntBP.h"

namespace gradel {

void RedNeuEntBP::iteracion(const float* filas, std::uint16_t numPatrones,
                            std::uint16_t tamPatrones, float& rms, float& max) {
  // Without an ordered network both errors keep the caller's values.
  if (!Ordenada) return;
  Activo->iteracion(filas, numPatrones, tamPatrones, rms, max);
}

void RedNeuEntBP::iteracion(Patrones& patrones, float& rms, float& max) {
  // The rows are handed on as one flat block starting at row 0.
  iteracion(patrones.getPatron(0), patrones.getNumPatrones(), patrones.getTamPatrones(), rms, max);
}

// Averages the root error of each row's forward pass, changing no weight; numPatrones must be at
// least 1, as it divides the sum.
float RedNeuEntBP::errorGeneraliza(const float* filas, std::uint16_t numPatrones,
                                   std::uint16_t tamPatrones) {
  float suma = 0.0f;
  for (std::uint16_t j = 0; j < numPatrones; ++j) {
    // Widened first: row 40000 of 60000 values starts at 2,400,000,000, beyond a 32-bit int.
    const float* fila = filas + std::size_t(j) * tamPatrones;
    propaga(fila);
    suma = static_cast<float>(double(suma) + double(errorRMS(fila + Estado.NumEntradas)));
  }
  return static_cast<float>(double(suma) / double(numPatrones));
}

float RedNeuEntBP::errorGeneraliza(Patrones& patrones) {
  return errorGeneraliza(patrones.getPatron(0), patrones.getNumPatrones(),
                         patrones.getTamPatrones());
}

}  // namespace gradel
