// The gradient's partial sums of a batch of groups of lanes, run by run (TramosPorLotes.h):
// the order of OrdenSumas.h, with the weights side by side instead of the patterns.
//
// Lane l of a stripe feeds partial l mod kParciales, so four consecutive lanes (a quad)
// are one step of a weight's four partials. The source values of a run are copied once
// per group in pairs of consecutive sources, a quad of one beside the same quad of the
// next (copiaPares), and the error terms with each quad twice (duplicaErrores), so that
// one 8-wide product is a step of two weights, and each pair meets a block of
// destination neurons whose error quads it shares: the partials stay
// in registers over every lane of the batch. The last batch of a stripe adds each
// weight's partials in order (0 + 1 + 2 + 3) and leaves the stripe's sum.
#pragma once

#include <cstddef>
#include <cstring>
#include <vector>

#include "plugin/estado/EstadoCompacto.h"
#include "plugin/porlotes/OrdenSumas.h"
#include "plugin/porlotes/PasosPorLotes.h"
#include "plugin/porlotes/TramosPorLotes.h"

namespace gradel::pasos {

static_assert(kParciales == 4, "a quad of lanes is one step of a weight's partials");

// The batch of groups the partial sums go over, in pattern order.
struct Tanda {
  const double* error;         // per group: error terms, each quad twice (duplicaErrores)
  const double* pares;         // per group: the runs' source pairs (copiaPares)
  std::size_t pasoError;       // doubles from one group's error terms to the next's
  std::size_t pasoPares;       // and from one group's pairs to the next's
  unsigned grupos;             // groups in the batch
  unsigned cuantosUltimo;      // patterns in the last group (the others are full)
  bool primera;                // the stripe's first batch: the partials start at 0
  double* franja;              // the stripe's sums when this is its last batch, else null
};

// Pairs of a run of m sources.
inline std::size_t paresDe(std::size_t m) { return (m + 1) / 2; }

// Copies the run's source values: pair p, quad g at pares[(p * L/4 + g) * 8], the first
// source's quad then the second's (0 past the last source).
template <unsigned L>
RN_EN_LINEA void copiaPares(const EstadoCompacto& e, const TramoPorLotes& t, const double* s, double* pares) {
  const std::size_t m = e.nEnt[t.primera];
  const std::uint16_t* desde = e.desde.data() + e.apunEnt[t.primera];
  for (std::size_t u = 0; u < 2 * paresDe(m); ++u) {
    double* destino = pares + (u / 2) * 2 * L + (u % 2) * 4;
    if (u < m) {
      const double* fila = s + std::size_t(desde[u]) * L;
      for (unsigned g = 0; g < L / 4; ++g) std::memcpy(destino + g * 8, fila + g * 4, 4 * sizeof(double));
    } else {
      for (unsigned g = 0; g < L / 4; ++g) std::memset(destino + g * 8, 0, 4 * sizeof(double));
    }
  }
}

// Copies the error terms of the non-input neurons with each quad twice, so that one
// load meets a pair: quad g of neuron i at doble[(i * L/4 + g) * 8], both halves.
template <unsigned L>
RN_EN_LINEA void duplicaErrores(const EstadoCompacto& e, const double* err, double* doble) {
  for (std::size_t i = e.NumEntradas; i < e.NumNeuronas; ++i)
    for (unsigned g = 0; g < L / 4; ++g)
      for (unsigned h = 0; h < 2; ++h) std::memcpy(doble + (i * 2 * L + 8 * g + 4 * h), err + i * L + 4 * g, 4 * sizeof(double));
}

// Quads of the batch's group 'grupo', and the lanes of its last quad that hold patterns.
template <unsigned L>
RN_EN_LINEA unsigned cuadrosDe(const Tanda& t, unsigned grupo, unsigned& enUltimo) {
  const unsigned cuantos = grupo + 1 == t.grupos ? t.cuantosUltimo : L;
  enUltimo = cuantos % 4 == 0 ? 4 : cuantos % 4;
  return (cuantos + 3) / 4;
}

// Stores the two weights' partials of a pair at p (the second's only when 'ambos'), or
// their sums in order into f.
RN_EN_LINEA void terminaPar(const double* a, bool ambos, const Tanda& t, double* p, double* f) {
  if (t.franja == nullptr) {
    std::memcpy(p, a, (ambos ? 8 : 4) * sizeof(double));
    return;
  }
  f[0] = ((a[0] + a[1]) + a[2]) + a[3];
  if (ambos) f[1] = ((a[4] + a[5]) + a[6]) + a[7];
}

// BJ destination neurons from j of run t times BP of its pairs from p: each product
// of a pair's quad and a neuron's error quad is a step of two weights' partials, held
// in 8 / W registers of W lanes.
template <unsigned L, unsigned BJ, unsigned BP, unsigned W>
RN_EN_LINEA void bloque(const EstadoCompacto& e, const Tanda& t, const double* paresTramo, std::size_t j,
                        std::size_t p, std::size_t m, double* parcial) {
  using D = typename Registro<W>::D;
  constexpr unsigned P = 8 / W;  // registers a pair
  D a[BJ][BP][P];
  for (unsigned bj = 0; bj < BJ; ++bj)
    for (unsigned bp = 0; bp < BP; ++bp) {
      for (unsigned pp = 0; pp < P; ++pp) a[bj][bp][pp] = D{};
      if (!t.primera)
        std::memcpy(a[bj][bp], parcial + (e.apunEnt[j + bj] + 2 * (p + bp)) * 4,
                    4 * sizeof(double) * (2 * (p + bp) + 1 < m ? 2 : 1));
    }
  for (unsigned grupo = 0; grupo < t.grupos; ++grupo) {
    const D* par = reinterpret_cast<const D*>(paresTramo + grupo * t.pasoPares) + p * (L / 4) * P;
    const double* err = t.error + grupo * t.pasoError;
    unsigned enUltimo;
    const unsigned cuadros = cuadrosDe<L>(t, grupo, enUltimo);
    // Which lanes of the last quad hold patterns, register by register.
    using M = typename Registro<W>::M;
    alignas(64) static constexpr long long kEnCuadro[8] = {0, 1, 2, 3, 0, 1, 2, 3};
    M hay[P];
    for (unsigned pp = 0; pp < P; ++pp)
      hay[pp] = *reinterpret_cast<const M*>(kEnCuadro + (pp * W) % 4) < (M{} + (long long)enUltimo);
    for (unsigned g = 0; g < cuadros; ++g) {
      D x[BP][P];
      for (unsigned bp = 0; bp < BP; ++bp)
        for (unsigned pp = 0; pp < P; ++pp) x[bp][pp] = par[(bp * (L / 4) + g) * P + pp];
      const bool entero = g + 1 < cuadros || enUltimo == 4;
      for (unsigned bj = 0; bj < BJ; ++bj) {
        const D* d = reinterpret_cast<const D*>(err + (j + bj) * 2 * L) + g * P;
        for (unsigned bp = 0; bp < BP; ++bp)
          for (unsigned pp = 0; pp < P; ++pp) {
            D& suma = a[bj][bp][pp];
            // In the stripe's last quad, only the lanes that hold patterns.
            if (entero) suma += x[bp][pp] * d[pp];
            else suma = hay[pp] ? suma + x[bp][pp] * d[pp] : suma;
          }
      }
    }
  }
  for (unsigned bj = 0; bj < BJ; ++bj)
    for (unsigned bp = 0; bp < BP; ++bp) {
      const std::size_t k = e.apunEnt[j + bj] + 2 * (p + bp);
      double sumas[8];
      std::memcpy(sumas, a[bj][bp], sizeof sumas);
      terminaPar(sumas, 2 * (p + bp) + 1 < m, t, parcial + k * 4, t.franja + k);
    }
}

// Every weight of run t, BJ neurons by BP pairs at a time.
template <unsigned L, unsigned BJ, unsigned BP, unsigned W>
RN_EN_LINEA void acumulaTramo(const EstadoCompacto& e, const Tanda& t, const TramoPorLotes& tramo,
                              const double* paresTramo, double* parcial) {
  const std::size_t m = e.nEnt[tramo.primera], pares = paresDe(m);
  const std::size_t fin = tramo.primera + std::size_t(tramo.cuantas);
  std::size_t j = tramo.primera;
  for (; j + BJ <= fin; j += BJ) {
    std::size_t p = 0;
    for (; p + BP <= pares; p += BP) bloque<L, BJ, BP, W>(e, t, paresTramo, j, p, m, parcial);
    for (; p < pares; ++p) bloque<L, BJ, 1, W>(e, t, paresTramo, j, p, m, parcial);
  }
  for (; j < fin; ++j) {
    std::size_t p = 0;
    for (; p + BP <= pares; p += BP) bloque<L, 1, BP, W>(e, t, paresTramo, j, p, m, parcial);
    for (; p < pares; ++p) bloque<L, 1, 1, W>(e, t, paresTramo, j, p, m, parcial);
  }
}

// The thresholds' partials: the error terms themselves, a quad a step.
template <unsigned L>
RN_EN_LINEA void acumulaUmbrales(const EstadoCompacto& e, const Tanda& t, double* parcial) {
  const std::size_t c = e.NumConexiones;
  for (std::size_t i = e.NumEntradas; i < e.NumNeuronas; ++i) {
    Dobles4 a{};
    if (!t.primera) std::memcpy(&a, parcial + (c + i) * 4, sizeof a);
    for (unsigned grupo = 0; grupo < t.grupos; ++grupo) {
      const double* err = t.error + grupo * t.pasoError + i * 2 * L;
      unsigned enUltimo;
      const unsigned cuadros = cuadrosDe<L>(t, grupo, enUltimo);
      for (unsigned g = 0; g < cuadros; ++g) {
        const Dobles4 d = *reinterpret_cast<const Dobles4*>(err + 8 * g);
        if (g + 1 < cuadros || enUltimo == 4) {
          a += d;
        } else {
          for (unsigned q = 0; q < enUltimo; ++q) a[q] += d[q];
        }
      }
    }
    if (t.franja == nullptr) std::memcpy(parcial + (c + i) * 4, &a, sizeof a);
    else t.franja[c + i] = ((a[0] + a[1]) + a[2]) + a[3];
  }
}

// The batch's steps of every partial sum; 'inicioPares' gives each run's first pair in a
// group's copy.
template <unsigned L, unsigned BJ, unsigned BP, unsigned W>
RN_EN_LINEA void acumulaTanda(const EstadoCompacto& e, const std::vector<TramoPorLotes>& tramos,
                              const std::vector<std::size_t>& inicioPares, const Tanda& t, double* parcial) {
  for (std::size_t r = 0; r < tramos.size(); ++r)
    acumulaTramo<L, BJ, BP, W>(e, t, tramos[r], t.pares + inicioPares[r] * 2 * L, parcial);
  acumulaUmbrales<L>(e, t, parcial);
}

}  // namespace gradel::pasos
