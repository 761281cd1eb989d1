// The runs' passes for 256-bit and 512-bit registers, each compiled for its processor
// whatever this file's own flags; only what the processor check allows is called.
#include <immintrin.h>

#include <cstddef>
#include <utility>

#include "PlanPropagacion.h"
#include "../core/RedNeu.h"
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
void simulacion::propagaTramo256(const VistaTramo& v) { tramo256::tramo(v); }
void simulacion::propagaTramo512(const VistaTramo& v) { tramo512::tramo(v); }
