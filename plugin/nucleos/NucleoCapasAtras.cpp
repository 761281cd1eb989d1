// The backward pass through one layer: the error terms of the layer it reads, each
// from the sum over the layer's neurons, in order, of their error term times the
// connecting weight: sum = float(sum + error x weight), then error = float(f'(output)
// x sum). Four sources' sums share a register; the weights of four of them into four
// neurons of a group (a group of four, or either half of a group of eight) are a
// 4 x 4 block of the layout, turned so that each row holds one neuron's weights from
// the four sources.
#include <cstddef>
#include <cstdint>

#include "plugin/nucleos/AdelantaLectura.h"
#include "plugin/nucleos/Carriles.h"
#include "plugin/nucleos/ConAvx2.h"
#include "plugin/nucleos/NucleoCapas.h"

namespace gradel {

namespace {

RN_AVX2_INICIO

using C4 = carriles::Carriles<4>;
using Grupo = NucleoCapas::Grupo;

// What the backward pass through one layer reads and writes.
struct Retro {
  EstadoCompacto& e;
  const NucleoCapas::Capa& capa;
  const Grupo* grupos;        // the layer's
  const double* errorDoble;   // the error terms by position, as doubles
  const std::uint8_t* derivadaLogistica;  // by position: the derivative is derivSigmoide
};

// One neuron's weights from sources h .. h + 3 for each of four neurons side by side
// in a group whose layout holds its neurons' weights from each source in a row of
// 'fila' places.
[[gnu::always_inline]] inline void giraCuatro(const double* w, C4::D c[4], std::size_t fila = 4) {
  const C4::D f0 = C4::carga(w), f1 = C4::carga(w + fila), f2 = C4::carga(w + 2 * fila),
              f3 = C4::carga(w + 3 * fila);
  const C4::D a = _mm256_unpacklo_pd(f0, f1), b = _mm256_unpackhi_pd(f0, f1);
  const C4::D d = _mm256_unpacklo_pd(f2, f3), e = _mm256_unpackhi_pd(f2, f3);
  c[0] = _mm256_permute2f128_pd(a, d, 0x20);
  c[1] = _mm256_permute2f128_pd(b, e, 0x20);
  c[2] = _mm256_permute2f128_pd(a, d, 0x31);
  c[3] = _mm256_permute2f128_pd(b, e, 0x31);
}

// The same for a group of two.
[[gnu::always_inline]] inline void giraDos(const double* w, C4::D c[2]) {
  const C4::D f01 = C4::carga(w), f23 = C4::carga(w + 4);
  c[0] = _mm256_permute4x64_pd(_mm256_unpacklo_pd(f01, f23), 0xD8);
  c[1] = _mm256_permute4x64_pd(_mm256_unpackhi_pd(f01, f23), 0xD8);
}

[[gnu::always_inline]] inline void acumula(C4::D& suma, const double* error, C4::D pesos) {
  suma = C4::redondea(C4::suma(suma, C4::producto(C4::difunde(error), pesos)));
}

[[gnu::always_inline]] inline void acumula(carriles::Mitades& suma, const double* error,
                                           C4::D pesos) {
  carriles::sumaRedondeada(suma, C4::producto(C4::difunde(error), pesos));
}

// The error terms of four sources from their sums, in the order the plain pass has.
void cierraCuatro(const Retro& r, std::size_t h, bool logisticos, C4::D suma) {
  EstadoCompacto& e = r.e;
  if (logisticos) {
    // derivSigmoide: float(y (1 - y)), the same operations lane for lane.
    const C4::D y = C4::carga(&e.salida[h]);
    const C4::D derivada = C4::redondea(C4::producto(y, C4::resta(C4::uno(), y)));
    C4::guardaF(&e.error[h], C4::aFloat(C4::producto(derivada, suma)));
    return;
  }
  double sumas[4];
  C4::guarda(sumas, suma);
  for (std::size_t j = 0; j < 4; ++j)
    e.error[h + j] = float(double(e.deri[h + j](float(e.salida[h + j]))) * sumas[j]);
}

// Q quads of the reading layer's sources from quad 'primero' on, every neuron of the
// layer in order.
template <int Q>
void cuadros(const Retro& r, std::size_t primero) {
  const double* peso = r.e.peso.data();
  // One or two quads: each sum's chain is the pass's limit, in halves it is shorter.
  typename carriles::SumasDeCuatro<(Q <= 2)>::Tipo suma[Q] = {};
  const std::size_t h0 = primero * 4;
  for (std::size_t gi = 0; gi < r.capa.grupos; ++gi) {
    const Grupo& g = r.grupos[gi];
    const double* error = r.errorDoble + g.primera;
    // The width tested once per group, every loop inside unrolled: the sums and the
    // turned weights then stay in registers instead of going through the stack.
    const double* w = peso + g.base + h0 * g.ancho;
    if (g.ancho == 8) {
#pragma GCC unroll 2
      for (int mitad = 0; mitad < 2; ++mitad)
#pragma GCC unroll 8
        for (int q = 0; q < Q; ++q) {
          C4::D c[4];
          giraCuatro(w + 32 * q + 4 * mitad, c, 8);
#pragma GCC unroll 4
          for (int l = 0; l < 4; ++l) acumula(suma[q], error + 4 * mitad + l, c[l]);
        }
    } else if (g.ancho == 4) {
#pragma GCC unroll 8
      for (int q = 0; q < Q; ++q) {
        C4::D c[4];
        giraCuatro(w + 16 * q, c);
#pragma GCC unroll 4
        for (int l = 0; l < 4; ++l) acumula(suma[q], error + l, c[l]);
      }
    } else if (g.ancho == 2) {
#pragma GCC unroll 8
      for (int q = 0; q < Q; ++q) {
        C4::D c[2];
        giraDos(w + 8 * q, c);
#pragma GCC unroll 2
        for (int l = 0; l < 2; ++l) acumula(suma[q], error + l, c[l]);
      }
    } else {
#pragma GCC unroll 8
      for (int q = 0; q < Q; ++q) acumula(suma[q], error, C4::carga(w + 4 * q));
    }
  }
  for (int q = 0; q < Q; ++q) {
    const std::size_t h = r.capa.fuente + h0 + 4 * std::size_t(q);
    const std::uint8_t* d = r.derivadaLogistica + h;
    cierraCuatro(r, h, (d[0] & d[1] & d[2] & d[3]) != 0, carriles::junta(suma[q]));
  }
}

// The last sources of a layer whose size is not a multiple of four, one by one.
void sueltas(const Retro& r, std::size_t primera, std::size_t cuantas) {
  EstadoCompacto& e = r.e;
  float suma[3] = {};
  for (std::size_t gi = 0; gi < r.capa.grupos; ++gi) {
    const Grupo& g = r.grupos[gi];
    for (std::size_t l = 0; l < g.ancho; ++l)
      for (std::size_t h = 0; h < cuantas; ++h)
        suma[h] = float(double(suma[h]) + r.errorDoble[g.primera + l] *
                                              e.peso[g.base + (primera + h) * g.ancho + l]);
  }
  for (std::size_t h = 0; h < cuantas; ++h) {
    const std::size_t i = r.capa.fuente + primera + h;
    e.error[i] = float(double(e.deri[i](float(e.salida[i]))) * double(suma[h]));
  }
}

// The quads from 'q' to 'fin', eight at a time while there are eight (eight chains of
// sums side by side: a narrow layer above, with few steps per chain, then waits on no
// one chain), then four, then the last sources one by one when 'sueltas' says how
// many there are.
void retrocede(const Retro& r, std::size_t q, std::size_t fin, std::size_t sueltasDesde,
               std::size_t sueltasCuantas) {
  for (; fin - q >= 8; q += 8) cuadros<8>(r, q);
  for (; fin - q >= 4; q += 4) cuadros<4>(r, q);
  switch (fin - q) {
    case 3:
      cuadros<3>(r, q);
      break;
    case 2:
      cuadros<2>(r, q);
      break;
    case 1:
      cuadros<1>(r, q);
      break;
    default:
      break;
  }
  if (sueltasCuantas != 0) sueltas(r, sueltasDesde, sueltasCuantas);
}

RN_AVX2_FIN

}  // namespace

void NucleoCapas::atrasCapa(const Capa& capa, unsigned parte, unsigned partes) {
  const Retro r{Estado, capa, Grupos.data() + capa.primerGrupo, errorDoble.data(),
                derivadaLogistica.data()};
  // The error terms above and the outputs below, which other threads wrote.
  adelantaLectura(errorDoble.data() + capa.primera, capa.tam * sizeof(double));
  adelantaLectura(Estado.salida.data() + capa.fuente, capa.numFuentes * sizeof(double));
  const std::size_t quads = capa.numFuentes / 4;
  const bool ultima = parte + 1 == partes;
  retrocede(r, quads * parte / partes, quads * (parte + 1) / partes, quads * 4,
            ultima ? capa.numFuentes % 4 : 0);
}

}  // namespace gradel
