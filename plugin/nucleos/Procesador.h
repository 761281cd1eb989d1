// Whether the processor runs the 256-bit vector kernels (AVX2 with fused
// multiply-add), checked once, and a switch that makes the engine behave as on a
// processor without them, so that the plain paths can be exercised anywhere.
#pragma once

namespace gradel {

// True when the processor has AVX2 and FMA and they are not withheld.
bool hayVectores();
// Withholds the vector kernels (true) or gives them back (false), for the whole
// process: the weight loops at once, the choice of kernel at the next preparation.
void retieneVectores(bool retener);

}  // namespace gradel
