// The runs' passes for 256-bit and 512-bit registers, each compiled for its processor
// whatever this file's own flags; only what the processor check allows is called.
#include <immintrin.h>

#include <cstddef>
#include <utility>

#include "Kelto.h"
#include "PlanPropagacion.h"
#include "../core/RedNeu.h"

// A generated program is built with no optimisation unless its user asks (the
// documented line has none), and unoptimised lanes run at a tenth of their speed:
// the passes, and the lanes they are built of, are optimised whatever the line says.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC push_options
#pragma GCC optimize("O2")
#endif

#include "../core/vectores/ConAvx2.h"
#include "../core/vectores/Carriles.h"
#include "../core/vectores/Carriles512.h"
#include "../core/vectores/LogisticaCuatro.h"

RN_AVX2_INICIO
#define RN_TRAMO_ANCHO 4
#define RN_TRAMO_LADO 16
#define RN_TRAMO_ESPACIO tramo256
#include "PasadaTramo.h"
#undef RN_TRAMO_ANCHO
#undef RN_TRAMO_LADO
#undef RN_TRAMO_ESPACIO

RN_AVX2_FIN

RN_AVX512_INICIO
#define RN_TRAMO_ANCHO 8
#define RN_TRAMO_LADO 10
#define RN_TRAMO_ESPACIO tramo512
#include "PasadaTramo.h"
#undef RN_TRAMO_ANCHO
#undef RN_TRAMO_LADO
#undef RN_TRAMO_ESPACIO

RN_AVX512_FIN

// Outside the marked stretches: the declarations in PlanPropagacion.h have no target.
// Here, and not beside the rest of the plan, for the optimisation above.
void simulacion::propagaTramo256(const VistaTramo& v) { tramo256::tramo(v); }
void simulacion::propagaTramo512(const VistaTramo& v) { tramo512::tramo(v); }

void simulacion::tomaEntradas(Plan& plan, NeuronaSim* neuronas, std::uint16_t numEntradas,
                              const float* vector) {
  for (std::uint16_t p = 0; p < numEntradas; ++p) {
    if (vector != nullptr) neuronas[p].salida = vector[p];
    plan.valores[p] = neuronas[p].salida;
  }
}

bool simulacion::entregaSalidas(const Plan& plan, const Tramo& t, NeuronaSim* neuronas) {
  if (!t.logisticos) return false;
  for (std::uint16_t p = t.primera; p < t.primera + t.cuantas; ++p) {
    const float y = float(plan.valores[p]);
    if (y != y) return false;
    neuronas[p].salida = y;
  }
  return true;
}

#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC pop_options
#endif
