// The backward pass: output error terms from the targets, then the hidden ones from
// the top down, each from the error terms of the neurons it feeds.
#include <algorithm>

#include "EstadoCompacto.h"

namespace {

inline float acumula(float suma, double a, double b) { return float(double(suma) + a * b); }

}  // namespace

void EstadoCompacto::calculaGruposAtras() {
  const std::size_t n = salida.size();
  std::fill(minDestino.begin(), minDestino.end(), long(n));
  for (std::size_t k = 0; k < desde.size(); ++k)
    minDestino[desde[k]] = std::min(minDestino[desde[k]], long(hasta[k]));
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

void EstadoCompacto::bpropaga(const float* objetivo, std::uint16_t numEntradas,
                              std::uint16_t numSalidas) {
  const std::size_t n = salida.size(), base = n - numSalidas;
  for (std::size_t p = base; p < n; ++p)
    error[p] = float(double(deri[p](float(salida[p]))) * (double(objetivo[p - base]) - salida[p]));
  for (std::size_t i = base; i > numEntradas;) {
    const std::uint16_t arriba = static_cast<std::uint16_t>(i - 1);
    std::size_t tam = grupoAtras[arriba];
    if (std::size_t(arriba) + 1 < numEntradas + tam) tam = 1;  // stay among the hidden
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
void EstadoCompacto::bpropagaGrupo(std::uint16_t arriba) {
  const std::uint16_t primera = static_cast<std::uint16_t>(arriba + 1 - K);
  const std::uint16_t* indice[K];
  std::uint16_t largo[K];
  for (int j = 0; j < K; ++j) {
    indice[j] = salientes.data() + apunSal[primera + j];
    largo[j] = nSal[primera + j];
  }
  const std::uint16_t comun = *std::min_element(largo, largo + K);
  float s[K] = {};
  for (std::uint16_t k = 0; k < comun; ++k) {
#pragma GCC unroll 8
    for (int j = 0; j < K; ++j) {
      const std::uint16_t c = indice[j][k];
      s[j] = acumula(s[j], error[hasta[c]], peso[c]);
    }
  }
  for (int j = 0; j < K; ++j) {
    for (std::uint16_t k = comun; k < largo[j]; ++k) {
      const std::uint16_t c = indice[j][k];
      s[j] = acumula(s[j], error[hasta[c]], peso[c]);
    }
    const std::uint16_t i = primera + j;
    error[i] = float(double(deri[i](float(salida[i]))) * double(s[j]));
  }
}
