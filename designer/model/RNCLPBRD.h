// The designer's block clipboard: a small design network of its own plus the grid
// rectangle of the block it holds, pasted into a window at a chosen cell.
#pragma once

#include <cstdint>

#include "designer/model/RedNeuDis.h"

namespace vexdra {

// Why a paste was or was not made.
enum class Pegado : std::int16_t {
  hecho = 0,         // every neuron and connection was added
  sinIds = 1,        // the target has too few free neuron IDs; nothing was added
  sinConexiones = 2  // the target cannot take that many connections; nothing was added
};

class RNClipBoard : public RedNeuDis {
 public:
  // What the paste hands to its two per-element functions.
  struct CorrYDestin {
    std::uint16_t corrimiento;  // the ID shift: the target's neurons before the paste
    PosGrilla posOrigen;        // the position shift: paste cell minus inicial
    RedNeu* destino;            // the target network
  };

  // An empty clipboard; whoever fills it sets its corners.
  RNClipBoard() = default;

  // As RedNeuDis::copiar.
  void copiar(RedNeu& destino) override;
  // Pastes the block into 'destino' with its corner inicial at 'posOrigen': neuron
  // i becomes N + i, where 'destino' holds IDs 1..N and this clipboard 1..k (the
  // caller compacts both). Refused whole, adding nothing, when 'destino' could not
  // take every neuron and connection.
  Pegado copiar(RedNeuDis& destino, PosGrilla posOrigen);

  // The corner of the block with the smallest coordinates.
  PosGrilla getInicial() const { return inicial; }
  // The corner of the block with the largest coordinates.
  PosGrilla getFinal() const { return final; }
  void putInicial(PosGrilla p) { inicial = p; }
  void putFinal(PosGrilla p) { final = p; }

 private:
  PosGrilla inicial;
  PosGrilla final;
};

// Adds the clipboard neuron 'orig', moved by posOrigen, to the target of the
// CorrYDestin at 'arg'.
void FuncRNClpCopNeu(Object& orig, void* arg);
// Adds the clipboard connection 'orig', both ends raised by corrimiento, to the
// target of the CorrYDestin at 'arg'.
void FuncRNClpCopCon(Object& orig, void* arg);
// Widens the corners of the RNClipBoard at 'arg' to take in the neuron 'orig'.
void putinifin(Object& orig, void* arg);

}  // namespace vexdra
