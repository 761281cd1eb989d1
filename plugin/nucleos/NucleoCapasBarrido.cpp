// The sweep up one layer: per source, every group of the layer changes that source's
// weights (learning from the outputs of the pattern before) and adds the source's
// new output times the changed weight to its neurons' sums. Several groups run side
// by side, so that the chain of one sum (add, round to float, widen) never waits
// alone; a group ends with its thresholds and its activation.
//
// The plain arithmetic, lane for lane: delta = float(error x Eta x source + previous
// delta x Alpha), weight += delta; sum = float(sum + source x weight); output =
// f(float(sum + threshold)). The fused multiply-adds add a product of two floats or
// a value times 1, products that are exact, so each rounds once where the plain
// arithmetic rounds once.
#include <cstddef>

#include "plugin/nucleos/AdelantaLectura.h"
#include "plugin/nucleos/Carriles.h"
#include "plugin/nucleos/ConAvx2.h"
#include "plugin/nucleos/LogisticaCuatro.h"
#include "plugin/nucleos/NucleoCapas.h"
#include "plugin/nucleos/PasosPeso.h"

namespace gradel {

namespace {

RN_AVX2_INICIO

using carriles::Carriles;
using carriles::Mitades;
using Paso = NucleoCapas::Paso;
using Grupo = NucleoCapas::Grupo;

// What a sweep over one layer reads and writes.
struct Barrido {
  EstadoCompacto& e;
  const NucleoCapas::Capa& capa;
  const Grupo* grupos;        // the layer's
  const double* previas;      // its sources' outputs the step learns from
  const double* nuevas;       // its sources' outputs the forward pass sums
  const double* errorPorEta;  // by position
  double alpha;
};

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
    // With four groups side by side the pass is bound by throughput: the add as an
    // exact multiply-add by 1, on the multiply pipes.
    if constexpr (W == 4)
      suma = C::redondea(C::sumaProductoExacto(C::producto(nueva, pesos), C::uno(), suma));
    else
      suma = C::redondea(C::suma(suma, C::producto(nueva, pesos)));
  }
}

template <Paso P>
[[gnu::always_inline]] inline void pasoCuatro(Mitades& suma, Carriles<4>::D errorPorEta,
                                              double* peso, float* anterior, std::size_t lugar,
                                              Carriles<4>::D previa, Carriles<4>::D nueva,
                                              Carriles<4>::D alpha) {
  const Carriles<4>::D pesos = pesosTrasPaso<4, P>(errorPorEta, peso, anterior, lugar, previa, alpha);
  if constexpr (P != Paso::Cambio) sumaRedondeada(suma, Carriles<4>::producto(nueva, pesos));
}

template <Paso P>
[[gnu::always_inline]] inline void pasoCuatro(Carriles<4>::D& suma, Carriles<4>::D errorPorEta,
                                              double* peso, float* anterior, std::size_t lugar,
                                              Carriles<4>::D previa, Carriles<4>::D nueva,
                                              Carriles<4>::D alpha) {
  pasoFuente<4, P>(suma, errorPorEta, peso, anterior, lugar, previa, nueva, alpha);
}

template <int W>
[[gnu::always_inline]] inline void cambiaUmbrales(const Barrido& b, const Grupo& g) {
  EstadoCompacto& e = b.e;
  const std::size_t i = g.primera;
  if constexpr (W == 4) {
    if (g.umbralesLibres) {
      using C = Carriles<4>;
      const C::F delta = C::aFloat(C::sumaProductoExacto(
          C::deFloat(C::cargaF(&e.anteriorUmbral[i])), _mm256_set1_pd(b.alpha), C::carga(b.errorPorEta + i)));
      C::guardaF(&e.anteriorUmbral[i], delta);
      C::guarda(&e.umbral[i], C::suma(C::carga(&e.umbral[i]), C::deFloat(delta)));
      return;
    }
  }
  for (std::size_t j = i; j < i + W; ++j)
    if (e.fijoUmbral[j] == 0) paso(e.umbral[j], e.anteriorUmbral[j], b.errorPorEta[j], b.alpha);
}

template <int W>
void activa(const Barrido& b, const Grupo& g, typename Carriles<W>::D suma) {
  using C = Carriles<W>;
  EstadoCompacto& e = b.e;
  const std::size_t i = g.primera;
  if constexpr (W == 4) {
    if (g.logisticos) {
      C::guarda(&e.salida[i], logistica4(C::redondea(C::suma(suma, C::carga(&e.umbral[i])))));
      return;
    }
  }
  double sumas[W];
  C::guarda(sumas, suma);
  for (std::size_t j = 0; j < W; ++j)
    e.salida[i + j] = e.transf[i + j](float(sumas[j] + e.umbral[i + j]));
}

