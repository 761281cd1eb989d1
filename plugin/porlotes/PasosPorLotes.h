// The sweeps of a group of L patterns through the network, side by side: each
// lane repeats exactly the scalar arithmetic of Gradel's passes (products and sums in
// double, what is stored as a float rounded there). Always inlined, so that the
// vector build of GradientePorLotes compiles them for its own processor.
#pragma once

#include <cstddef>

#include "plugin/estado/EstadoCompacto.h"
#include "plugin/porlotes/OrdenSumas.h"

#define RN_EN_LINEA [[gnu::always_inline]] inline

namespace gradel::pasos {

// Forward pass of the non-input neurons; s holds the inputs already.
template <unsigned L>
RN_EN_LINEA void adelante(const EstadoCompacto& e, double* s) {
  const double* peso = e.peso.data();
  for (std::size_t i = e.NumEntradas; i < e.NumNeuronas; ++i) {
    float suma[L] = {};
    const std::size_t fin = std::size_t(e.apunEnt[i]) + e.nEnt[i];
    for (std::size_t k = e.apunEnt[i]; k < fin; ++k) {
      const double* fuente = s + std::size_t(e.desde[k]) * L;
      const double w = peso[k];
      for (unsigned l = 0; l < L; ++l) suma[l] = float(double(suma[l]) + fuente[l] * w);
    }
    for (unsigned l = 0; l < L; ++l) s[i * L + l] = e.transf[i](float(double(suma[l]) + e.umbral[i]));
  }
}

// Error terms of the hidden neurons, the outputs' already in err.
template <unsigned L>
RN_EN_LINEA void atrasOcultas(const EstadoCompacto& e, const double* s, double* err) {
  const double* peso = e.peso.data();
  for (std::size_t i = e.primeraSalida(); i-- > e.NumEntradas;) {
    float suma[L] = {};
    const std::size_t fin = std::size_t(e.apunSal[i]) + e.nSal[i];
    for (std::size_t r = e.apunSal[i]; r < fin; ++r) {
      const std::size_t k = e.salientes[r];
      const double* destino = err + std::size_t(e.hasta[k]) * L;
      const double w = peso[k];
      for (unsigned l = 0; l < L; ++l) suma[l] = float(double(suma[l]) + destino[l] * w);
    }
    for (unsigned l = 0; l < L; ++l) {
      const float y = float(s[i * L + l]);
      err[i * L + l] = float(double(e.deri[i](y)) * double(suma[l]));
    }
  }
}

// Adds the group's products to the stripe's partial sums (kParciales per weight and
// threshold), lane l to partial l mod kParciales; 'cuantos' lanes hold patterns.
template <unsigned L>
RN_EN_LINEA void acumula(const EstadoCompacto& e, const double* s, const double* err, unsigned cuantos,
                         double* parcial) {
  static_assert(L % kParciales == 0);
  constexpr unsigned P = kParciales;
  const std::size_t c = e.NumConexiones;
  for (std::size_t k = 0; k < c; ++k) {
    const double* fuente = s + std::size_t(e.desde[k]) * L;
    const double* destino = err + std::size_t(e.hasta[k]) * L;
    double* p = parcial + k * P;
    if (cuantos == L) {
      double a[P];
      for (unsigned q = 0; q < P; ++q) a[q] = p[q];
      for (unsigned g = 0; g < L; g += P)
        for (unsigned q = 0; q < P; ++q) a[q] += destino[g + q] * fuente[g + q];
      for (unsigned q = 0; q < P; ++q) p[q] = a[q];
    } else {
      for (unsigned l = 0; l < cuantos; ++l) p[l % P] += destino[l] * fuente[l];
    }
  }
  for (std::size_t i = e.NumEntradas; i < e.NumNeuronas; ++i)
    for (unsigned l = 0; l < cuantos; ++l) parcial[(c + i) * P + l % P] += err[i * L + l];
}

}  // namespace gradel::pasos
