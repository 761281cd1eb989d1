// Doubles, floats and lane masks side by side for the batch engine's loops: the compiler
// gives them the registers of the build they are compiled in (one 512-bit, two 256-bit
// or four 128-bit ones), and each lane rounds exactly as the plain arithmetic does.
// Loaded from anywhere: a double's alignment is all they ask.
#pragma once

namespace gradel::pasos {

using Dobles8 = double __attribute__((vector_size(64), aligned(8)));
using Floats8 = float __attribute__((vector_size(32), aligned(4)));
using Dobles4 = double __attribute__((vector_size(32), aligned(8)));
using Floats4 = float __attribute__((vector_size(16), aligned(4)));
// All ones in a lane that holds, all zeros in one that does not.
using Mascara8 = long long __attribute__((vector_size(64)));
// Eight flags of the state (a fixed weight's fija), as they are stored.
using Fijos8 = unsigned short __attribute__((vector_size(16), aligned(2)));

using Dobles2 = double __attribute__((vector_size(16), aligned(8)));
using Floats2 = float __attribute__((vector_size(8), aligned(4)));

// W doubles, the floats they round to and W lane masks: W the lanes of one register
// of the build (2 plainly, 4 with 256-bit vectors, 8 with 512-bit ones), so that no
// operation is split up lane by lane.
template <unsigned W> struct Registro;
template <> struct Registro<2> { using D = Dobles2; using F = Floats2; using M = long long __attribute__((vector_size(16))); };
template <> struct Registro<4> { using D = Dobles4; using F = Floats4; using M = long long __attribute__((vector_size(32))); };
template <> struct Registro<8> { using D = Dobles8; using F = Floats8; using M = Mascara8; };

}  // namespace gradel::pasos
