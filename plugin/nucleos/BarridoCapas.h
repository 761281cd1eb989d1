// The sweep up one layer of the layered kernel, written once for the two widths of its
// wide groups of neurons: A = 4 lanes (256-bit registers) and A = 8 (512-bit). Per
// source, every group of the layer changes that source's weights (learning from the
// outputs of the pattern before) and adds the source's new output times the changed
// weight to its neurons' sums. Several groups run side by side, so that the chain of
// one sum (add, round to float, widen) never waits alone; a group ends with its
// thresholds and its activation.
//
// The plain arithmetic, lane for lane: delta = float(error x Eta x source + previous
// delta x Alpha), weight += delta; sum = float(sum + source x weight); output =
// f(float(sum + threshold)). The fused multiply-adds add a product of two floats or
// a value times 1, products that are exact, so each rounds once where the plain
// arithmetic rounds once.
//
// No target of its own: the file that includes it does so between the markers of
// ConAvx2.h of the widest vectors it uses, after every header below, and gives its
// entry barreTramo a name of its own.
#pragma once

#include <cstddef>

#include "plugin/nucleos/Carriles.h"
#include "plugin/nucleos/LogisticaCuatro.h"
#include "plugin/nucleos/NucleoCapas.h"
#include "plugin/nucleos/PasosPeso.h"

#include "plugin/nucleos/BarridoEntrada.h"

