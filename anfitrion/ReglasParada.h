// When a training run stops: the rules every host of a training plug-in applies
// after each iteration, whatever counter width it keeps.
#pragma once

#include <cstdint>

namespace murvo {

// Why a run stops after an iteration, or that it goes on.
enum class MotivoParada {
  Sigue,              // none of the rules holds
  Divergencia,        // an error is not a finite number: the network diverged
  LimiteError,        // the largest error is at or under the error limit
  LimiteIteraciones,  // the iterations done reached the iteration limit
};

// The rule that ends the run after 'hechas' iterations whose last one gave
// 'errorRMS' and 'errorMAX'. A limit of 0 stops like 1. An error that is not
// finite never counts as reaching the error limit: it is a divergence, which
// wins over the other two; the error limit wins over the iteration limit.
MotivoParada motivoParada(std::uint64_t hechas, std::uint64_t limite, float errorRMS,
                          float errorMAX, float errorLimite);

}  // namespace murvo
