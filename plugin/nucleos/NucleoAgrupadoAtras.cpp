// The backward pass: output error terms from the targets, then the hidden ones from
// the top down, each from the error terms of the neurons it feeds.
#include <algorithm>

#include "plugin/nucleos/NucleoAgrupado.h"

namespace gradel {

namespace {

inline float acumula(float suma, double a, double b) { return float(double(suma) + a * b); }

}  // namespace

void NucleoAgrupado::calculaGruposAtras() {
  const EstadoCompacto& e = Estado;
  const std::size_t n = e.NumNeuronas;
  std::fill(minDestino.begin(), minDestino.end(), long(n));
  for (std::size_t k = 0; k < e.NumConexiones; ++k)
    minDestino[e.desde[k]] = std::min(minDestino[e.desde[k]], long(e.hasta[k]));
  for (std::size_t i = 0; i < n; ++i) {
    grupoAtras[i] = 1;
    for (std::size_t tam : {8, 4, 2}) {
      if (i + 1 < tam) continue;
      bool libre = true;
      for (std::size_t j = i + 1 - tam; j <= i; ++j) libre = libre && minDestino[j] > long(i);
      if (!libre) continue;
      grupoAtras[i] = static_cast<std::uint8_t>(tam);
      break;
    }
  }
}

void NucleoAgrupado::bpropaga(const float* objetivo) {
  EstadoCompacto& e = Estado;
  const std::size_t n = e.NumNeuronas, base = e.primeraSalida();
  for (std::size_t p = base; p < n; ++p)
    e.error[p] = float(double(e.deri[p](float(e.salida[p]))) *
                       (double(objetivo[p - base]) - e.salida[p]));
  for (std::size_t i = base; i > e.NumEntradas;) {
    const std::uint16_t arriba = static_cast<std::uint16_t>(i - 1);
    std::size_t tam = grupoAtras[arriba];
    if (std::size_t(arriba) + 1 < e.NumEntradas + tam) tam = 1;  // stay among the hidden
    switch (tam) {
      case 8:
        bpropagaGrupo<8>(arriba);
        break;
      case 4:
        bpropagaGrupo<4>(arriba);
        break;
      case 2:
        bpropagaGrupo<2>(arriba);
        break;
      default:
        bpropagaGrupo<1>(arriba);
        break;
    }
    i -= tam;
  }
}

// The error terms of neurons arriba - K + 1 .. arriba, as K independent chains of
// float roundings side by side; each chain adds its own outgoing connections in run
// order, so the results are those of one neuron at a time.
template <int K>
void NucleoAgrupado::bpropagaGrupo(std::uint16_t arriba) {
  EstadoCompacto& e = Estado;
  const std::uint16_t primera = static_cast<std::uint16_t>(arriba + 1 - K);
  const std::uint16_t* indice[K];
  std::uint16_t largo[K];
  for (int j = 0; j < K; ++j) {
    indice[j] = e.salientes.data() + e.apunSal[primera + j];
    largo[j] = e.nSal[primera + j];
  }
  const std::uint16_t comun = *std::min_element(largo, largo + K);
  float s[K] = {};
  for (std::uint16_t k = 0; k < comun; ++k) {
#pragma GCC unroll 8
    for (int j = 0; j < K; ++j) {
      const std::uint16_t c = indice[j][k];
      s[j] = acumula(s[j], e.error[e.hasta[c]], e.peso[c]);
    }
  }
  for (int j = 0; j < K; ++j) {
    for (std::uint16_t k = comun; k < largo[j]; ++k) {
      const std::uint16_t c = indice[j][k];
      s[j] = acumula(s[j], e.error[e.hasta[c]], e.peso[c]);
    }
    const std::uint16_t i = primera + j;
    e.error[i] = float(double(e.deri[i](float(e.salida[i]))) * double(s[j]));
  }
}

}  // namespace gradel
