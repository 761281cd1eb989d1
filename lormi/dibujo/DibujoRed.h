// A picture of a network as the simulator or the designer draws it on the 30 x 30
// grid: neuron pictures, the simulator's marks of active neurons, the connection
// lines in each program's colours and the grid border.
#pragma once

#include <cstdint>
#include <vector>

#include "core/RedNeu.h"

class QPainter;

namespace lormi {

// Whose drawing the picture follows.
enum class EstiloDibujo { Simulador, Disenador };

// What is drawn of one neuron.
struct NeuronaDibujada {
  PosGrilla celda;
  std::uint16_t tipo = NeuEntrada;
  float salida = 0.0f;
};

// What is drawn of one connection.
struct ConexionDibujada {
  PosGrilla desde, hasta;
  bool mismaNeurona = false;
  double peso = 0.0;
  bool fija = false;
};

// The picture's content.
struct VistaRed {
  std::vector<NeuronaDibujada> neuronas;
  std::vector<ConexionDibujada> conexiones;
  EstiloDibujo estilo = EstiloDibujo::Simulador;
  int escala = 2;               // the zoom divisor, 1 to 5: cells of 100 / escala pixels
  bool mostrarConexiones = true;
};

// The picture's side in pixels: the whole grid and its border line.
int ladoDibujo(const VistaRed& vista);
// Draws the network on a white picture of ladoDibujo pixels a side.
void dibujaRed(QPainter& pintor, const VistaRed& vista);

}  // namespace lormi
