// The plain scalar kernel: one neuron, one connection at a time, in the order the
// ordered network holds them, with no groups, vectors or threads. Its arithmetic is
// the one every other kernel must equal to the last bit; it ships beside them so
// that any processor trains, and so that a new kernel has something to be held to.
#pragma once

#include <cstdint>

#include "plugin/estado/EstadoCompacto.h"
#include "plugin/nucleos/NucleoEntrenamiento.h"

namespace gradel {

class NucleoEscalar final : public NucleoEntrenamiento {
 public:
  // Bound to 'estado' (not owned); it reads the runs the ordering left, so there is
  // nothing to derive before training.
  explicit NucleoEscalar(EstadoCompacto& estado) : Estado(estado) {}
  void prepara() {}

  void iteracion(const float* filas, std::uint16_t numPatrones, std::uint16_t tamPatrones,
                 float& rms, float& max) override;
  void propaga(const float* entradas) override;
  void bpropaga(const float* objetivo) override;
  void cambiaPesos() override;

 private:
  EstadoCompacto& Estado;
};

}  // namespace gradel
