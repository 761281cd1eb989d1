// Which vector kernels the processor runs, checked once: 256-bit ones (AVX2 with
// fused multiply-add) and 512-bit ones (AVX-512F besides), and a limit that makes the
// engine behave as on a processor with fewer, so that every path can be exercised on
// any machine that has it. GRADEL_VECTORES (0, 256 or 512) sets the limit at start.
#pragma once

namespace gradel {

// The widest vectors the engine may use.
enum class Vectores { Ninguno = 0, Bits256 = 256, Bits512 = 512 };

// True when the processor has AVX2 and FMA and they are not withheld.
bool hayVectores();
// True when the processor has AVX-512F too and 512-bit vectors are allowed.
bool hayVectores512();
// Withholds the vector kernels (true) or gives them back (false), for the whole
// process: the weight loops at once, the choice of kernel at the next preparation.
void retieneVectores(bool retener);
// Clears the upper halves of the vector registers after a vector kernel has run,
// before the caller's code runs again: left in use, they make the legacy SSE code of
// whoever called (a trainer, another library) run several times slower on
// processors that track them. Nothing on a processor without AVX.
void limpiaVectores();
// Allows vectors up to 'tope' at most (the processor's own limit still holds), for
// the whole process, as retieneVectores does; Bits512 lifts the limit.
void limitaVectores(Vectores tope);

}  // namespace gradel
