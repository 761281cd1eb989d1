// A training iteration in which each pattern's weight change and the next
// pattern's forward pass share one sweep up the network: a neuron's incoming
// weights are changed and, while they are still in cache, summed for the next
// pattern. The result is exactly that of the separate passes: every weight is
// changed before it is read, the change uses the outputs of the pattern before
// (kept in salidaPrevia), and a neuron reads the new output of every source below
// it and the previous one of every source at or above it, as a plain forward pass
// would find them.
#include <utility>

#include "plugin/estado/IteracionEnLinea.h"
#include "plugin/nucleos/NucleoAgrupado.h"
#include "plugin/nucleos/PasosPeso.h"

namespace gradel {

void NucleoAgrupado::iteracion(const float* filas, std::uint16_t numPatrones,
                               std::uint16_t tamPatrones, float& rms, float& max) {
  const EstadoCompacto& e = Estado;
  iteracionEnLinea(*this, e, filas, numPatrones, tamPatrones, rms, max,
                   [&](const float* fila) { avanzaFusionado(fila, e.NumEntradas, e.Eta, e.Alpha); });
}

// The counts and parameters come as values, so that they stay in registers across
// the calls of the sweep.
void NucleoAgrupado::avanzaFusionado(const float* entradas, std::uint16_t numEntradas, double eta,
                                     double alpha) {
  EstadoCompacto& e = Estado;
  std::swap(e.salida, salidaPrevia);
  for (std::uint16_t i = 0; i < numEntradas; ++i) e.salida[i] = entradas[i];
  const std::size_t n = e.NumNeuronas;
  for (std::size_t i = 0; i < n;) {
    const std::uint16_t p = static_cast<std::uint16_t>(i);
    if (i < numEntradas) {
      // An input learns no threshold, only the weights of connections into it.
      if (e.nEnt[i] != 0) cambiaRun(p, double(e.error[i]) * eta, alpha, salidaPrevia.data());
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

void NucleoAgrupado::aprendeGrupo(std::uint16_t i, std::uint16_t tam, std::uint16_t numEntradas,
                                  double eta, double alpha) {
  EstadoCompacto& e = Estado;
  // Short runs stay on the inline loops, where the vector loop's set-up costs more.
  if (tam == 1 || (marcas[i] & kFilasSeguidas) == 0 || e.nEnt[i] < 8) {
    for (std::uint16_t j = 0; j < tam; ++j) aprendeNeurona(i + j, numEntradas, eta, alpha);
    return;
  }
  // One block of weights: one vector loop for the whole group, then the thresholds.
  double errorPorEta[8];
  for (std::uint16_t j = 0; j < tam; ++j) errorPorEta[j] = double(e.error[i + j]) * eta;
  const std::size_t a = e.apunEnt[i];
  pasosFilasRapido(e.peso.data() + a, e.anterior.data() + a, salidaPrevia.data() + e.desde[a],
                   e.nEnt[i], tam, errorPorEta, alpha);
  for (std::uint16_t j = 0; j < tam; ++j)
    if (e.fijoUmbral[i + j] == 0)
      paso(e.umbral[i + j], e.anteriorUmbral[i + j], errorPorEta[j], alpha);
}

void NucleoAgrupado::aprendeNeurona(std::uint16_t i, std::uint16_t numEntradas, double eta,
                                    double alpha) {
  EstadoCompacto& e = Estado;
  const double errorPorEta = double(e.error[i]) * eta;
  if (e.nEnt[i] != 0) cambiaRun(i, errorPorEta, alpha, salidaPrevia.data());
  if (i >= numEntradas && e.fijoUmbral[i] == 0)
    paso(e.umbral[i], e.anteriorUmbral[i], errorPorEta, alpha);
}

void NucleoAgrupado::propagaUnaTrasPaso(std::uint16_t i) {
  EstadoCompacto& e = Estado;
  const std::uint16_t* d = e.desde.data() + e.apunEnt[i];
  const double* w = e.peso.data() + e.apunEnt[i];
  float s = 0.0f;
  for (std::uint16_t k = 0; k < e.nEnt[i]; ++k) {
    const double x = d[k] < i ? e.salida[d[k]] : salidaPrevia[d[k]];
    s = float(double(s) + x * w[k]);
  }
  e.salida[i] = e.transf[i](float(double(s) + e.umbral[i]));
}

}  // namespace gradel
