// Data to import, read as a table of text fields with the line of each row: CSV
// with any common separator, with a header line or not (LectorCsv.h), and FANN's
// training files.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "lormi/Fallo.h"

namespace lormi {

// One row of the data and the line it was read from.
struct FilaDatos {
  std::size_t linea = 0;
  std::vector<std::string> campos;
};

// A table of text fields.
struct TablaDatos {
  std::vector<std::string> cabecera;  // column names; empty when the data has none
  std::vector<FilaDatos> filas;
  char separador = ',';               // ' ' for blanks and tabs
  bool comaDecimal = false;           // numbers are written "5,1"
  std::size_t entradasFann = 0;       // FANN files: the input columns, then the outputs
  std::size_t salidasFann = 0;
  std::size_t ancho = 0;              // the number of columns, when known before the rows
};

// The number of columns of 'tabla'.
std::size_t columnasDe(const TablaDatos& tabla);

// Reads a FANN training file: "pares entradas salidas", then each pair's inputs
// and outputs as numbers separated by blanks or line ends.
Fallo leeFann(const std::string& texto, const std::string& archivo, TablaDatos& tabla);

// How a separator is named to the user.
std::string nombreSeparador(char separador);

// 'texto' as a finite number, with a decimal comma when 'comaDecimal'.
bool numeroDeCampo(const std::string& texto, bool comaDecimal, double& valor);

}  // namespace lormi
