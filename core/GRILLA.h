// The 30 x 30 layout grid: which neuron sits in each cell, where each neuron sits,
// and the neurons of the last block collected.
#pragma once

#include <cstdint>

#include "core/RedNeu.h"

inline constexpr int kLadoGrilla = 30;
inline constexpr int kCeldasGrilla = kLadoGrilla * kLadoGrilla;

class Grilla {
 public:
  // Every cell empty, every position (0, 0), no block collected.
  Grilla();

  // 1 when the rectangle lies inside the grid and all its cells are empty, else 0.
  int validaRecuadro(PosGrilla ini, PosGrilla fin) const;
  // Collects the IDs in the rectangle into EnRecuadro, ascending; sets Tam.
  void putRecuadro(PosGrilla ini, PosGrilla fin);
  // Empties every cell of the rectangle; Posiciones is not touched.
  void limpiaRecuadro(PosGrilla ini, PosGrilla fin);
  // Writes each collected ID into Contenido at its position.
  void llenaRecuadro();
  // Moves the collected block of ini-fin so that ini lands on destino. 1 and the
  // new corners when moved; 0 and nothing changed otherwise.
  int mover(PosGrilla& ini, PosGrilla& fin, PosGrilla destino);

  PosGrilla Inicial;
  PosGrilla Final;
  std::uint16_t Contenido[kLadoGrilla][kLadoGrilla];  // [X][Y]: the ID there, 0 when empty
  PosGrilla Posiciones[kCeldasGrilla + 1];            // by ID; entry 0 unused
  std::uint16_t EnRecuadro[kCeldasGrilla];
  std::uint16_t Tam = 0;
};
