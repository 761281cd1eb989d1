// The well-formedness check every loader runs before trusting a network file.
#pragma once

#include <cstdint>

#include "core/RedNeu.h"

// A network target that keeps nothing and checks what it is handed against the
// invariants of a stored network: neuron IDs 1 to N in order, connection ends in
// 1 to N, grid cells inside the 30 x 30 grid.
class VerificadorRed : public RedNeu {
 public:
  // N, the neuron count the file's header announces.
  explicit VerificadorRed(std::uint16_t neuronasAnunciadas) : Anunciadas(neuronasAnunciadas) {}
  void copiar(RedNeu&) override {}
  std::uint16_t add(const Neurona& origen) override;
  std::int16_t add(const Conexion& origen) override;
  std::uint16_t numNeuronas() override { return Neuronas; }
  std::uint16_t numConexiones() override { return Conexiones; }
  // True while every record handed so far met the invariants.
  bool correcta() const { return Correcta; }

 private:
  std::uint16_t Anunciadas;
  std::uint16_t Neuronas = 0;
  std::uint16_t Conexiones = 0;
  bool Correcta = true;
};

class RedNeuDisco;

// Reads the open network file 'archivo' into 'destino' in one pass, checking each
// record on its way, so that the check judges exactly what the target received.
// True when the file held every record its header announces and all of them
// passed VerificadorRed; otherwise 'destino' holds records it must not be trusted with.
bool copiaVerificada(RedNeuDisco& archivo, RedNeu& destino);

// True when 'arch' opens as a network file, holds every record its header
// announces, and those records pass VerificadorRed.
bool redBienFormada(const char* arch);
