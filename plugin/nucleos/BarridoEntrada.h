// What a sweep up one layer of the layered kernel reads and writes, and the entry of
// the sweeps compiled for 512-bit vectors, which the kernel calls only where the
// processor has them.
#pragma once

#include <cstddef>

#include "plugin/nucleos/NucleoCapas.h"

namespace gradel {

struct Barrido {
  EstadoCompacto& e;
  const NucleoCapas::Capa& capa;
  const NucleoCapas::Grupo* grupos;  // the layer's
  const double* previas;             // its sources' outputs the step learns from
  const double* nuevas;              // its sources' outputs the forward pass sums
  const double* errorPorEta;         // by position
  double alpha;
};

// The layer's wide groups of eight from g to fin for the step 'paso', with its
// narrow groups of four, two and one where b4, b2 and b1 are 1.
void barreTramo512(const Barrido& b, NucleoCapas::Paso paso, std::size_t g, std::size_t fin, int b4,
                   int b2, int b1);

}  // namespace gradel
