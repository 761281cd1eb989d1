// The tiny networks' kernel for one hidden layer of fixed sizes: the whole state of
// the network in local arrays the compiler keeps in registers for the whole pass, so
// that each pattern's chain of dependent steps (sums, logistic function, error
// terms, weight changes) waits on no store and reload in memory. The arithmetic is
// the kernel's own (NucleoDiminuto.cpp), step for step.
#include <array>
#include <cmath>
#include <limits>
#include <utility>

#include "plugin/estado/EstadoCompacto.h"
#include "plugin/nucleos/ConAvx2.h"
#include "plugin/nucleos/LogisticaEscalar.h"
#include "plugin/nucleos/PasosPeso.h"
#include "plugin/nucleos/VistaDiminuta.h"

RN_AVX2_INICIO

namespace gradel {

namespace {

// float(y (1 - y)), derivSigmoide written out.
[[gnu::always_inline]] inline double derivadaLogistica(double y) { return double(float(y * (1.0 - y))); }

template <int NI, int NH, int NO>
void iteracionFija(const VistaDiminuta& v, const float* filas, std::uint16_t numPatrones,
                   std::uint16_t tamPatrones, float& rms, float& max) {
  const CapaCompleta& oculta = v.capas[0];
  const CapaCompleta& salida = v.capas[1];
  double wo[NH][NI], ws[NO][NH], uo[NH], us[NO];
  float ao[NH][NI], as[NO][NH], auo[NH], aus[NO];
  for (int j = 0; j < NH; ++j) {
    for (int k = 0; k < NI; ++k) {
      wo[j][k] = v.peso[oculta.base + j * NI + k];
      ao[j][k] = v.anterior[oculta.base + j * NI + k];
    }
    uo[j] = v.umbral[oculta.primera + j];
    auo[j] = v.anteriorUmbral[oculta.primera + j];
  }
  for (int o = 0; o < NO; ++o) {
    for (int h = 0; h < NH; ++h) {
      ws[o][h] = v.peso[salida.base + o * NH + h];
      as[o][h] = v.anterior[salida.base + o * NH + h];
    }
    us[o] = v.umbral[salida.primera + o];
    aus[o] = v.anteriorUmbral[salida.primera + o];
  }
  double x[NI] = {}, yo[NH] = {}, ys[NO] = {};
  float eo[NH] = {}, es[NO] = {};
  for (int i = 0; i < NI; ++i) x[i] = v.salida[i];
  for (int h = 0; h < NH; ++h) { yo[h] = v.salida[oculta.primera + h]; eo[h] = v.error[oculta.primera + h]; }
  for (int o = 0; o < NO; ++o) { ys[o] = v.salida[salida.primera + o]; es[o] = v.error[salida.primera + o]; }
  const double eta = v.eta, alpha = v.alpha;
  rms = 0.0f;
  max = 0.0f;
  for (std::uint16_t p = 0; p < numPatrones; ++p) {
    const float* fila = filas + std::size_t(p) * tamPatrones;
    const float* objetivo = fila + NI;
    #pragma GCC unroll 4
    for (int i = 0; i < NI; ++i) x[i] = fila[i];
    // Forward: the logistic sums start at their first term (see NucleoDiminuto.cpp).
    #pragma GCC unroll 4
    for (int j = 0; j < NH; ++j) {
      float s = float(x[0] * wo[j][0]);
      #pragma GCC unroll 4
      for (int k = 1; k < NI; ++k) s = float(double(s) + x[k] * wo[j][k]);
      yo[j] = logisticaEscalar(float(double(s) + uo[j]));
    }
    #pragma GCC unroll 4
    for (int o = 0; o < NO; ++o) {
      float s = float(yo[0] * ws[o][0]);
      #pragma GCC unroll 4
      for (int h = 1; h < NH; ++h) s = float(double(s) + yo[h] * ws[o][h]);
      ys[o] = logisticaEscalar(float(double(s) + us[o]));
    }
    // Backward, with the weights before the change.
    #pragma GCC unroll 4
    for (int o = 0; o < NO; ++o)
      es[o] = float(derivadaLogistica(ys[o]) * (double(objetivo[o]) - ys[o]));
    #pragma GCC unroll 4
    for (int h = 0; h < NH; ++h) {
      float s = 0.0f;
      #pragma GCC unroll 4
      for (int o = 0; o < NO; ++o) s = float(double(s) + double(es[o]) * ws[o][h]);
      eo[h] = float(derivadaLogistica(yo[h]) * double(s));
    }
    // Both errors of the outputs, as EstadoCompacto::errorMAX and errorRMS.
    float m = 0.0f, r = 0.0f;
    bool diverge = false;
    #pragma GCC unroll 4
    for (int o = 0; o < NO; ++o) {
      const float d = float(std::fabs(double(objetivo[o]) - ys[o]));
      diverge |= std::isnan(d);
      m = d > m ? d : m;
      const float e = float(double(objetivo[o]) - ys[o]);
      r = float(double(r) + double(e) * double(e));
    }
    if (diverge) m = std::numeric_limits<float>::quiet_NaN();
    r = float(std::sqrt(double(r) / 2.0));
    // The step, learning from this pattern's outputs.
    #pragma GCC unroll 4
    for (int j = 0; j < NH; ++j) {
      const double errorPorEta = double(eo[j]) * eta;
      #pragma GCC unroll 4
      for (int k = 0; k < NI; ++k) paso(wo[j][k], ao[j][k], errorPorEta * x[k], alpha);
      paso(uo[j], auo[j], errorPorEta, alpha);
    }
    #pragma GCC unroll 4
    for (int o = 0; o < NO; ++o) {
      const double errorPorEta = double(es[o]) * eta;
      #pragma GCC unroll 4
      for (int h = 0; h < NH; ++h) paso(ws[o][h], as[o][h], errorPorEta * yo[h], alpha);
      paso(us[o], aus[o], errorPorEta, alpha);
    }
    max = mayorError(max, m);
    rms = float(double(rms) + double(r));
  }
  rms = float(double(rms) / double(numPatrones));
  for (int i = 0; i < NI; ++i) v.salida[i] = x[i];
  for (int j = 0; j < NH; ++j) {
    for (int k = 0; k < NI; ++k) {
      v.peso[oculta.base + j * NI + k] = wo[j][k];
      v.anterior[oculta.base + j * NI + k] = ao[j][k];
    }
    v.umbral[oculta.primera + j] = uo[j];
    v.anteriorUmbral[oculta.primera + j] = auo[j];
    v.salida[oculta.primera + j] = yo[j];
    v.error[oculta.primera + j] = eo[j];
  }
  for (int o = 0; o < NO; ++o) {
    for (int h = 0; h < NH; ++h) {
      v.peso[salida.base + o * NH + h] = ws[o][h];
      v.anterior[salida.base + o * NH + h] = as[o][h];
    }
    v.umbral[salida.primera + o] = us[o];
    v.anteriorUmbral[salida.primera + o] = aus[o];
    v.salida[salida.primera + o] = ys[o];
    v.error[salida.primera + o] = es[o];
  }
}

constexpr int kFijas = kMaxFija * kMaxFija * kMaxFija;

template <int... I>
constexpr std::array<IteracionFija, kFijas> tablaFijas(std::integer_sequence<int, I...>) {
  return {&iteracionFija<I / (kMaxFija * kMaxFija) + 1, I / kMaxFija % kMaxFija + 1, I % kMaxFija + 1>...};
}

// The table inside the stretch, so that every entry is the AVX2 one.
IteracionFija fijaEn(std::size_t indice) {
  static constexpr std::array<IteracionFija, kFijas> tabla = tablaFijas(std::make_integer_sequence<int, kFijas>{});
  return tabla[indice];
}

}  // namespace

}  // namespace gradel

RN_AVX2_FIN

namespace gradel {

IteracionFija iteracionFijaPara(std::size_t entradas, std::size_t ocultas, std::size_t salidas) {
  auto dentro = [](std::size_t n) { return n >= 1 && n <= std::size_t(kMaxFija); };
  if (!dentro(entradas) || !dentro(ocultas) || !dentro(salidas)) return nullptr;
  return fijaEn(((entradas - 1) * kMaxFija + (ocultas - 1)) * kMaxFija + (salidas - 1));
}

}  // namespace gradel
