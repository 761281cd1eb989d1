// What the simulator's window simulates and how it shows it: the loaded network, its
// grid, its file and the view settings. Qt-free; the window owns one.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/GRILLA.h"
#include "simulator/Kelto.h"

namespace kelto {

struct EstadoSimulacion {
  std::int16_t HayRed = 0;                 // a network is loaded
  std::int16_t MostrarConex = 1;           // connections are drawn
  std::int16_t Escala = 2;                 // zoom divisor, 1 to 5
  std::unique_ptr<RedNeuSim> RedNeuronal;  // a RedNeuSimBP when FeedForw
  std::unique_ptr<Grilla> Pantalla;        // the identifier in each cell, 0 for none
  std::string NombreArchivo;               // full path of the loaded network
  std::int16_t FeedForw = 0;               // simulated as feed-forward
};

}  // namespace kelto
