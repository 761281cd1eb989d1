// Whether a run starts saturated: every output of every pattern sits at 0 or at 1,
// so the largest error stays at 1 and the weights barely move. Both the trainer's
// window and the command line watch for it with the same rule.
#pragma once

#include <cstdint>

namespace murvo {

// The iterations at the start of a run that must all show the largest error at 1:
// from the third (the first two may still be on the way there) to the tenth.
inline constexpr int kPrimeraIteracionSaturada = 3;
inline constexpr int kIteracionesSaturacion = 10;
// A largest error at or above this counts as 1: an output at 0 for a target of 1,
// or the other way round.
inline constexpr float kErrorSaturado = 0.999f;

// Watches the first iterations of one run.
class VigiaSaturacion {
 public:
  // Takes the largest error of the run's next iteration; true exactly once, at the
  // iteration that completes a saturated start.
  bool observa(float errorMax);
  // The run's start was found saturated.
  bool saturada() const { return Saturada; }
  // Forgets the run: the next iteration is the first of a new one.
  void reinicia() { *this = VigiaSaturacion(); }

 private:
  int Vistas = 0;        // iterations watched so far
  bool Limpia = true;    // every one watched was saturated
  bool Saturada = false;
};

}  // namespace murvo
