// Which parts of the vector registers' state are in use, as XGETBV with ECX = 1 reads
// them: bit 2 the upper halves of ymm0-15, bit 6 the upper halves of zmm0-15. Code that
// returns with them in use makes its caller's plain SSE code run several times slower
// on this kind of processor until something clears them, so every vector pass must
// return them clear.
#pragma once

#include <cpuid.h>

namespace apoyo {

// The two bits (0x44 mask), or -1 where the processor cannot say.
inline long mitadesAltasEnUso() {
  unsigned a, b, c, d;
  if (!__get_cpuid_count(0xD, 1, &a, &b, &c, &d) || (a & 4u) == 0) return -1;
  unsigned bajo, alto;
  asm volatile("xgetbv" : "=a"(bajo), "=d"(alto) : "c"(1));
  return long(bajo & 0x44u);
}

}  // namespace apoyo
