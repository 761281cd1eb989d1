// The training kernel for the smallest networks (a few fully connected layers of a few
// neurons), where a training iteration is a short chain of dependent steps per pattern
// and the time goes to the work around the arithmetic: it runs the plain passes with
// no groups, flags or calls through pointers, the logistic function and its
// derivative written out in line (LogisticaEscalar.h), weights in the order of the
// connection array.
//
// The arithmetic is the plain scalar rendering's, step for step, so the results are
// its results to the last bit. Compiled for AVX2 and FMA (the logistic function's
// multiply-adds); prepara refuses a network when the processor lacks them.
#pragma once

#include <cstdint>
#include <vector>

#include "plugin/estado/EstadoCompacto.h"
#include "plugin/nucleos/CapasCompletas.h"
#include "plugin/nucleos/NucleoEntrenamiento.h"
#include "plugin/nucleos/VistaDiminuta.h"

namespace gradel {

class NucleoDiminuto final : public NucleoEntrenamiento {
 public:
  // A kernel working on 'estado', which it never owns.
  explicit NucleoDiminuto(EstadoCompacto& estado) : Estado(estado) {}
  NucleoDiminuto(const NucleoDiminuto&) = delete;
  NucleoDiminuto& operator=(const NucleoDiminuto&) = delete;

  // True when the ordered state is a network of fully connected layers and the
  // processor has AVX2 with FMA; it then puts the weights in the order of the
  // connection array. False leaves the kernel idle.
  bool prepara();
  // Leaves the kernel idle, until the next prepara.
  void suelta() { Preparado = false; }
  // The most neurons of a layer after the inputs (meaningful once prepared).
  std::uint16_t anchoMayor() const { return AnchoMayor; }
  // Forward pass over the non-input positions; entradas may be null.
  void propaga(const float* entradas) override;
  // Backward pass against the targets of the output positions.
  void bpropaga(const float* objetivo) override;
  // One learning step on every weight and threshold (thresholds marked fixed stay).
  void cambiaPesos() override;
  // One online pass over the rows (inputs, then targets); the mean root error and
  // the largest output error met, a NaN or infinity carried through.
  void iteracion(const float* filas, std::uint16_t numPatrones, std::uint16_t tamPatrones,
                 float& rms, float& max) override;

 private:
  EstadoCompacto& Estado;
  std::vector<CapaCompleta> Capas;
  // Per neuron: 1 when it runs funcSigmoide and derivSigmoide, written out in line.
  std::vector<std::uint8_t> Logistica;
  // The iteration compiled for the network's sizes, or null: the general one.
  IteracionFija Fija = nullptr;
  std::uint16_t AnchoMayor = 0;
  bool Preparado = false;
};

}  // namespace gradel