template <int W, Paso P>
void cierra(const Barrido& b, const Grupo& g, typename Carriles<W>::D suma) {
  if constexpr (P != Paso::Adelante) cambiaUmbrales<W>(b, g);
  if constexpr (P != Paso::Cambio) activa<W>(b, g, suma);
}

// The same for B groups of four at once: their thresholds, then their activations,
// each group's logistic function independent of the others', so that they overlap.
template <int B, Paso P>
[[gnu::always_inline]] inline void cierraCuatro(const Barrido& b, const Grupo* g,
                                                const Carriles<4>::D* suma) {
  using C = Carriles<4>;
  EstadoCompacto& e = b.e;
  if constexpr (P != Paso::Adelante) {
#pragma GCC unroll 4
    for (int j = 0; j < B; ++j) cambiaUmbrales<4>(b, g[j]);
  }
  if constexpr (P != Paso::Cambio) {
    // The logistic groups here, so that their functions overlap; the others, rare,
    // out of line, where their scalar loops do not crowd the pass's registers.
#pragma GCC unroll 4
    for (int j = 0; j < B; ++j) {
      if (!g[j].logisticos) {
        activa<4>(b, g[j], suma[j]);
        continue;
      }
      const std::size_t i = g[j].primera;
      C::guarda(&e.salida[i], logistica4(C::redondea(C::suma(suma[j], C::carga(&e.umbral[i])))));
    }
  }
}

template <int W, Paso P>
typename Carriles<W>::D errorPorEtaDe(const Barrido& b, const Grupo& g) {
  return P != Paso::Adelante ? Carriles<W>::carga(b.errorPorEta + g.primera) : Carriles<W>::cero();
}

// B4 groups of four from the layer's group 'primero' on, with the layer's group of
// two (B2 = 1) and its group of one (B1 = 1), all sources in order. The sums live in
// plain local arrays, so that they stay in registers through the loop.
template <int B4, int B2, int B1, Paso P>
void pasada(const Barrido& b, std::size_t primero) {
  using C4 = Carriles<4>;
  using C2 = Carriles<2>;
  constexpr int N4 = B4 > 0 ? B4 : 1;
  // Few groups: each sum's chain is the pass's limit, in halves it is shorter.
  using Suma4 = typename carriles::SumasDeCuatro<(B4 + B2 + B1 <= 2)>::Tipo;
  const Grupo* g4 = b.grupos + primero;
  // The narrow groups follow the groups of four; only those this pass has are looked at.
  const Grupo* angostos = b.grupos + b.capa.anchos;
  Suma4 suma4[N4];
  C4::D ee4[N4];
  std::size_t lugar4[N4];
#pragma GCC unroll 4
  for (int j = 0; j < B4; ++j) {
    suma4[j] = Suma4{};
    ee4[j] = errorPorEtaDe<4, P>(b, g4[j]);
    lugar4[j] = g4[j].base;
  }
  C2::D suma2 = C2::cero(), ee2 = C2::cero();
  double suma1 = 0.0, ee1 = 0.0;
  std::size_t lugar2 = 0, lugar1 = 0;
  if constexpr (B2 > 0) ee2 = errorPorEtaDe<2, P>(b, angostos[0]), lugar2 = angostos[0].base;
  if constexpr (B1 > 0) ee1 = errorPorEtaDe<1, P>(b, angostos[B2]), lugar1 = angostos[B2].base;
  double* peso = b.e.peso.data();
  float* anterior = b.e.anterior.data();
  const C4::D alpha4 = _mm256_set1_pd(b.alpha);
  const C2::D alpha2 = _mm_set1_pd(b.alpha);
  const double* previas = P != Paso::Adelante ? b.previas : b.nuevas;
  const double* nuevas = P != Paso::Cambio ? b.nuevas : b.previas;
  const std::size_t n = b.capa.numFuentes;
  for (std::size_t k = 0; k < n; ++k) {
    if constexpr (B4 > 0) {
      const C4::D previa = C4::difunde(previas + k), nueva = C4::difunde(nuevas + k);
#pragma GCC unroll 4
      for (int j = 0; j < B4; ++j)
        pasoCuatro<P>(suma4[j], ee4[j], peso, anterior, lugar4[j] + 4 * k, previa, nueva, alpha4);
    }
    if constexpr (B2 > 0)
      pasoFuente<2, P>(suma2, ee2, peso, anterior, lugar2 + 2 * k, C2::difunde(previas + k),
                       C2::difunde(nuevas + k), alpha2);
    if constexpr (B1 > 0)
      pasoFuente<1, P>(suma1, ee1, peso, anterior, lugar1 + k, previas[k], nuevas[k], b.alpha);
  }
  if constexpr (B4 > 0) {
    C4::D sumas[N4];
#pragma GCC unroll 4
    for (int j = 0; j < B4; ++j) sumas[j] = carriles::junta(suma4[j]);
    cierraCuatro<B4, P>(b, g4, sumas);
  }
  if constexpr (B2 > 0) cierra<2, P>(b, angostos[0], suma2);
  if constexpr (B1 > 0) cierra<1, P>(b, angostos[B2], suma1);
}

