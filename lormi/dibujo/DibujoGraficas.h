// A picture of a training run's two error charts, drawn from a registro CSV as the
// trainer draws its charts, over the whole run instead of a block of 300.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "lormi/Fallo.h"

class QPainter;

namespace lormi {

// Every iteration's errors, as entrenar --registro writes them.
struct RegistroErrores {
  std::vector<std::uint64_t> iteraciones;
  std::vector<float> rms, max, generalizacion;
  bool conGeneralizacion = false;
};

// True when 'texto' starts like a registro CSV.
bool pareceRegistro(const std::string& texto);
// Reads a registro CSV; a failure naming the line of a malformed row.
Fallo leeRegistro(const std::string& texto, const std::string& archivo, RegistroErrores& r);

// The picture's size in the trainer's pixels (it is drawn at twice that).
inline constexpr int kAnchoGraficas = 400;
inline constexpr int kAltoGraficas = 300;

// Draws both charts: the root-mean-square error with the generalization marks
// above, the maximum error below, scaled like the trainer's first sample of a
// block (1.5 times it) unless the run rises higher.
void dibujaGraficas(QPainter& pintor, const RegistroErrores& r);

}  // namespace lormi
