// Marks a stretch of plain loops the compiler vectorizes itself for 512-bit registers
// (AVX-512 F, DQ and VL): RN_AVX512_AUTO_INICIO before it, RN_AVX512_AUTO_FIN after it,
// every header included before. The kernels' own stretches (ConAvx2.h) are written with
// intrinsics and need F only; this one asks for the wider feature set and, under GCC, for
// 512-bit vectors where the compiler would otherwise keep to 256.
#pragma once

#if defined(__clang__)
#define RN_AVX512_AUTO_INICIO                                                                 \
  _Pragma("clang attribute push(__attribute__((target(\"avx512f,avx512dq,avx512vl,avx2\"))), \
          apply_to = function)")
#define RN_AVX512_AUTO_FIN _Pragma("clang attribute pop")
#else
#define RN_AVX512_AUTO_INICIO \
  _Pragma("GCC push_options")  \
      _Pragma("GCC target(\"avx512f,avx512dq,avx512vl,avx2,prefer-vector-width=512\")")
#define RN_AVX512_AUTO_FIN _Pragma("GCC pop_options")
#endif

#include "plugin/nucleos/Procesador.h"

namespace gradel {

// True when the 512-bit vectors are allowed (Procesador.h's limit) and the processor has
// the DQ and VL parts this stretch is compiled for.
inline bool hayAvx512Auto() {
  static const bool partes = __builtin_cpu_supports("avx512dq") && __builtin_cpu_supports("avx512vl");
  return partes && hayVectores512();
}

}  // namespace gradel
