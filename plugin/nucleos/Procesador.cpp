#include "plugin/nucleos/Procesador.h"

#include <atomic>

namespace gradel {

namespace {

bool procesadorConVectores() {
  __builtin_cpu_init();
  return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
}

const bool kProcesadorConVectores = procesadorConVectores();
std::atomic<bool> retenidos{false};

}  // namespace

bool hayVectores() {
  return kProcesadorConVectores && !retenidos.load(std::memory_order_relaxed);
}

void retieneVectores(bool retener) { retenidos.store(retener, std::memory_order_relaxed); }

}  // namespace gradel
