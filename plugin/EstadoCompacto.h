// The learning state of an ordered training network in flat arrays, so that a
// training pass streams through a few bytes per connection instead of whole
// element objects. The arithmetic on it is exactly that of RedNeuEntBP.
#pragma once

#include <cstdint>
#include <vector>

#include "RedNeu.h"

struct EstadoCompacto {
  // Per neuron, by position. Outputs are held as double; each is a float value.
  std::vector<double> salida;
  // The outputs of the pattern before, while a fused step computes the next ones.
  std::vector<double> salidaPrevia;
  std::vector<float> error;
  std::vector<float> anteriorUmbral;
  std::vector<double> umbral;
  std::vector<std::uint8_t> fijoUmbral;
  std::vector<FuncionTransferencia> transf;
  std::vector<FuncionTransferencia> deri;
  std::vector<std::uint16_t> nEnt;     // incoming run: length
  std::vector<std::uint16_t> apunEnt;  // and first index in the connection arrays
  std::vector<std::uint16_t> nSal;     // outgoing run: length
  std::vector<std::uint16_t> apunSal;  // and first index in salientes
  // Bit flags per neuron, fixed by the structure.
  std::vector<std::uint8_t> marcas;

  // Per connection, in the order of the network's connection array.
  std::vector<std::uint16_t> desde;
  std::vector<std::uint16_t> hasta;
  std::vector<double> peso;
  std::vector<float> anterior;
  std::vector<std::uint8_t> fija;
  // The outgoing index (ConexionesHasta).
  std::vector<std::uint16_t> salientes;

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
  // Per neuron: the neurons from here to here + grupo - 1 (8, 4, 2 or 1) read only
  // neurons below this one, so their sums can be formed side by side.
  std::vector<std::uint8_t> grupo;
  // Per neuron: the neurons from here down to here - grupoAtras + 1 (8, 4, 2 or 1)
  // feed only neurons above this one, so their error sums can be formed side by side.
  std::vector<std::uint8_t> grupoAtras;
  // Scratch of calculaMarcas: the highest source position of each neuron, -1 for none,
  // and the lowest destination position, N for none.
  std::vector<long> maxFuente;
  std::vector<long> minDestino;

  // Sizes the arrays for 'neuronas' and 'conexiones' elements.
  void dimensiona(std::uint16_t neuronas, std::uint16_t conexiones);
  // Derives the structural flags from the runs and the connection ends.
  void calculaMarcas();

  // Forward pass over positions numEntradas..N-1; entradas may be null.
  void propaga(const float* entradas, std::uint16_t numEntradas);
  // Backward pass against the targets of the last numSalidas positions.
  void bpropaga(const float* objetivo, std::uint16_t numEntradas, std::uint16_t numSalidas);
  // One learning step on every trainable weight and threshold.
  void cambiaPesos(std::uint16_t numEntradas, float eta, float alpha);
  // One online pass over the rows (inputs, then targets); the mean root error and
  // the largest output error met.
  void iteracion(const float* filas, std::uint16_t numPatrones, std::uint16_t tamPatrones,
                 std::uint16_t numEntradas, std::uint16_t numSalidas, float eta, float alpha,
                 float& rms, float& max);
  // Root of half the squared output error.
  float errorRMS(const float* objetivo, std::uint16_t numSalidas) const;
  // Largest absolute output error.
  float errorMAX(const float* objetivo, std::uint16_t numSalidas) const;

 private:
  std::uint16_t propagaGrupoEn(std::uint16_t i);
  void propagaUna(std::uint16_t i);
  template <int K>
  void propagaGrupo(std::uint16_t i);
  template <int K>
  void propagaGrupoComun(std::uint16_t i);
  bool grupoLibre(std::size_t i, std::size_t k) const;
  bool grupoComun(std::size_t i, std::size_t k) const;
  bool filasSeguidas(std::size_t i, std::size_t k) const;
  void aprendeGrupo(std::uint16_t i, std::uint16_t tam, std::uint16_t numEntradas, double eta,
                    double alpha);
  void cambiaRun(std::uint16_t i, double errorPorEta, double alpha, const double* fuentes);
  void avanzaFusionado(const float* entradas, std::uint16_t numEntradas, double eta, double alpha);
  void aprendeNeurona(std::uint16_t i, std::uint16_t numEntradas, double eta, double alpha);
  void propagaUnaTrasPaso(std::uint16_t i);
  void calculaGruposAtras();
  template <int K>
  void bpropagaGrupo(std::uint16_t i);
};
