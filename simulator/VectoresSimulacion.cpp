/*
 * Settles the register width for the pass as the smaller of two limits: what the processor has,
 * found once at start, and a process-wide one that may change between calls.
 */
#include "VectoresSimulacion.h"

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

namespace simulacion {

namespace {

int anchoDelProcesador() {
  __builtin_cpu_init();
  if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("fma")) return 0;
  return __builtin_cpu_supports("avx512f") ? 512 : 256;
}

// "0" or "256" lower the limit; anything else, or nothing, leaves it open.
int limiteDelEntorno() {
  const char* texto = std::getenv("KELTO_VECTORES");
  if (texto == nullptr) return 512;
  if (std::strcmp(texto, "0") == 0) return 0;
  if (std::strcmp(texto, "256") == 0) return 256;
  return 512;
}

const int kDelProcesador = anchoDelProcesador();
std::atomic<int> tope{limiteDelEntorno()};

}  // namespace

int anchoVectores() {
  const int limite = tope.load(std::memory_order_relaxed);
  // The limit is first rounded down to a real width: 300 counts as 256, and 100 or a negative
  // number as 0.
  return std::min(kDelProcesador, limite >= 512 ? 512 : limite >= 256 ? 256 : 0);
}

void limitaVectoresSimulacion(int bits) { tope.store(bits, std::memory_order_relaxed); }

}  // namespace simulacion
