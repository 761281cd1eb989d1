// The plain scalar kernel: one neuron, one connection at a time, in the order the
// ordered network holds them, with no groups, vectors or threads. It is the
// arithmetic every other kernel must equal to the last bit, shipped beside them so
// that any processor trains and a new kernel has something to be held against.
#pragma once

#include <cstdint>

#include "plugin/estado/EstadoCompacto.h"
#include "plugin/nucleos/NucleoEntrenamiento.h"

namespace gradel {

class NucleoEscalar final : public NucleoEntrenamiento {
 public:
  // A kernel working on 'estado', which it never owns.
  explicit NucleoEscalar(EstadoCompacto& estado) : Estado(estado) {}
  NucleoEscalar(const NucleoEscalar&) = delete;
  NucleoEscalar& operator=(const NucleoEscalar&) = delete;

  // Nothing to derive: it reads the incoming and outgoing runs the ordering left.
  void prepara() {}
  void propaga(const float* entradas) override;
  void bpropaga(const float* objetivo) override;
  void cambiaPesos() override;
  void iteracion(const float* filas, std::uint16_t numPatrones, std::uint16_t tamPatrones,
                 float& rms, float& max) override;

 private:
  EstadoCompacto& Estado;
};

}  // namespace gradel
