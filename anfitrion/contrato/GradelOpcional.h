// Entry points a training-algorithm plug-in may export beside the seven of the
// contract. A host binds each one by name, without regard to letter case, when the
// library has it, and does without it otherwise: a plug-in lacking them still loads.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// One neuron of the copy COPIAPESOS hands over, numbered as a saved network is.
typedef struct {
  uint16_t id, tipo, funcActiva, fijoUmbral;
  int16_t x, y;  // its grid cell
  double umbral;
} NeuronaCopiada;

// One connection of that copy, naming its neurons by those numbers.
typedef struct {
  uint16_t desde, hasta, fija;
  double peso;
} ConexionCopiada;

// Sets the loaded network's learning rate and momentum: 0 set, 1 no network loaded.
uint16_t PONPARAMETROS(float eta, float alpha);
// Writes the loaded network's learning rate and momentum: 0 read, 1 no network
// loaded (the values a newly loaded network starts with are written then).
uint16_t LEEPARAMETROS(float* eta, float* alpha);
// Random trainable weights and thresholds from the generator seeded with
// 'semilla': the same seed on the same network gives the same weights.
void INICIALIZAPESOSEMILLA(uint32_t semilla);
// Copies the loaded network, its current weights and thresholds, into the host's
// arrays of the given capacities and writes its counts: 0 copied, 1 no network
// loaded (counts 0), 2 the arrays are too small (counts written, nothing copied).
uint16_t COPIAPESOS(NeuronaCopiada* neuronas, uint16_t maxNeuronas,
                    ConexionCopiada* conexiones, uint16_t maxConexiones,
                    uint16_t* numNeuronas, uint16_t* numConexiones);

#ifdef __cplusplus
}
#endif

// Pointer types for a host binding the optional entry points by name.
typedef uint16_t (*FuncPonParametros)(float, float);
typedef uint16_t (*FuncLeeParametros)(float*, float*);
typedef void (*FuncInicializaPesoSemilla)(uint32_t);
typedef uint16_t (*FuncCopiaPesos)(NeuronaCopiada*, uint16_t, ConexionCopiada*, uint16_t,
                                   uint16_t*, uint16_t*);
