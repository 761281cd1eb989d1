/*
 * Finds the processor's widest usable vectors once, during static initialization, and keeps beside
 * them a process-wide limit that starts from the environment and can be replaced at run time. Each
 * query compares against the smaller of the two, so a 512-bit processor limited to 256 answers yes
 * to hayVectores and no to hayVectores512.
 */
#include "plugin/nucleos/Procesador.h"

#include <immintrin.h>

#include <algorithm>
#include <atomic>
#include <cstdlib>
#include <cstring>

namespace gradel {

namespace {

Vectores vectoresDelProcesador() {
  __builtin_cpu_init();
  if (!__builtin_cpu_supports("avx2") || !__builtin_cpu_supports("fma")) return Vectores::Ninguno;
  return __builtin_cpu_supports("avx512f") ? Vectores::Bits512 : Vectores::Bits256;
}

// The limit GRADEL_VECTORES sets: "0", "256" or "512"; anything else sets none.
Vectores limiteDelEntorno() {
  const char* texto = std::getenv("GRADEL_VECTORES");
  if (texto == nullptr) return Vectores::Bits512;
  if (std::strcmp(texto, "0") == 0) return Vectores::Ninguno;
  if (std::strcmp(texto, "256") == 0) return Vectores::Bits256;
  return Vectores::Bits512;
}

const Vectores kDelProcesador = vectoresDelProcesador();
std::atomic<int> tope{static_cast<int>(limiteDelEntorno())};

__attribute__((target("avx"))) void ceroArriba() { _mm256_zeroupper(); }

int enUso() { return std::min(static_cast<int>(kDelProcesador), tope.load(std::memory_order_relaxed)); }

}  // namespace

bool hayVectores() { return enUso() >= static_cast<int>(Vectores::Bits256); }

bool hayVectores512() { return enUso() >= static_cast<int>(Vectores::Bits512); }

void limpiaVectores() {
  // Tests the processor and not the limit, which may have been lowered after a vector kernel ran;
  // without AVX the instruction itself would fault.
  if (kDelProcesador != Vectores::Ninguno) ceroArriba();
}

void retieneVectores(bool retener) { limitaVectores(retener ? Vectores::Ninguno : Vectores::Bits512); }

void limitaVectores(Vectores limite) { tope.store(static_cast<int>(limite), std::memory_order_relaxed); }

}  // namespace gradel
