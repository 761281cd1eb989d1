// What every training kernel does on the flat state it is bound to. The network holds
// one of each kernel and chooses the one that trains in a single place
// (RedNeuEntBP::preparaNucleo); every kernel gives the plain scalar results to the
// last bit, so the choice changes the speed only.
#pragma once

#include <cstdint>

namespace gradel {

class NucleoEntrenamiento {
 public:
  virtual ~NucleoEntrenamiento() = default;

  // Forward pass over the non-input positions; entradas may be null (inputs kept).
  virtual void propaga(const float* entradas) = 0;
  // Backward pass against the targets of the output positions.
  virtual void bpropaga(const float* objetivo) = 0;
  // One learning step on every trainable weight and threshold.
  virtual void cambiaPesos() = 0;
  // One online pass over the rows (inputs, then targets); the mean root error and
  // the largest output error met, a NaN or infinity carried through.
  virtual void iteracion(const float* filas, std::uint16_t numPatrones,
                         std::uint16_t tamPatrones, float& rms, float& max) = 0;
  // The threads it trains with, the calling one included.
  virtual unsigned hilos() const { return 1; }

 protected:
  // A kernel is bound to one state for its life: never copied.
  NucleoEntrenamiento() = default;
  NucleoEntrenamiento(const NucleoEntrenamiento&) = delete;
  NucleoEntrenamiento& operator=(const NucleoEntrenamiento&) = delete;
};

}  // namespace gradel
