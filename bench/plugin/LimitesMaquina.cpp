/*
 * Times short loops of inline assembly to learn how fast the running core is and how many cycles a
 * fixed group of float and double conversions costs. The asm statements are volatile so that the
 * compiler keeps work whose results nobody reads. The second measure turns seconds into cycles
 * with the rate its caller passes, so frecuenciaMedida has to run first. Both keep the best of
 * several tries, since interruptions only lengthen a run.
 */
#include "bench/plugin/LimitesMaquina.h"

#include <immintrin.h>

#include <algorithm>
#include <chrono>

namespace {

using Reloj = std::chrono::steady_clock;

double segundosDesde(Reloj::time_point t) {
  return std::chrono::duration<double>(Reloj::now() - t).count();
}

constexpr long kVueltas = 50'000'000;

#pragma GCC push_options
#pragma GCC target("avx2")

// Four independent copies of the step's conversions per turn, so that none waits for
// another: ps2pd from memory, pd2ps, ps2pd, pd2ps, ps2pd.
double segundosConversiones() {
  alignas(16) float memoria[4] = {1, 2, 3, 4};
  __m256d d0 = _mm256_set1_pd(1.5), d1 = d0, d2 = d0, d3 = d0;
  __m128 f0 = _mm_set1_ps(2.5f), f1 = f0, f2 = f0, f3 = f0;
  __m256d w;
  __m128 v;
  const Reloj::time_point t = Reloj::now();
  for (long i = 0; i < kVueltas; ++i) {
#define RN_PASO(d, f)                                                                   \
  asm volatile("vcvtps2pd %1, %0" : "=x"(w) : "m"(*reinterpret_cast<float(*)[4]>(memoria))); \
  asm volatile("vcvtpd2ps %1, %0" : "=x"(v) : "x"(d));                                 \
  asm volatile("vcvtps2pd %1, %0" : "=x"(w) : "x"(f));                                 \
  asm volatile("vcvtpd2ps %1, %0" : "=x"(v) : "x"(d));                                 \
  asm volatile("vcvtps2pd %1, %0" : "=x"(w) : "x"(f));
    RN_PASO(d0, f0) RN_PASO(d1, f1) RN_PASO(d2, f2) RN_PASO(d3, f3)
#undef RN_PASO
  }
  // Four steps per turn: the elapsed time covers 200,000,000 steps.
  return segundosDesde(t) / (4.0 * kVueltas);
}

#pragma GCC pop_options

}  // namespace

double frecuenciaMedida() {
  double mejor = 0;
  for (int intento = 0; intento < 5; ++intento) {
    long x = 0;
    const Reloj::time_point t = Reloj::now();
    for (long i = 0; i < kVueltas; ++i)
      asm volatile("add $1, %0\n\tadd $1, %0\n\tadd $1, %0\n\tadd $1, %0" : "+r"(x));
    // 200,000,000 chained additions in 0.05 s give 4e9 per second.
    mejor = std::max(mejor, 4.0 * kVueltas / segundosDesde(t));
  }
  return mejor;
}

double ciclosConversionesPorPaso(double frecuencia) {
  __builtin_cpu_init();
  // Has to precede segundosConversiones, whose AVX2 instructions would end the program on a
  // processor without them.
  if (!__builtin_cpu_supports("avx2")) return 0;
  double mejor = 1e9;
  for (int intento = 0; intento < 3; ++intento) mejor = std::min(mejor, segundosConversiones());
  return mejor * frecuencia;
}
