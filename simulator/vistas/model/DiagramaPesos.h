// What a weight diagram shows of a network: for a layered network one matrix per
// pair of consecutive layers (targets as rows, sources and the threshold as
// columns); for any other network one matrix of every connection. Qt-free.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/RedEnMemoria.h"

namespace vistas {

// A neuron as a row or column of a matrix.
struct NeuronaEtiquetada {
  std::uint16_t id = 0;  // 0 for the threshold column
  PosGrilla celda;
};

// The label of a row or column: "3 (2,5)", or "umbral".
std::string etiquetaDe(const NeuronaEtiquetada& n);

// One square: a connection weight, or a threshold in the last column.
struct PesoDibujado {
  std::size_t fila = 0, columna = 0;
  double peso = 0.0;
  std::uint16_t desde = 0;  // the source neuron; 0 for a threshold
  std::uint16_t hasta = 0;  // the target neuron
};

// One matrix of squares.
struct MatrizPesos {
  std::string titulo;
  std::vector<NeuronaEtiquetada> filas;     // the targets
  std::vector<NeuronaEtiquetada> columnas;  // the sources, then the threshold column
  std::vector<PesoDibujado> pesos;
};

// The whole diagram.
struct DiagramaPesos {
  std::vector<MatrizPesos> matrices;
  bool enCapas = false;       // one matrix per pair of consecutive layers
  double mayorMagnitud = 0;   // the largest |weight| drawn, which fills a cell
};

// The diagram of a network held as file records (identifiers 1..N).
DiagramaPesos diagramaDe(const RedEnMemoria& red);

// The layer of each neuron (index by identifier - 1) when every connection joins a
// layer to the next one; empty for networks with cycles, skipping connections or a
// single layer. A neuron nothing feeds is in layer 0.
std::vector<std::size_t> capasDe(const RedEnMemoria& red);

// The hover text of a square: "Conexión 1 (0,0) → 3 (2,1): peso 0.5" or
// "Umbral de 3 (2,1): -0.25", the value with 6 significant digits.
std::string textoDePeso(const DiagramaPesos& d, std::size_t matriz, std::size_t indice);

}  // namespace vistas
