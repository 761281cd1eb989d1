// The errors of a network's outputs against the targets of a pattern file.
#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "simulator/Kelto.h"
#include "core/PATRONES.h"

namespace lormi {

// Every pattern's outputs, in file order.
using Salidas = std::vector<std::vector<float>>;

// The errors of a set of patterns.
struct Medidas {
  // The trainer's measure, which its upper chart and the plug-in's generalization
  // error show: the mean over the patterns of the root of half the summed squared
  // differences of a pattern's outputs.
  double medio = 0;
  // The root of the mean squared difference over every output of every pattern.
  double rms = 0;
  double max = 0;  // the largest difference
  std::optional<std::size_t> aciertos;  // when the targets are one-hot: highest output right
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

// Measures 'salidas' against the targets of 'pat', which follow its first 'entradas' values.
Medidas mide(Patrones& pat, std::size_t entradas, const Salidas& salidas);

// The outputs of the feed-forward network 'red' for every pattern of 'pat'.
Salidas salidasFeedForward(RedNeuSimBP& red, Patrones& pat);

}  // namespace lormi
