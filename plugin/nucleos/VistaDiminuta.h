// What the tiny networks' kernel reads and changes, taken from the state at each
// call (the state's arrays may have been swapped or resized since the last), and its
// iterations specialised for one hidden layer of fixed sizes.
#pragma once

#include <cstddef>
#include <cstdint>

#include "plugin/nucleos/CapasCompletas.h"
#include "core/RedNeu.h"

namespace gradel {

struct VistaDiminuta {
  const CapaCompleta* capas;
  std::size_t numCapas;
  const std::uint8_t* logistica;
  const FuncionTransferencia* transf;
  const FuncionTransferencia* deri;
  const std::uint16_t* fijoUmbral;
  double* salida;
  float* error;
  double* umbral;
  float* anteriorUmbral;
  double* peso;
  float* anterior;
  double eta, alpha;
};

// One online pass over the rows, as the kernel's iteration, for a network of one
// hidden layer whose sizes the function was compiled for.
using IteracionFija = void (*)(const VistaDiminuta& v, const float* filas, std::uint16_t numPatrones,
                               std::uint16_t tamPatrones, float& rms, float& max);

// The most neurons of a layer the specialised iterations are compiled for.
inline constexpr int kMaxFija = 4;

// The iteration compiled for 'entradas'-'ocultas'-'salidas' (each 1 to kMaxFija):
// every neuron after the inputs logistic, no threshold fixed. Null for other sizes;
// compiled for AVX2 and FMA, so only for a processor that has them.
IteracionFija iteracionFijaPara(std::size_t entradas, std::size_t ocultas, std::size_t salidas);

}  // namespace gradel
