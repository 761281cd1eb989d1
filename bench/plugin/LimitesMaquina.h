// What this machine allows, measured where the benchmark runs: the clock rate of the
// core, and how long the double/float conversions of one step of the layered sweep
// take when nothing else runs.
#pragma once

// Cycles per second of the calling thread's core, from a chain of dependent integer
// additions (one cycle each); the best of a few tries.
double frecuenciaMedida();
// Cycles one group step of the layered sweep (four connections) spends on its five
// conversions alone: the momentum memory widened, the change rounded and widened,
// the running sum rounded and widened. 0 without AVX2.
double ciclosConversionesPorPaso(double frecuencia);
