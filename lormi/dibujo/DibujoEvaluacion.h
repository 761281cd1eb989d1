// A picture of a cross-validation's spread, drawn from the table «lormi evaluar
// --csv» writes: every run's held-out result by fold, with each fold's range and mean.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "lormi/Fallo.h"

class QPainter;

namespace lormi {

// One row of the table: which fold, and what the run measured on its held-out part.
struct CorridaDibujada {
  std::size_t pliegue = 0;
  double rmsPrueba = 0;
  double rmsEntrenamiento = 0;
};

// True when 'texto' starts like evaluar's table.
bool pareceEvaluacion(const std::string& texto);
// Reads the table; a failure naming the line of a malformed row.
Fallo leeEvaluacion(const std::string& texto, const std::string& archivo, std::vector<CorridaDibujada>& corridas);

// The picture's size, in the same units as the training charts.
inline constexpr int kAnchoEvaluacion = 400;
inline constexpr int kAltoEvaluacion = 300;

// Draws the held-out RMS of every run over its fold (a small square each), the fold's range
// (a bar from its least to its greatest) and its mean (a tick), and the training
// RMS's mean as a dashed line across, on a scale from 0 to the greatest value.
void dibujaEvaluacion(QPainter& pintor, const std::vector<CorridaDibujada>& corridas);

}  // namespace lormi
