// Marks a stretch of code to be compiled for AVX2 with fused multiply-add (or for
// AVX-512F, below), whatever the file's own flags: RN_AVX2_INICIO before it,
// RN_AVX2_FIN after it, with every header included before the stretch begins, so
// that nothing shared is compiled for a processor the check might refuse (a header
// written to be compiled inside the stretch, as BarridoCapas.h is, aside). Only free
// functions go between the two (a member declared elsewhere would differ from its
// declaration).
#pragma once

#if defined(__clang__)
#define RN_AVX2_INICIO \
  _Pragma("clang attribute push(__attribute__((target(\"avx2,fma\"))), apply_to = function)")
#define RN_AVX2_FIN _Pragma("clang attribute pop")
#else
#define RN_AVX2_INICIO _Pragma("GCC push_options") _Pragma("GCC target(\"avx2,fma\")")
#define RN_AVX2_FIN _Pragma("GCC pop_options")
#endif

// The same for AVX-512F, the 256-bit instructions included.
#if defined(__clang__)
#define RN_AVX512_INICIO \
  _Pragma("clang attribute push(__attribute__((target(\"avx512f,avx2,fma\"))), apply_to = function)")
#define RN_AVX512_FIN _Pragma("clang attribute pop")
#else
#define RN_AVX512_INICIO _Pragma("GCC push_options") _Pragma("GCC target(\"avx512f,avx2,fma\")")
#define RN_AVX512_FIN _Pragma("GCC pop_options")
#endif
