// The sweeps of a group of L patterns through the network, side by side: each
// lane repeats exactly the scalar arithmetic of Gradel's passes (products and sums in
// double, what is stored as a float rounded there). Always inlined, so that the
// vector build of GradientePorLotes compiles them for its own processor.
#pragma once

#include <cstddef>
#include <vector>

#include "plugin/estado/EstadoCompacto.h"
#include "core/RedNeu.h"
#include "plugin/nucleos/LogisticaVectorial.h"
#include "plugin/porlotes/OrdenSumas.h"
#include "plugin/porlotes/TramosPorLotes.h"
#include "plugin/porlotes/VectoresPorLotes.h"

#define RN_EN_LINEA [[gnu::always_inline]] inline

namespace gradel::pasos {

// x rounded to a float in every lane, widened again (in place: a vector returned by
// value would change the plain build's calling convention). GCC's 512-bit build widens
// with the one instruction written out, as GCC 12 splits the widening into halves.
template <unsigned W>
RN_EN_LINEA void redondea(typename Registro<W>::D& x) {
  using D = typename Registro<W>::D;
  const typename Registro<W>::F f = __builtin_convertvector(x, typename Registro<W>::F);
#if !defined(__clang__)
  if constexpr (W == 8) {
    asm("vcvtps2pd %1, %0" : "=v"(x) : "v"(f));
    return;
  }
#endif
  x = __builtin_convertvector(f, D);
}

// The sums of B neurons of one run from 'primera' on, lane by lane: for each source in
// connection order, the float sum (held as a double) plus source value times weight in
// double, rounded to a float. The B x L/W chains of additions (W lanes a register) are
// independent, so they overlap where one neuron's alone would wait on each rounding.
template <unsigned L, unsigned B, unsigned W>
RN_EN_LINEA void sumasBloque(const EstadoCompacto& e, const double* s, std::size_t primera, double* sumas) {
  using D = typename Registro<W>::D;
  static_assert(L % W == 0);
  constexpr unsigned V = L / W;
  D suma[B][V];
  for (unsigned b = 0; b < B; ++b)
    for (unsigned v = 0; v < V; ++v) suma[b][v] = D{};
  const std::size_t m = e.nEnt[primera];
  const std::uint16_t* desde = e.desde.data() + e.apunEnt[primera];
  const double* peso[B];
  for (unsigned b = 0; b < B; ++b) peso[b] = e.peso.data() + e.apunEnt[primera + b];
  for (std::size_t t = 0; t < m; ++t) {
    const D* fuente = reinterpret_cast<const D*>(s + std::size_t(desde[t]) * L);
    D f[V];
    for (unsigned v = 0; v < V; ++v) f[v] = fuente[v];
    for (unsigned b = 0; b < B; ++b) {
      const double w = peso[b][t];
      for (unsigned v = 0; v < V; ++v) {
        suma[b][v] += f[v] * w;
        redondea<W>(suma[b][v]);
      }
    }
  }
  for (unsigned b = 0; b < B; ++b)
    for (unsigned v = 0; v < V; ++v) reinterpret_cast<D*>(sumas + b * L)[v] = suma[b][v];
}

// Output of neuron i in every lane from its sum: the transfer function of the sum plus
// the threshold, rounded to a float; the logistic one four lanes at a time.
template <unsigned L>
RN_EN_LINEA void salidas(const EstadoCompacto& e, std::size_t i, const double* suma, double* s) {
  float x[L], y[L];
  for (unsigned l = 0; l < L; ++l) x[l] = float(suma[l] + e.umbral[i]);
  if (e.transf[i] == &funcSigmoide) logisticaVectorial(x, y, L);
  else
    for (unsigned l = 0; l < L; ++l) y[l] = e.transf[i](x[l]);
  for (unsigned l = 0; l < L; ++l) s[i * L + l] = y[l];
}

// Forward pass of the non-input neurons, run by run, up to B neurons at a time, W
// lanes a register; s holds the inputs already.
template <unsigned L, unsigned B, unsigned W>
RN_EN_LINEA void adelante(const EstadoCompacto& e, const std::vector<TramoPorLotes>& tramos, double* s) {
  alignas(64) double sumas[B * L];
  for (const TramoPorLotes& t : tramos)
    for (std::size_t i = t.primera, fin = t.primera + std::size_t(t.cuantas); i < fin;) {
      const std::size_t resto = fin - i;
      unsigned hechas = 1;
      if (resto >= B) {
        sumasBloque<L, B, W>(e, s, i, sumas);
        hechas = B;
      } else if constexpr (B > 2) {
        if (resto >= 2) {
          sumasBloque<L, 2, W>(e, s, i, sumas);
          hechas = 2;
        } else {
          sumasBloque<L, 1, W>(e, s, i, sumas);
        }
      } else {
        sumasBloque<L, 1, W>(e, s, i, sumas);
      }
      for (unsigned b = 0; b < hechas; ++b) salidas<L>(e, i + b, sumas + b * L, s);
      i += hechas;
    }
}

// The sums of B hidden neurons of one backward run from 'primera' on, lane by lane: for
// each outgoing connection in order, the float sum (held as a double) plus the error
// term it reaches (the rows 'destinos') times its weight in double, rounded to a float.
template <unsigned L, unsigned B, unsigned W>
RN_EN_LINEA void sumasAtras(const EstadoCompacto& e, const double* err, const std::uint16_t* destinos,
                            std::size_t primera, double* sumas) {
  using D = typename Registro<W>::D;
  constexpr unsigned V = L / W;
  D suma[B][V];
  for (unsigned b = 0; b < B; ++b)
    for (unsigned v = 0; v < V; ++v) suma[b][v] = D{};
  const std::size_t m = e.nSal[primera];
  const std::uint16_t* salientes[B];
  for (unsigned b = 0; b < B; ++b) salientes[b] = e.salientes.data() + e.apunSal[primera + b];
  const double* peso = e.peso.data();
  for (std::size_t r = 0; r < m; ++r) {
    const D* destino = reinterpret_cast<const D*>(err + std::size_t(destinos[r]) * L);
    D f[V];
    for (unsigned v = 0; v < V; ++v) f[v] = destino[v];
    for (unsigned b = 0; b < B; ++b) {
      const double w = peso[salientes[b][r]];
      for (unsigned v = 0; v < V; ++v) {
        suma[b][v] += f[v] * w;
        redondea<W>(suma[b][v]);
      }
    }
  }
  for (unsigned b = 0; b < B; ++b)
    for (unsigned v = 0; v < V; ++v) reinterpret_cast<D*>(sumas + b * L)[v] = suma[b][v];
}

// Error terms of the hidden neurons, the outputs' already in err: run by run from the
// last, up to B neurons at a time, W lanes a register.
template <unsigned L, unsigned B, unsigned W>
RN_EN_LINEA void atrasOcultas(const EstadoCompacto& e, const TramosAtras& atras, const double* s, double* err) {
  alignas(64) double sumas[B * L];
  for (std::size_t r = atras.tramos.size(); r-- > 0;) {
    const TramoPorLotes& t = atras.tramos[r];
    const std::uint16_t* destinos = atras.destinos.data() + atras.inicio[r];
    for (std::size_t i = t.primera, fin = t.primera + std::size_t(t.cuantas); i < fin;) {
      unsigned hechas = 1;
      if (fin - i >= B) {
        sumasAtras<L, B, W>(e, err, destinos, i, sumas);
        hechas = B;
      } else {
        sumasAtras<L, 1, W>(e, err, destinos, i, sumas);
      }
      for (unsigned b = 0; b < hechas; ++b)
        for (unsigned l = 0; l < L; ++l) {
          const std::size_t n = (i + b) * L + l;
          const float y = float(s[n]);
          err[n] = float(double(e.deri[i + b](y)) * sumas[b * L + l]);
        }
      i += hechas;
    }
  }
}

}  // namespace gradel::pasos
