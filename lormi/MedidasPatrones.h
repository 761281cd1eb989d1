// How well a network's outputs meet a pattern file's targets: the errors as the
// training plug-in measures them and, for class targets, the accuracy and the
// confusion matrix.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "PATRONES.h"

namespace lormi {

// Every pattern's outputs, in file order.
using Salidas = std::vector<std::vector<float>>;

// The errors against the targets and, when every target row marks a class, the hits.
struct Medidas {
  double rms = 0, max = 0;
  std::optional<std::size_t> aciertos;
  // confusion[real][elegida]: patterns of class 'real' whose highest output is
  // 'elegida'; only with aciertos.
  std::vector<std::vector<std::size_t>> confusion;
};

// True when the target row is one-hot: one value stands above all the others and
// they are equal. 'indice' is then that value's place.
bool unoDeN(const float* objetivo, std::size_t n, std::size_t& indice);

// The class of each pattern (its targets after 'entradas' values, 'objetivos' of
// them), when every pattern's targets are one-hot.
std::optional<std::vector<std::size_t>> clasesDe(Patrones& pat, std::size_t entradas,
                                                 std::size_t objetivos);

// The errors of 'salidas' against the targets of 'pat', which follow 'entradas' values.
Medidas mide(Patrones& pat, std::size_t entradas, const Salidas& salidas);

}  // namespace lormi
