// The exactness check of the training kernels: a network trained side by side with
// the plain scalar reference, every error, weight, threshold, momentum memory and
// error term compared bit for bit.
#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

#include "plugin/motor/RedNeuEntBP.h"
#include "tests/plugin/ReferenciaEscalar.h"

namespace gradel {

// Equal to the last bit (so +0 and -0 differ), or both NaN, whatever their payloads.
template <class T>
::testing::AssertionResult MismosBits(const char* a, const char* b, T x, T y) {
  if ((std::isnan(x) && std::isnan(y)) || std::memcmp(&x, &y, sizeof x) == 0)
    return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << a << " is " << x << ", " << b << " is " << y;
}

// A network trained some other way, shown through the network's own accessors:
// derive, give it iteracion, and hand it to comparaConReferencia.
struct EntrenamientoDe {
  std::uint16_t getNumEntradas() const { return red.getNumEntradas(); }
  std::uint16_t getNumSalidas() const { return red.getNumSalidas(); }
  std::uint16_t numNeuronas() { return red.numNeuronas(); }
  std::uint16_t numConexiones() { return red.numConexiones(); }
  NeuronaEnt neurona(std::uint16_t i) const { return red.neurona(i); }
  ConexionEnt conexion(std::uint16_t k) const { return red.conexion(k); }
  const EstadoCompacto& estado() const { return red.estado(); }

  RedNeuEntBP& red;
};

// Trains 'red' (ordered, weights set) on random rows and checks every error, weight,
// threshold and momentum memory against the plain reference, bit for bit. 'red' is
// the network, or anything that trains the same state another way and shows it
// through the same accessors.
template <class Red>
void comparaConReferencia(Red& red, std::mt19937& g, int iteraciones) {
  const std::uint16_t tam = red.getNumEntradas() + red.getNumSalidas();
  std::vector<std::vector<float>> filas;
  std::vector<float> plano;
  std::uniform_real_distribution<float> valor(-1.0f, 1.0f);
  for (int j = 0; j < 13; ++j) {
    filas.emplace_back();
    for (int k = 0; k < tam; ++k) filas.back().push_back(valor(g));
    plano.insert(plano.end(), filas.back().begin(), filas.back().end());
  }
  ReferenciaEscalar referencia(red.estado());
  for (int it = 0; it < iteraciones; ++it) {
    float rms = -1, max = -1, rmsRef = -2, maxRef = -2;
    red.iteracion(plano.data(), 13, tam, rms, max);
    referencia.iteracion(filas, rmsRef, maxRef);
    ASSERT_PRED_FORMAT2(MismosBits, rms, rmsRef) << "iteration " << it;
    ASSERT_PRED_FORMAT2(MismosBits, max, maxRef) << "iteration " << it;
  }
  for (std::uint16_t k = 0; k < red.numConexiones(); ++k) {
    ASSERT_PRED_FORMAT2(MismosBits, red.conexion(k).getPeso(), referencia.Conexiones[k].peso) << k;
    ASSERT_PRED_FORMAT2(MismosBits, red.conexion(k).anterior, referencia.Conexiones[k].anterior) << k;
  }
  for (std::uint16_t i = 0; i < red.numNeuronas(); ++i) {
    ASSERT_PRED_FORMAT2(MismosBits, red.neurona(i).getUmbral(), referencia.Neuronas[i].umbral) << i;
    ASSERT_PRED_FORMAT2(MismosBits, red.neurona(i).anterior, referencia.Neuronas[i].anterior) << i;
    ASSERT_PRED_FORMAT2(MismosBits, red.neurona(i).error, referencia.Neuronas[i].error) << i;
  }
}

}  // namespace gradel