namespace gradel {

namespace {

using carriles::Carriles;
using carriles::Mitades;
using Paso = NucleoCapas::Paso;
using Grupo = NucleoCapas::Grupo;

// The step of one group's weights from source k, which start at place 'lugar'; the
// weights after it.
template <int W, Paso P>
[[gnu::always_inline]] inline typename Carriles<W>::D pesosTrasPaso(
    typename Carriles<W>::D errorPorEta, double* peso, float* anterior, std::size_t lugar,
    typename Carriles<W>::D previa, typename Carriles<W>::D alpha) {
  using C = Carriles<W>;
  double* w = peso + lugar;
  typename C::D pesos = C::carga(w);
  if constexpr (P != Paso::Adelante) {
    float* a = anterior + lugar;
    // previous delta x Alpha is a product of two floats: exact.
    const typename C::F delta = C::aFloat(
        C::sumaProductoExacto(C::deFloat(C::cargaF(a)), alpha, C::producto(errorPorEta, previa)));
    C::guardaF(a, delta);
    // weight + delta as a multiply-add by 1, an exact product: it runs on the multiply
    // pipes, leaving the add pipes to the conversions.
    pesos = C::sumaProductoExacto(C::deFloat(delta), C::uno(), pesos);
    C::guarda(w, pesos);
  }
  return pesos;
}

// Source k of one group: the step of its weights, then their terms of the sums.
template <int W, Paso P>
[[gnu::always_inline]] inline void pasoFuente(typename Carriles<W>::D& suma,
                                              typename Carriles<W>::D errorPorEta, double* peso,
                                              float* anterior, std::size_t lugar,
                                              typename Carriles<W>::D previa,
                                              typename Carriles<W>::D nueva,
                                              typename Carriles<W>::D alpha) {
  using C = Carriles<W>;
  const typename C::D pesos = pesosTrasPaso<W, P>(errorPorEta, peso, anterior, lugar, previa, alpha);
  if constexpr (P != Paso::Cambio) {
    // With wide groups side by side the pass is bound by throughput: the add as an
    // exact multiply-add by 1, on the multiply pipes.
    if constexpr (W >= 4)
      suma = C::redondea(C::sumaProductoExacto(C::producto(nueva, pesos), C::uno(), suma));
    else
      suma = C::redondea(C::suma(suma, C::producto(nueva, pesos)));
  }
}

// A group of four (or eight) whose sums are kept in 128-bit halves.
template <int W, Paso P, class Sumas>
[[gnu::always_inline]] inline void pasoEnMitades(Sumas& suma, typename Carriles<W>::D errorPorEta,
                                              double* peso, float* anterior, std::size_t lugar,
                                              typename Carriles<W>::D previa,
                                              typename Carriles<W>::D nueva,
                                              typename Carriles<W>::D alpha) {
  const typename Carriles<W>::D pesos = pesosTrasPaso<W, P>(errorPorEta, peso, anterior, lugar, previa, alpha);
  if constexpr (P != Paso::Cambio) sumaRedondeada(suma, Carriles<W>::producto(nueva, pesos));
}

template <int W>
[[gnu::always_inline]] inline void cambiaUmbrales(const Barrido& b, const Grupo& g) {
  EstadoCompacto& e = b.e;
  const std::size_t i = g.primera;
  if constexpr (W >= 4) {
    if (g.umbralesLibres) {
      using C = Carriles<W>;
      const typename C::D alpha = C::difunde(&b.alpha);
      const typename C::F delta = C::aFloat(C::sumaProductoExacto(
          C::deFloat(C::cargaF(&e.anteriorUmbral[i])), alpha, C::carga(b.errorPorEta + i)));
      C::guardaF(&e.anteriorUmbral[i], delta);
      C::guarda(&e.umbral[i], C::suma(C::carga(&e.umbral[i]), C::deFloat(delta)));
      return;
    }
  }
  for (std::size_t j = i; j < i + W; ++j)
    if (e.fijoUmbral[j] == 0) paso(e.umbral[j], e.anteriorUmbral[j], b.errorPorEta[j], b.alpha);
}

// The logistic function of a wide group's sums plus thresholds, four lanes at a time.
[[gnu::always_inline]] inline Carriles<4>::D logisticaDe(Carriles<4>::D x) { return logistica4(x); }
#ifdef RN_BARRIDO_512
[[gnu::always_inline]] inline Carriles<8>::D logisticaDe(Carriles<8>::D x) {
  using C = Carriles<8>;
  return C::junta(logistica4(C::baja(x)), logistica4(C::alta(x)));
}
#endif

template <int W>
void activa(const Barrido& b, const Grupo& g, typename Carriles<W>::D suma) {
  using C = Carriles<W>;
  EstadoCompacto& e = b.e;
  const std::size_t i = g.primera;
  if constexpr (W >= 4) {
    if (g.logisticos) {
      C::guarda(&e.salida[i], logisticaDe(C::redondea(C::suma(suma, C::carga(&e.umbral[i])))));
      return;
    }
  }
  alignas(64) double sumas[W];
  C::guarda(sumas, suma);
  for (std::size_t j = 0; j < W; ++j)
    e.salida[i + j] = e.transf[i + j](float(sumas[j] + e.umbral[i + j]));
}

template <int W, Paso P>
void cierra(const Barrido& b, const Grupo& g, typename Carriles<W>::D suma) {
  if constexpr (P != Paso::Adelante) cambiaUmbrales<W>(b, g);
  if constexpr (P != Paso::Cambio) activa<W>(b, g, suma);
}

// The same for B wide groups at once: their thresholds, then their activations,
// each group's logistic function independent of the others', so that they overlap.
template <int A, int B, Paso P>
[[gnu::always_inline]] inline void cierraAnchos(const Barrido& b, const Grupo* g,
                                                const typename Carriles<A>::D* suma) {
  using C = Carriles<A>;
  EstadoCompacto& e = b.e;
  if constexpr (P != Paso::Adelante) {
#pragma GCC unroll 4
    for (int j = 0; j < B; ++j) cambiaUmbrales<A>(b, g[j]);
  }
  if constexpr (P != Paso::Cambio) {
    // The logistic groups here, so that their functions overlap; the others, rare,
    // out of line, where their scalar loops do not crowd the pass's registers.
#pragma GCC unroll 4
    for (int j = 0; j < B; ++j) {
      if (!g[j].logisticos) {
        activa<A>(b, g[j], suma[j]);
        continue;
      }
      const std::size_t i = g[j].primera;
      C::guarda(&e.salida[i], logisticaDe(C::redondea(C::suma(suma[j], C::carga(&e.umbral[i])))));
    }
  }
}

// The form of a wide group's running sums: in 128-bit halves when few chains share a
// pass, else whole.
template <int A, bool EnMitades>
struct SumasAnchas {
  using Tipo = typename Carriles<A>::D;
};
template <bool EnMitades>
struct SumasAnchas<4, EnMitades> {
  using Tipo = typename carriles::SumasDeCuatro<EnMitades>::Tipo;
};
#ifdef RN_BARRIDO_512
template <>
struct SumasAnchas<8, true> {
  using Tipo = carriles::Cuartos;
};
#endif

template <int W, Paso P>
typename Carriles<W>::D errorPorEtaDe(const Barrido& b, const Grupo& g) {
  return P != Paso::Adelante ? Carriles<W>::carga(b.errorPorEta + g.primera) : Carriles<W>::cero();
}

// BA wide groups of A lanes from the layer's group 'primero' on, with the layer's
// narrow groups: one of four (B4 = 1, only when A is 8), one of two (B2 = 1) and one
// of one (B1 = 1), all sources in order. The sums live in plain local arrays, so that
// they stay in registers through the loop.
template <int A, int BA, int B4, int B2, int B1, Paso P>
void pasada(const Barrido& b, std::size_t primero) {
  using CA = Carriles<A>;
  using C4 = Carriles<4>;
  using C2 = Carriles<2>;
  constexpr int NA = BA > 0 ? BA : 1;
  // Few groups: each sum's chain is the pass's limit, in halves it is shorter.
  constexpr bool kEnMitades = BA + B4 + B2 + B1 <= 2;
  constexpr bool kAnchasEnMitades = kEnMitades;
  using SumaA = typename SumasAnchas<A, kEnMitades>::Tipo;
  using Suma4 = typename carriles::SumasDeCuatro<kEnMitades>::Tipo;
  const Grupo* gA = b.grupos + primero;
  // The narrow groups follow the wide ones; only those this pass has are looked at.
  const Grupo* angostos = b.grupos + b.capa.anchos;
  SumaA sumaA[NA];
  typename CA::D eeA[NA];
  std::size_t lugarA[NA];
#pragma GCC unroll 4
  for (int j = 0; j < BA; ++j) {
    sumaA[j] = SumaA{};
    eeA[j] = errorPorEtaDe<A, P>(b, gA[j]);
    lugarA[j] = gA[j].base;
  }
  Suma4 suma4{};
  C4::D ee4 = C4::cero();
  C2::D suma2 = C2::cero(), ee2 = C2::cero();
  double suma1 = 0.0, ee1 = 0.0;
  std::size_t lugar4 = 0, lugar2 = 0, lugar1 = 0;
  if constexpr (B4 > 0) ee4 = errorPorEtaDe<4, P>(b, angostos[0]), lugar4 = angostos[0].base;
  if constexpr (B2 > 0) ee2 = errorPorEtaDe<2, P>(b, angostos[B4]), lugar2 = angostos[B4].base;
  if constexpr (B1 > 0) ee1 = errorPorEtaDe<1, P>(b, angostos[B4 + B2]), lugar1 = angostos[B4 + B2].base;
  double* peso = b.e.peso.data();
  float* anterior = b.e.anterior.data();
  const typename CA::D alphaA = CA::difunde(&b.alpha);
  const C4::D alpha4 = C4::difunde(&b.alpha);
  const C2::D alpha2 = C2::difunde(&b.alpha);
  const double* previas = P != Paso::Adelante ? b.previas : b.nuevas;
  const double* nuevas = P != Paso::Cambio ? b.nuevas : b.previas;
  const std::size_t n = b.capa.numFuentes;
  for (std::size_t k = 0; k < n; ++k) {
    if constexpr (BA > 0) {
      const typename CA::D previa = CA::difunde(previas + k), nueva = CA::difunde(nuevas + k);
#pragma GCC unroll 4
      for (int j = 0; j < BA; ++j) {
        if constexpr (kAnchasEnMitades)
          pasoEnMitades<A, P>(sumaA[j], eeA[j], peso, anterior, lugarA[j] + A * k, previa, nueva, alphaA);
        else
          pasoFuente<A, P>(sumaA[j], eeA[j], peso, anterior, lugarA[j] + A * k, previa, nueva, alphaA);
      }
    }
    if constexpr (B4 > 0) {
      if constexpr (kEnMitades)
        pasoEnMitades<4, P>(suma4, ee4, peso, anterior, lugar4 + 4 * k, C4::difunde(previas + k),
                            C4::difunde(nuevas + k), alpha4);
      else
        pasoFuente<4, P>(suma4, ee4, peso, anterior, lugar4 + 4 * k, C4::difunde(previas + k),
                         C4::difunde(nuevas + k), alpha4);
    }
    if constexpr (B2 > 0)
      pasoFuente<2, P>(suma2, ee2, peso, anterior, lugar2 + 2 * k, C2::difunde(previas + k),
                       C2::difunde(nuevas + k), alpha2);
    if constexpr (B1 > 0)
      pasoFuente<1, P>(suma1, ee1, peso, anterior, lugar1 + k, previas[k], nuevas[k], b.alpha);
  }
  if constexpr (BA > 0) {
    typename CA::D sumas[NA];
#pragma GCC unroll 4
    for (int j = 0; j < BA; ++j) sumas[j] = carriles::junta(sumaA[j]);
    cierraAnchos<A, BA, P>(b, gA, sumas);
  }
  if constexpr (B4 > 0) cierra<4, P>(b, angostos[0], carriles::junta(suma4));
  if constexpr (B2 > 0) cierra<2, P>(b, angostos[B4], suma2);
  if constexpr (B1 > 0) cierra<1, P>(b, angostos[B4 + B2], suma1);
}

// The wide groups from 'g' to 'fin', four at a time, the last few together with
// the narrow groups when this part has them.
template <int A, Paso P>
void tramo(const Barrido& b, std::size_t g, std::size_t fin, int b4, int b2, int b1) {
  for (; fin - g >= 4; g += 4) pasada<A, 4, 0, 0, 0, P>(b, g);
  using Pasada = void (*)(const Barrido&, std::size_t);
  // By wide groups left, then narrow groups of four (only with A = 8), two and one.
  static constexpr int kCuatros = A == 8 ? 2 : 1;
  static constexpr Pasada kFinales[4][2][2][2] = {
      {{{nullptr, pasada<A, 0, 0, 0, 1, P>}, {pasada<A, 0, 0, 1, 0, P>, pasada<A, 0, 0, 1, 1, P>}},
       {{pasada<A, 0, kCuatros - 1, 0, 0, P>, pasada<A, 0, kCuatros - 1, 0, 1, P>},
        {pasada<A, 0, kCuatros - 1, 1, 0, P>, pasada<A, 0, kCuatros - 1, 1, 1, P>}}},
      {{{pasada<A, 1, 0, 0, 0, P>, pasada<A, 1, 0, 0, 1, P>}, {pasada<A, 1, 0, 1, 0, P>, pasada<A, 1, 0, 1, 1, P>}},
       {{pasada<A, 1, kCuatros - 1, 0, 0, P>, pasada<A, 1, kCuatros - 1, 0, 1, P>},
        {pasada<A, 1, kCuatros - 1, 1, 0, P>, pasada<A, 1, kCuatros - 1, 1, 1, P>}}},
      {{{pasada<A, 2, 0, 0, 0, P>, pasada<A, 2, 0, 0, 1, P>}, {pasada<A, 2, 0, 1, 0, P>, pasada<A, 2, 0, 1, 1, P>}},
       {{pasada<A, 2, kCuatros - 1, 0, 0, P>, pasada<A, 2, kCuatros - 1, 0, 1, P>},
        {pasada<A, 2, kCuatros - 1, 1, 0, P>, pasada<A, 2, kCuatros - 1, 1, 1, P>}}},
      {{{pasada<A, 3, 0, 0, 0, P>, pasada<A, 3, 0, 0, 1, P>}, {pasada<A, 3, 0, 1, 0, P>, pasada<A, 3, 0, 1, 1, P>}},
       {{pasada<A, 3, kCuatros - 1, 0, 0, P>, pasada<A, 3, kCuatros - 1, 0, 1, P>},
        {pasada<A, 3, kCuatros - 1, 1, 0, P>, pasada<A, 3, kCuatros - 1, 1, 1, P>}}},
  };
  if (Pasada final = kFinales[fin - g][b4][b2][b1]) final(b, g);
}

template <int A>
void barreTramoDe(const Barrido& b, Paso paso, std::size_t g, std::size_t fin, int b4, int b2, int b1) {
  switch (paso) {
    case Paso::Adelante:
      tramo<A, Paso::Adelante>(b, g, fin, b4, b2, b1);
      break;
    case Paso::Cambio:
      tramo<A, Paso::Cambio>(b, g, fin, b4, b2, b1);
      break;
    case Paso::Fusionado:
      tramo<A, Paso::Fusionado>(b, g, fin, b4, b2, b1);
      break;
  }
}

}  // namespace

}  // namespace gradel
