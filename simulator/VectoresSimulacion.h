// Which vector registers the simulator's feed-forward pass may use, checked once:
// 256-bit ones (AVX2 with fused multiply-add), 512-bit ones (AVX-512F besides) or
// none. KELTO_VECTORES (0, 256 or 512) in the environment lowers the limit at start,
// and limitaVectoresSimulacion at any time, so that every path can be run on a
// machine that has it; the results are the same on every path.
#pragma once

namespace simulacion {

// The widest registers in use, in bits: 0, 256 or 512.
int anchoVectores();
// Allows registers up to 'bits' wide at most (the processor's own limit still
// holds), for the whole process: 0 leaves the plain scalar pass, 512 lifts the limit.
void limitaVectoresSimulacion(int bits);

}  // namespace simulacion
