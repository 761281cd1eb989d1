// The tiny networks' kernel: the structure it reads, and its passes, compiled for AVX2
// and FMA. Every product and sum in double; whatever is stored in a float (outputs,
// error terms, momentum memories, the running sums) rounded to float at that point,
// in the plain rendering's order.
#include "plugin/nucleos/NucleoDiminuto.h"

#include <algorithm>
#include <cstddef>

#include "plugin/nucleos/ConAvx2.h"
#include "plugin/nucleos/LogisticaEscalar.h"
#include "plugin/nucleos/PasosPeso.h"
#include "plugin/nucleos/Procesador.h"
#include "plugin/nucleos/VistaDiminuta.h"
#include "core/RedNeu.h"

namespace gradel {

namespace {

using Vista = VistaDiminuta;

}  // namespace

RN_AVX2_INICIO

namespace {

[[gnu::always_inline]] inline float activa(const Vista& v, std::size_t i, float neto) {
  return v.logistica[i] ? logisticaEscalar(neto) : v.transf[i](neto);
}

[[gnu::always_inline]] inline float derivada(const Vista& v, std::size_t i, float y) {
  return v.logistica[i] ? float(double(y) * (1.0 - double(y))) : v.deri[i](y);
}

[[gnu::always_inline]] inline void adelante(const Vista& v) {
  for (std::size_t c = 0; c < v.numCapas; ++c) {
    const CapaCompleta& capa = v.capas[c];
    const double* x = v.salida + capa.fuente;
    const double* w = v.peso + capa.base;
    for (std::size_t j = 0; j < capa.tam; ++j, w += capa.numFuentes) {
      const std::size_t i = capa.primera + j;
      // 0 + the first term differs from the term only in the sign of a zero, which
      // no later sum keeps but in another zero and which the logistic function does
      // not see (0.5 either way): its sums start at their first term, one add sooner.
      std::size_t k = 0;
      float s = 0.0f;
      if (v.logistica[i] && capa.numFuentes > 0) s = float(x[k++] * w[0]);
      for (; k < capa.numFuentes; ++k) s = float(double(s) + x[k] * w[k]);
      v.salida[i] = activa(v, i, float(double(s) + v.umbral[i]));
    }
  }
}

[[gnu::always_inline]] inline void atras(const Vista& v, const float* objetivo) {
  const CapaCompleta& salidas = v.capas[v.numCapas - 1];
  for (std::size_t j = 0; j < salidas.tam; ++j) {
    const std::size_t i = salidas.primera + j;
    const float y = float(v.salida[i]);
    v.error[i] = float(double(derivada(v, i, y)) * (double(objetivo[j]) - double(y)));
  }
  // Each layer's sources from the layer's error terms, top down: every term they read
  // is final.
  for (std::size_t c = v.numCapas; c-- > 1;) {
    const CapaCompleta& capa = v.capas[c];
    const float* error = v.error + capa.primera;
    for (std::size_t h = 0; h < capa.numFuentes; ++h) {
      const double* w = v.peso + capa.base + h;
      float s = 0.0f;
      for (std::size_t j = 0; j < capa.tam; ++j)
        s = float(double(s) + double(error[j]) * w[j * capa.numFuentes]);
      const std::size_t i = capa.fuente + h;
      v.error[i] = float(double(derivada(v, i, float(v.salida[i]))) * double(s));
    }
  }
}

[[gnu::always_inline]] inline void cambia(const Vista& v) {
  for (std::size_t c = 0; c < v.numCapas; ++c) {
    const CapaCompleta& capa = v.capas[c];
    const double* x = v.salida + capa.fuente;
    double* w = v.peso + capa.base;
    float* a = v.anterior + capa.base;
    for (std::size_t j = 0; j < capa.tam; ++j, w += capa.numFuentes, a += capa.numFuentes) {
      const std::size_t i = capa.primera + j;
      const double errorPorEta = double(v.error[i]) * v.eta;
      for (std::size_t k = 0; k < capa.numFuentes; ++k) paso(w[k], a[k], errorPorEta * x[k], v.alpha);
      if (v.fijoUmbral[i] == 0) paso(v.umbral[i], v.anteriorUmbral[i], errorPorEta, v.alpha);
    }
  }
}

void propagaDiminuta(const Vista& v, std::size_t numEntradas, const float* entradas) {
  if (entradas != nullptr)
    for (std::size_t i = 0; i < numEntradas; ++i) v.salida[i] = entradas[i];
  adelante(v);
}

void bpropagaDiminuta(const Vista& v, const float* objetivo) { atras(v, objetivo); }

void cambiaDiminuta(const Vista& v) { cambia(v); }

// iteracionEnLinea's pass (the same errors in the same order), its steps in line.
void iteracionDiminuta(const Vista& v, const EstadoCompacto& e, const float* filas,
                       std::uint16_t numPatrones, std::uint16_t tamPatrones, float& rms, float& max) {
  rms = 0.0f;
  max = 0.0f;
  const std::size_t numEntradas = e.NumEntradas;
  for (std::uint16_t j = 0; j < numPatrones; ++j) {
    const float* fila = filas + std::size_t(j) * tamPatrones;
    for (std::size_t i = 0; i < numEntradas; ++i) v.salida[i] = fila[i];
    adelante(v);
    const float* objetivo = fila + numEntradas;
    atras(v, objetivo);
    const float m = e.errorMAX(objetivo);
    const float r = e.errorRMS(objetivo);
    cambia(v);
    max = mayorError(max, m);
    rms = float(double(rms) + double(r));
  }
  rms = float(double(rms) / double(numPatrones));
}

}  // namespace

RN_AVX2_FIN

namespace {

Vista vistaDe(EstadoCompacto& e, const std::vector<CapaCompleta>& capas,
              const std::vector<std::uint8_t>& logistica) {
  return {capas.data(),      capas.size(),        logistica.data(),    e.transf.data(),
          e.deri.data(),     e.fijoUmbral.data(), e.salida.data(),     e.error.data(),
          e.umbral.data(),   e.anteriorUmbral.data(), e.peso.data(),   e.anterior.data(),
          double(e.Eta),     double(e.Alpha)};
}

}  // namespace

bool NucleoDiminuto::prepara() {
  Preparado = false;
  if (!hayVectores() || !capasCompletas(Estado, Capas)) return false;
  Estado.disponeEnOrden();
  AnchoMayor = 0;
  for (const CapaCompleta& capa : Capas) AnchoMayor = std::max(AnchoMayor, capa.tam);
  const std::size_t n = Estado.NumNeuronas;
  Logistica.assign(n, 0);
  for (std::size_t i = 0; i < n; ++i)
    Logistica[i] = Estado.transf[i] == &funcSigmoide && Estado.deri[i] == &derivSigmoide;
  // One hidden layer of at most kMaxFija neurons a layer, all logistic, no threshold
  // fixed: the iteration compiled for its sizes.
  Fija = nullptr;
  bool plana = Capas.size() == 2;
  for (std::size_t i = Estado.NumEntradas; plana && i < n; ++i)
    plana = Logistica[i] != 0 && Estado.fijoUmbral[i] == 0;
  if (plana) Fija = iteracionFijaPara(Estado.NumEntradas, Capas[0].tam, Capas[1].tam);
  Preparado = true;
  return true;
}

void NucleoDiminuto::propaga(const float* entradas) {
  if (Preparado) propagaDiminuta(vistaDe(Estado, Capas, Logistica), Estado.NumEntradas, entradas);
}

void NucleoDiminuto::bpropaga(const float* objetivo) {
  if (Preparado) bpropagaDiminuta(vistaDe(Estado, Capas, Logistica), objetivo);
}

void NucleoDiminuto::cambiaPesos() {
  if (Preparado) cambiaDiminuta(vistaDe(Estado, Capas, Logistica));
}

void NucleoDiminuto::iteracion(const float* filas, std::uint16_t numPatrones,
                               std::uint16_t tamPatrones, float& rms, float& max) {
  if (!Preparado) return;
  const Vista v = vistaDe(Estado, Capas, Logistica);
  if (Fija != nullptr)
    Fija(v, filas, numPatrones, tamPatrones, rms, max);
  else
    iteracionDiminuta(v, Estado, filas, numPatrones, tamPatrones, rms, max);
}

}  // namespace gradel
