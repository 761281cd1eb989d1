// The training kernel the network runs: neurons whose sums do not depend on each
// other are evaluated in groups side by side, a pattern's weight change shares one
// sweep with the next pattern's forward pass, and runs of weights change in vector
// loops. Every sum still adds its own terms in run order and every float is rounded
// where the plain arithmetic rounds it, so the results are those of the plain scalar
// rendering to the last bit.
#pragma once

#include <cstdint>
#include <vector>

#include "plugin/estado/EstadoCompacto.h"
#include "plugin/nucleos/NucleoEntrenamiento.h"

namespace gradel {

class NucleoAgrupado final : public NucleoEntrenamiento {
 public:
  // A kernel working on 'estado', which it never owns.
  explicit NucleoAgrupado(EstadoCompacto& estado) : Estado(estado) {}
  NucleoAgrupado(const NucleoAgrupado&) = delete;
  NucleoAgrupado& operator=(const NucleoAgrupado&) = delete;

  // Derives the groups and flags from the state's structure (ordered: connection
  // ends are positions) and sizes the scratch, so that training allocates nothing.
  void prepara();
  // Forward pass over the non-input positions; entradas may be null.
  void propaga(const float* entradas) override;
  // Backward pass against the targets of the output positions.
  void bpropaga(const float* objetivo) override;
  // One learning step on every trainable weight and threshold.
  void cambiaPesos() override;
  // One online pass over the rows (inputs, then targets); the mean root error and
  // the largest output error met, a NaN or infinity carried through.
  void iteracion(const float* filas, std::uint16_t numPatrones, std::uint16_t tamPatrones,
                 float& rms, float& max) override;

 private:
  // The incoming run has no fixed connection.
  static constexpr std::uint8_t kRunSinFijas = 1;
  // The incoming run reads consecutive sources from desde[apunEnt] on.
  static constexpr std::uint8_t kFuentesSeguidas = 2;
  // Every source of the neuron sits below it.
  static constexpr std::uint8_t kFuentesAbajo = 4;
  // The neurons of the group starting here all read one shared run of consecutive
  // sources (a fully connected layer).
  static constexpr std::uint8_t kComunes = 8;
  // ... and their runs follow each other in the connection arrays, none with a fixed
  // weight, so that the group's weights are one block.
  static constexpr std::uint8_t kFilasSeguidas = 16;

  void calculaMarcas();
  void calculaGruposAtras();
  bool grupoLibre(std::size_t i, std::size_t k) const;
  bool grupoComun(std::size_t i, std::size_t k) const;
  bool filasSeguidas(std::size_t i, std::size_t k) const;

  std::uint16_t propagaGrupoEn(std::uint16_t i);
  void propagaUna(std::uint16_t i);
  template <int K>
  void propagaGrupo(std::uint16_t i);
  template <int K>
  void propagaGrupoComun(std::uint16_t i);
  // Out of line: inlined into bpropaga, the eight chains' registers spill and the
  // backward pass runs more instructions.
  template <int K>
  [[gnu::noinline]] void bpropagaGrupo(std::uint16_t i);
  void cambiaRun(std::uint16_t i, double errorPorEta, double alpha, const double* fuentes);
  void avanzaFusionado(const float* entradas, std::uint16_t numEntradas, double eta,
                       double alpha);
  void aprendeGrupo(std::uint16_t i, std::uint16_t tam, std::uint16_t numEntradas, double eta,
                    double alpha);
  void aprendeNeurona(std::uint16_t i, std::uint16_t numEntradas, double eta, double alpha);
  void propagaUnaTrasPaso(std::uint16_t i);

  EstadoCompacto& Estado;
  // Bit flags per neuron, fixed by the structure.
  std::vector<std::uint8_t> marcas;
  // Per neuron: the neurons from here to here + grupo - 1 (8, 4, 2 or 1) read only
  // neurons below this one, so their sums can be formed side by side.
  std::vector<std::uint8_t> grupo;
  // Per neuron: the neurons from here down to here - grupoAtras + 1 (8, 4, 2 or 1)
  // feed only neurons above this one, so their error sums can be formed side by side.
  std::vector<std::uint8_t> grupoAtras;
  // Scratch of the derivation: the highest source position of each neuron (-1 for
  // none) and its lowest destination position (N for none).
  std::vector<long> maxFuente, minDestino;
  // The outputs of the pattern before, while a fused step computes the next ones;
  // swapped with the state's outputs, so sized like them.
  std::vector<double> salidaPrevia;
};

}  // namespace gradel
