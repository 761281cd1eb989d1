// Entry points a training-algorithm plug-in may export beside the seven of the
// contract. A host binds each one by name, without regard to letter case, when the
// library has it, and does without it otherwise: a plug-in lacking them still loads.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Sets the loaded network's learning rate and momentum: 0 set, 1 no network loaded.
uint16_t PONPARAMETROS(float eta, float alpha);
// Writes the loaded network's learning rate and momentum: 0 read, 1 no network
// loaded (the values a newly loaded network starts with are written then).
uint16_t LEEPARAMETROS(float* eta, float* alpha);
// Random trainable weights and thresholds from the generator seeded with
// 'semilla': the same seed on the same network gives the same weights.
void INICIALIZAPESOSEMILLA(uint32_t semilla);

#ifdef __cplusplus
}
#endif

// Pointer types for a host binding the optional entry points by name.
typedef uint16_t (*FuncPonParametros)(float, float);
typedef uint16_t (*FuncLeeParametros)(float*, float*);
typedef void (*FuncInicializaPesoSemilla)(uint32_t);
