// A training iteration in which each pattern's weight change and the next
// pattern's forward pass share one sweep up the network: a neuron's incoming
// weights are changed and, while they are still in cache, summed for the next
// pattern. The result is exactly that of the separate passes: every weight is
// changed before it is read, the change uses the outputs of the pattern before
// (kept in salidaPrevia), and a neuron reads the new output of every source below
// it and the previous one of every source at or above it, as a plain forward pass
// would find them.
#include <utility>

#include "EstadoCompacto.h"
#include "PasosPeso.h"

void EstadoCompacto::iteracion(const float* filas, std::uint16_t numPatrones,
                               std::uint16_t tamPatrones, std::uint16_t numEntradas,
                               std::uint16_t numSalidas, float eta, float alpha, float& rms,
                               float& max) {
  rms = 0.0f;
  max = 0.0f;
  if (numPatrones > 0) propaga(filas, numEntradas);
  for (std::uint16_t j = 0; j < numPatrones; ++j) {
    const float* objetivo = filas + std::size_t(j) * tamPatrones + numEntradas;
    bpropaga(objetivo, numEntradas, numSalidas);
    // Both errors are those of the outputs before this pattern's weight change.
    float e = errorMAX(objetivo, numSalidas);
    float r = errorRMS(objetivo, numSalidas);
    if (j + 1 < numPatrones)
      avanzaFusionado(filas + std::size_t(j + 1) * tamPatrones, numEntradas, eta, alpha);
    else
      cambiaPesos(numEntradas, eta, alpha);
    if (!(max >= e)) max = e;
    rms = float(double(rms) + double(r));
  }
  rms = float(double(rms) / double(numPatrones));
}

void EstadoCompacto::avanzaFusionado(const float* entradas, std::uint16_t numEntradas, double eta,
                                     double alpha) {
  std::swap(salida, salidaPrevia);
  for (std::uint16_t i = 0; i < numEntradas; ++i) salida[i] = entradas[i];
  const std::size_t n = salida.size();
  for (std::size_t i = 0; i < n;) {
    const std::uint16_t p = static_cast<std::uint16_t>(i);
    if (i < numEntradas) {
      aprendeNeurona(p, numEntradas, eta, alpha);
      ++i;
      continue;
    }
    // A group reads only sources below it, all of them new already.
    const std::uint16_t tam = grupo[i];
    aprendeGrupo(p, tam, numEntradas, eta, alpha);
    if (tam == 1 && (marcas[i] & kFuentesAbajo) == 0)
      propagaUnaTrasPaso(p);
    else
      propagaGrupoEn(p);
    i += tam;
  }
}

void EstadoCompacto::aprendeGrupo(std::uint16_t i, std::uint16_t tam, std::uint16_t numEntradas,
                                  double eta, double alpha) {
  // Short runs stay on the inline loops, where the vector loop's set-up costs more.
  if (tam == 1 || (marcas[i] & kFilasSeguidas) == 0 || nEnt[i] < 8) {
    for (std::uint16_t j = 0; j < tam; ++j) aprendeNeurona(i + j, numEntradas, eta, alpha);
    return;
  }
  // One block of weights: one vector loop for the whole group, then the thresholds.
  double errorPorEta[8];
  for (std::uint16_t j = 0; j < tam; ++j) errorPorEta[j] = double(error[i + j]) * eta;
  const std::size_t a = apunEnt[i];
  pasosFilasRapido(peso.data() + a, anterior.data() + a, salidaPrevia.data() + desde[a], nEnt[i],
                   tam, errorPorEta, alpha);
  for (std::uint16_t j = 0; j < tam; ++j)
    if (fijoUmbral[i + j] == 0) paso(umbral[i + j], anteriorUmbral[i + j], errorPorEta[j], alpha);
}

void EstadoCompacto::aprendeNeurona(std::uint16_t i, std::uint16_t numEntradas, double eta,
                                    double alpha) {
  const double errorPorEta = double(error[i]) * eta;
  if (nEnt[i] != 0) cambiaRun(i, errorPorEta, alpha, salidaPrevia.data());
  if (i >= numEntradas && fijoUmbral[i] == 0)
    paso(umbral[i], anteriorUmbral[i], errorPorEta, alpha);
}

void EstadoCompacto::propagaUnaTrasPaso(std::uint16_t i) {
  const std::uint16_t* d = desde.data() + apunEnt[i];
  const double* w = peso.data() + apunEnt[i];
  float s = 0.0f;
  for (std::uint16_t k = 0; k < nEnt[i]; ++k) {
    const double x = d[k] < i ? salida[d[k]] : salidaPrevia[d[k]];
    s = float(double(s) + x * w[k]);
  }
  salida[i] = transf[i](float(double(s) + umbral[i]));
}
