// Marks a stretch of code to be compiled for 512-bit vectors (AVX-512 F, DQ and VL),
// as ConAvx2.h does for AVX2: RN_AVX512_INICIO before it, RN_AVX512_FIN after it, every
// header included before; the code in between runs only where hayAvx512() says so.
#pragma once

#if defined(__clang__)
#define RN_AVX512_INICIO                                                                      \
  _Pragma("clang attribute push(__attribute__((target(\"avx512f,avx512dq,avx512vl,avx2\"))), \
          apply_to = function)")
#define RN_AVX512_FIN _Pragma("clang attribute pop")
#else
// GCC otherwise keeps to 256-bit vectors even where 512 are allowed.
#define RN_AVX512_INICIO \
  _Pragma("GCC push_options")  \
      _Pragma("GCC target(\"avx512f,avx512dq,avx512vl,avx2,prefer-vector-width=512\")")
#define RN_AVX512_FIN _Pragma("GCC pop_options")
#endif

#include <atomic>

namespace gradel {

// Set by retieneAvx512: the 512-bit stretch is withheld.
inline std::atomic<bool> avx512Retenido{false};

// True when the processor runs the 512-bit stretch and it is not withheld.
inline bool hayAvx512() {
  static const bool hay = __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq") &&
                          __builtin_cpu_supports("avx512vl");
  return hay && !avx512Retenido;
}

// Withholds the 512-bit stretch (true) or gives it back, so that the 256-bit one can be
// exercised on a processor that has both.
inline void retieneAvx512(bool retener) { avx512Retenido = retener; }

}  // namespace gradel
