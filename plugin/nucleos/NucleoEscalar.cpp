// Every product and sum in double; whatever is stored in a float (outputs, error
// terms, momentum memories, the running sums) rounded to float at that point.
#include "plugin/nucleos/NucleoEscalar.h"

#include "plugin/estado/IteracionEnLinea.h"

namespace gradel {

// Neurons go in ascending index order, so a source with a lower index is up to date when a later
// neuron reads it.
void NucleoEscalar::propaga(const float* entradas) {
  EstadoCompacto& e = Estado;
  if (entradas != nullptr)
    for (std::uint16_t i = 0; i < e.NumEntradas; ++i) e.salida[i] = entradas[i];
  for (std::uint16_t i = e.NumEntradas; i < e.NumNeuronas; ++i) {
    float suma = 0.0f;
    const std::uint16_t fin = e.apunEnt[i] + e.nEnt[i];
    // The running sum returns to float after each product, so the order of k affects the result:
    // 16777216 plus 1 rounds back to 16777216.
    for (std::uint16_t k = e.apunEnt[i]; k < fin; ++k)
      suma = static_cast<float>(double(suma) + e.salida[e.desde[k]] * e.pesoDe(k));
    e.salida[i] = e.transf[i](static_cast<float>(double(suma) + e.umbral[i]));
  }
}

// Needs the outputs propaga left for the same pattern, since the derivative is taken from the
// stored output y. With y 0.5, target 1 and derivative 0.25 the error term is 0.125.
void NucleoEscalar::bpropaga(const float* objetivo) {
  EstadoCompacto& e = Estado;
  const std::uint16_t base = e.primeraSalida();
  for (std::uint16_t p = base; p < e.NumNeuronas; ++p) {
    const float y = static_cast<float>(e.salida[p]);
    e.error[p] = static_cast<float>(double(e.deri[p](y)) * (double(objetivo[p - base]) - double(y)));
  }
  // Hidden neurons from the last down: every error term they read is final.
  for (std::uint16_t i = base; i-- > e.NumEntradas;) {
    float suma = 0.0f;
    const std::uint16_t fin = e.apunSal[i] + e.nSal[i];
    for (std::uint16_t s = e.apunSal[i]; s < fin; ++s) {
      // An outgoing entry holds a connection number, so this is the same weight propaga read.
      const std::uint16_t k = e.salientes[s];
      suma = static_cast<float>(double(suma) + double(e.error[e.hasta[k]]) * e.pesoDe(k));
    }
    const float y = static_cast<float>(e.salida[i]);
    e.error[i] = static_cast<float>(double(e.deri[i](y)) * double(suma));
  }
}

void NucleoEscalar::cambiaPesos() {
  EstadoCompacto& e = Estado;
  for (std::uint16_t k = 0; k < e.NumConexiones; ++k) {
    if (e.fija[k] != 0) continue;
    // Error 0.125, Eta 0.5, source output 1, previous delta 0.25 and Alpha 0.5 give 0.0625 + 0.125
    // = 0.1875.
    const float delta = static_cast<float>(double(e.error[e.hasta[k]]) * double(e.Eta) *
                                               e.salida[e.desde[k]] +
                                           double(e.anteriorDe(k)) * double(e.Alpha));
    e.pesoDe(k) += double(delta);
    e.anteriorDe(k) = delta;
  }
  for (std::uint16_t i = e.NumEntradas; i < e.NumNeuronas; ++i) {
    if (e.fijoUmbral[i] != 0) continue;
    const float delta = static_cast<float>(double(e.error[i]) * double(e.Eta) +
                                           double(e.anteriorUmbral[i]) * double(e.Alpha));
    e.umbral[i] += double(delta);
    e.anteriorUmbral[i] = delta;
  }
}

void NucleoEscalar::iteracion(const float* filas, std::uint16_t numPatrones,
                              std::uint16_t tamPatrones, float& rms, float& max) {
  // The weights change before the new row is propagated: cambiaPesos needs the outputs the stored
  // error terms came from, and propaga overwrites them.
  iteracionEnLinea(*this, Estado, filas, numPatrones, tamPatrones, rms, max, [&](const float* fila) {
    cambiaPesos();
    propaga(fila);
  });
}

}  // namespace gradel