// The groups of four from 'g' to 'fin', four at a time, the last few together with
// the narrow groups when this part has them.
template <Paso P>
void tramo(const Barrido& b, std::size_t g, std::size_t fin, int b2, int b1) {
  for (; fin - g >= 4; g += 4) pasada<4, 0, 0, P>(b, g);
  using Pasada = void (*)(const Barrido&, std::size_t);
  static constexpr Pasada kFinales[4][2][2] = {
      {{nullptr, pasada<0, 0, 1, P>}, {pasada<0, 1, 0, P>, pasada<0, 1, 1, P>}},
      {{pasada<1, 0, 0, P>, pasada<1, 0, 1, P>}, {pasada<1, 1, 0, P>, pasada<1, 1, 1, P>}},
      {{pasada<2, 0, 0, P>, pasada<2, 0, 1, P>}, {pasada<2, 1, 0, P>, pasada<2, 1, 1, P>}},
      {{pasada<3, 0, 0, P>, pasada<3, 0, 1, P>}, {pasada<3, 1, 0, P>, pasada<3, 1, 1, P>}},
  };
  if (Pasada final = kFinales[fin - g][b2][b1]) final(b, g);
}

void barreTramo(const Barrido& b, Paso paso, std::size_t g, std::size_t fin, int b2, int b1) {
  switch (paso) {
    case Paso::Adelante:
      tramo<Paso::Adelante>(b, g, fin, b2, b1);
      break;
    case Paso::Cambio:
      tramo<Paso::Cambio>(b, g, fin, b2, b1);
      break;
    case Paso::Fusionado:
      tramo<Paso::Fusionado>(b, g, fin, b2, b1);
      break;
  }
}

// destino[i] = double(error[i]) x eta (eta 1: the widening alone), four at a time,
// reading the floats as wide as the passes stored them.
void porEta(const float* error, double* destino, std::size_t n, double eta) {
  using C = Carriles<4>;
  const C::D factor = _mm256_set1_pd(eta);
  std::size_t i = 0;
  for (; i + 4 <= n; i += 4) C::guarda(destino + i, C::producto(C::deFloat(C::cargaF(error + i)), factor));
  for (; i < n; ++i) destino[i] = double(error[i]) * eta;
}

RN_AVX2_FIN

}  // namespace

void NucleoCapas::erroresPorEta(const Capa& capa) {
  porEta(Estado.error.data() + capa.primera, errorPorEta.data() + capa.primera, capa.tam,
         double(Estado.Eta));
}

void NucleoCapas::erroresDobles(const Capa& capa) {
  porEta(Estado.error.data() + capa.primera, errorDoble.data() + capa.primera, capa.tam, 1.0);
}

void NucleoCapas::barreCapa(const Capa& capa, Paso paso, unsigned parte, unsigned partes) {
  const Grupo* grupos = Grupos.data() + capa.primerGrupo;
  const Barrido b{Estado,
                  capa,
                  grupos,
                  fuentesPrevias ? fuentesPrevias + capa.fuente : nullptr,
                  fuentesNuevas ? fuentesNuevas + capa.fuente : nullptr,
                  errorPorEta.data(),
                  double(Estado.Alpha)};
  // The parts split the groups of four; the last part also takes the narrow ones.
  const std::size_t primero = std::size_t(capa.anchos) * parte / partes;
  const std::size_t fin = std::size_t(capa.anchos) * (parte + 1) / partes;
  // What another thread may have written since this one last read it (the sources'
  // outputs, the error terms), fetched all at once rather than a line at a time.
  adelantaLectura(b.previas, capa.numFuentes * sizeof(double));
  adelantaLectura(b.nuevas, capa.numFuentes * sizeof(double));
  adelantaLectura(errorPorEta.data() + capa.primera, capa.tam * sizeof(double));
  int b2 = 0, b1 = 0;
  if (parte + 1 == partes)
    for (std::size_t g = capa.anchos; g < capa.grupos; ++g) (grupos[g].ancho == 2 ? b2 : b1) = 1;
  barreTramo(b, paso, primero, fin, b2, b1);
}

}  // namespace gradel
