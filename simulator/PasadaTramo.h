// The pass of one run of neurons (PlanPropagacion.h), written once for both widths of
// its wide groups: RN_TRAMO_ANCHO 4 (256-bit registers) or 8 (512-bit), in the
// namespace RN_TRAMO_ESPACIO. Per source, every group of the pass adds the source's
// output times its lanes' weights to their sums; several groups go side by side, so
// that the chain of one sum (add, round to float, widen) never waits alone.
//
// The plain arithmetic, lane for lane: sum = float(sum + source x weight), output =
// f(float(sum + threshold)), every operation in double. The product goes through
// 'opaco' before it is added, so that no compiler, whatever its flags, fuses the two
// into one rounding.
//
// No target and no include guard of its own: PropagacionTramos.cpp includes it once
// for each width, between the markers of ConAvx2.h, after the lanes of Carriles.h.

namespace RN_TRAMO_ESPACIO {

using vectores::carriles::Carriles;

template <typename T>
[[gnu::always_inline]] inline T opaco(T v) {
  asm("" : "+v"(v));
  return v;
}

// One step of a group: source value x (all lanes), the group's weights at w.
template <int W>
[[gnu::always_inline]] inline void suma(typename Carriles<W>::D& s, typename Carriles<W>::D x,
                                        const double* w) {
  using C = Carriles<W>;
  s = C::redondea(C::suma(s, opaco(C::producto(x, C::carga(w)))));
}

// The logistic function of a group's arguments; a narrow group's in the low lanes
// of four, the others 0, whose result is no lane's concern.
template <int W>
[[gnu::always_inline]] inline typename Carriles<W>::D logistica(typename Carriles<W>::D t) {
  using C = Carriles<W>;
  if constexpr (W == 4) {
    return vectores::logistica4(t);
  } else if constexpr (W == 8) {
    return C::junta(vectores::logistica4(C::baja(t)), vectores::logistica4(C::alta(t)));
  } else if constexpr (W == 2) {
    return _mm256_castpd256_pd128(vectores::logistica4(_mm256_set_m128d(_mm_setzero_pd(), t)));
  } else {
    return _mm256_cvtsd_f64(vectores::logistica4(_mm256_set_pd(0.0, 0.0, 0.0, t)));
  }
}

// The group whose first neuron is the run's o-th: threshold, rounding, activation.
template <int W>
[[gnu::always_inline]] inline void cierra(const simulacion::VistaTramo& v, std::size_t o,
                                          typename Carriles<W>::D s) {
  using C = Carriles<W>;
  typename C::D t = C::redondea(C::suma(s, C::carga(v.umbrales + o)));
  if (v.logisticos) t = logistica<W>(t);
  C::guarda(v.salidas + o, t);
}

// BA groups of A lanes from the run's o-th neuron on, then one group of four (B4,
// only when A is 8), of two (B2) and of one (B1), every source in order. The sums
// live in plain local arrays, so that they stay in registers through the loop.
template <int A, int BA, int B4, int B2, int B1>
void pasada(const simulacion::VistaTramo& v, std::size_t o) {
  using CA = Carriles<A>;
  using C4 = Carriles<4>;
  using C2 = Carriles<2>;
  constexpr int NA = BA > 0 ? BA : 1;
  const std::size_t n = v.numFuentes;
  typename CA::D sA[NA];
  const double* wA[NA];
#pragma GCC unroll 8
  for (int j = 0; j < BA; ++j) {
    sA[j] = CA::cero();
    wA[j] = v.pesos + (o + std::size_t(j) * A) * n;
  }
  const std::size_t o4 = o + std::size_t(BA) * A, o2 = o4 + 4 * B4, o1 = o2 + 2 * B2;
  const double* w4 = v.pesos + o4 * n;
  const double* w2 = v.pesos + o2 * n;
  const double* w1 = v.pesos + o1 * n;
  C4::D s4 = C4::cero();
  C2::D s2 = C2::cero();
  double s1 = 0.0;
  for (std::size_t k = 0; k < n; ++k) {
    const double* x = v.valores + v.fuentes[k];
    if constexpr (BA > 0) {
      const typename CA::D xA = CA::difunde(x);
#pragma GCC unroll 8
      for (int j = 0; j < BA; ++j) suma<A>(sA[j], xA, wA[j] + A * k);
    }
    if constexpr (B4 > 0) suma<4>(s4, C4::difunde(x), w4 + 4 * k);
    if constexpr (B2 > 0) suma<2>(s2, C2::difunde(x), w2 + 2 * k);
    if constexpr (B1 > 0) suma<1>(s1, *x, w1 + k);
  }
#pragma GCC unroll 8
  for (int j = 0; j < BA; ++j) cierra<A>(v, o + std::size_t(j) * A, sA[j]);
  if constexpr (B4 > 0) cierra<4>(v, o4, s4);
  if constexpr (B2 > 0) cierra<2>(v, o2, s2);
  if constexpr (B1 > 0) cierra<1>(v, o1, s1);
}

// At most this many wide groups side by side in one pass: enough for the chains to
// hide one another's wait, few enough for their sums to stay in registers.
template <int A>
constexpr int kLado = A == 2 ? 8 : RN_TRAMO_LADO;

using Pasada = void (*)(const simulacion::VistaTramo&, std::size_t);

// The pass of BA wide groups with the narrow groups chosen by [b4][b2][b1].
template <int A, int BA>
struct Pasadas {
  static constexpr int kC = A == 8 ? 1 : 0;  // groups of four only beside groups of eight
  static constexpr Pasada kTabla[2][2][2] = {
      {{BA > 0 ? pasada<A, BA, 0, 0, 0> : nullptr, pasada<A, BA, 0, 0, 1>},
       {pasada<A, BA, 0, 1, 0>, pasada<A, BA, 0, 1, 1>}},
      {{pasada<A, BA, kC, 0, 0>, pasada<A, BA, kC, 0, 1>}, {pasada<A, BA, kC, 1, 0>, pasada<A, BA, kC, 1, 1>}}};
};

template <int A, std::size_t... BA>
Pasada pasadaDe(std::size_t anchos, std::size_t b4, std::size_t b2, std::size_t b1,
                std::index_sequence<BA...>) {
  Pasada p = nullptr;
  ((anchos == BA ? (p = Pasadas<A, int(BA)>::kTabla[b4][b2][b1], 0) : 0), ...);
  return p;
}

// The whole run in as few passes as kLado allows, the wide groups shared out evenly
// among them (a pass of few groups waits on its chains), the narrow groups in the
// last, in the order of anchosDeGrupos.
template <int A>
void tramoDe(const simulacion::VistaTramo& v) {
  const std::size_t n = v.cuantas;
  const std::size_t grupos = n / A;
  std::size_t resto = n % A;
  const std::size_t b4 = A == 8 ? resto / 4 : 0;
  resto -= 4 * b4;
  const std::size_t pasadas = grupos == 0 ? 1 : (grupos + kLado<A> - 1) / kLado<A>;
  std::size_t o = 0;
  for (std::size_t p = 0; p < pasadas; ++p) {
    const std::size_t anchos = grupos / pasadas + (p < grupos % pasadas ? 1 : 0);
    const bool ultima = p + 1 == pasadas;
    if (Pasada pasada = pasadaDe<A>(anchos, ultima ? b4 : 0, ultima ? resto / 2 : 0, ultima ? resto % 2 : 0,
                                    std::make_index_sequence<kLado<A> + 1>{}))
      pasada(v, o);
    o += anchos * A;
  }
}

// A run in the groups the plan chose for it: wide ones, or pairs for a narrow run.
inline void tramo(const simulacion::VistaTramo& v) {
  if (v.ancho == 2) tramoDe<2>(v);
  else tramoDe<RN_TRAMO_ANCHO>(v);
}

}  // namespace RN_TRAMO_ESPACIO
