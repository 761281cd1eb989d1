// Early stopping on the generalization error: which iteration's network to keep,
// and when the run has waited long enough for a better one.
#pragma once

#include <cstdint>
#include <optional>

namespace murvo {

// The iteration whose network is kept, with the errors it gave.
struct MejorIteracion {
  std::uint64_t iteracion = 0;
  float errorRMS = 0, errorMAX = 0, generalizacion = 0;
};

// Follows the generalization error of a run, iteration after iteration.
class ParadaTemprana {
 public:
  // 'paciencia' iterations without a better generalization error end the run; 0
  // never ends it (the best network is only kept).
  explicit ParadaTemprana(std::uint64_t paciencia = 0) : Paciencia(paciencia) {}

  // After iteration 'hechas': true when its generalization error is the lowest so
  // far (strictly), so that the caller keeps the network as it is now. An error that
  // is not a finite number never improves.
  bool registra(std::uint64_t hechas, float errorRMS, float errorMAX, float generalizacion);
  // True when 'paciencia' iterations have passed since the best one (or since the
  // start, when no iteration gave a finite error).
  bool agotada(std::uint64_t hechas) const;
  // The best iteration so far, when any.
  const std::optional<MejorIteracion>& mejor() const { return Mejor; }
  // The patience, 0 when the run never stops early.
  std::uint64_t paciencia() const { return Paciencia; }

 private:
  std::uint64_t Paciencia;
  std::optional<MejorIteracion> Mejor;
};

}  // namespace murvo
