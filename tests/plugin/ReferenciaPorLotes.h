// The plain scalar rendering of a batch iteration the tests hold the fast one to:
// Gradel's own scalar passes, one pattern at a time, the slopes summed in the
// documented order, and each rule written out weight by weight.
#pragma once

#include <algorithm>
#include <cstdint>
#include <vector>

#include "plugin/motor/RedNeuEntBP.h"
#include "plugin/porlotes/OrdenSumas.h"

namespace gradel {

// The slopes of every weight (k) and threshold (NumConexiones + i), and both errors.
struct PendientesReferencia {
  std::vector<double> suma;
  float rms = 0.0f, max = 0.0f;
};

inline PendientesReferencia pendientesReferencia(RedNeuEntBP& red, const std::vector<float>& filas,
                                                 std::size_t tam) {
  const EstadoCompacto& e = red.estado();
  const std::size_t n = filas.size() / tam, c = e.NumConexiones, ancho = c + e.NumNeuronas;
  PendientesReferencia r;
  r.suma.assign(ancho, 0.0);
  for (unsigned f = 0; f < kFranjas; ++f) {
    const std::size_t a = inicioFranja(f, n), b = inicioFranja(f + 1, n);
    std::vector<std::vector<double>> parcial(kParciales, std::vector<double>(ancho, 0.0));
    for (std::size_t j = a; j < b; ++j) {
      const float* fila = filas.data() + j * tam;
      red.propaga(fila);
      red.Bpropaga(fila + e.NumEntradas);
      std::vector<double>& p = parcial[(j - a) % kParciales];
      for (std::size_t k = 0; k < c; ++k) p[k] += double(e.error[e.hasta[k]]) * e.salida[e.desde[k]];
      for (std::size_t i = e.NumEntradas; i < e.NumNeuronas; ++i) p[c + i] += e.error[i];
    }
    for (std::size_t k = 0; k < ancho; ++k) {
      double franja = 0.0;
      for (unsigned q = 0; q < kParciales; ++q) franja += parcial[q][k];
      r.suma[k] += franja;
    }
  }
  for (std::size_t j = 0; j < n; ++j) {
    const float* fila = filas.data() + j * tam;
    red.propaga(fila);
    r.max = mayorError(r.max, red.errorMAX(fila + e.NumEntradas));
    r.rms = float(double(r.rms) + double(red.errorRMS(fila + e.NumEntradas)));
  }
  r.rms = float(double(r.rms) / double(n));
  return r;
}

// Calls paso(valor, indice) on every trainable weight and threshold, as the rules do.
template <class Paso>
void cadaEntrenable(RedNeuEntBP& red, Paso paso) {
  EstadoCompacto& e = red.estadoPesos();
  for (std::size_t k = 0; k < e.NumConexiones; ++k)
    if (e.fija[k] == 0) paso(e.pesoDe(static_cast<std::uint16_t>(k)), k);
  for (std::size_t i = e.NumEntradas; i < e.NumNeuronas; ++i)
    if (e.fijoUmbral[i] == 0) paso(e.umbral[i], std::size_t(e.NumConexiones) + i);
}

// iRPROP- with steps 'paso' (negative before the first) and last slopes 'anterior'.
struct ResilienteReferencia {
  double mas = 1.2f, menos = 0.5f, minimo = 0.0, maximo = 50.0, primero = 0.1f;
  std::vector<double> paso, anterior;
  void aplica(RedNeuEntBP& red, const std::vector<double>& suma) {
    if (paso.empty()) paso.assign(suma.size(), primero), anterior.assign(suma.size(), 0.0);
    cadaEntrenable(red, [&](double& w, std::size_t i) {
      double g = suma[i];
      if (anterior[i] * g > 0) paso[i] = std::min(paso[i] * mas, maximo);
      if (anterior[i] * g < 0) paso[i] = std::max(paso[i] * menos, minimo), g = 0;
      w += g > 0 ? paso[i] : g < 0 ? -paso[i] : 0.0;
      anterior[i] = g;
    });
  }
};

// Quickprop as Fahlman wrote it, the decay added to each slope.
struct RapidaReferencia {
  double mu = 1.75f, decaimiento = -0.0001f, eta = 0.7f;
  std::vector<double> paso, anterior;
  void aplica(RedNeuEntBP& red, const std::vector<double>& suma, std::size_t n) {
    if (paso.empty()) paso.assign(suma.size(), 0.0), anterior.assign(suma.size(), 0.0);
    const double epsilon = eta / double(n), encoge = mu / (1.0 + mu);
    cadaEntrenable(red, [&](double& w, std::size_t i) {
      const double g = suma[i] + decaimiento * w, d = paso[i], ga = anterior[i];
      double s = 0.0;
      if (d > 0.001) {
        if (g > 0) s += epsilon * g;
        s += g > encoge * ga ? mu * d : d * g / (ga - g);
      } else if (d < -0.001) {
        if (g < 0) s += epsilon * g;
        s += g < encoge * ga ? mu * d : d * g / (ga - g);
      } else {
        s += epsilon * g;
      }
      paso[i] = s;
      anterior[i] = g;
      w += s;
    });
  }
};

// Batch back-propagation: rate times the mean slope plus momentum times the last change.
struct LotesReferencia {
  double eta = 2.0f, alfa = 0.9f;
  std::vector<double> anterior;
  void aplica(RedNeuEntBP& red, const std::vector<double>& suma, std::size_t n) {
    if (anterior.empty()) anterior.assign(suma.size(), 0.0);
    cadaEntrenable(red, [&](double& w, std::size_t i) {
      anterior[i] = eta / double(n) * suma[i] + alfa * anterior[i];
      w += anterior[i];
    });
  }
};

}  // namespace gradel
