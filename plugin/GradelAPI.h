// The entry points of a training-algorithm plug-in, as the Gradel library exports
// them, and the function-pointer types a host binds them to.
#pragma once

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

// Loads a network file: 0 loaded, 1 out of memory, 2 not a layered network,
// 3 not a readable (or not a well-formed) network file.
uint16_t INICIALIZARED(const char* archivo);
// Loads a pattern file as the training set (tipo 0) or the generalization set:
// 0 loaded, 1 to 4 the pattern file's codes, 5 the rows do not fit the network.
uint16_t INICIALIZAPAT(const char* NA, int16_t tipo);
// Random trainable weights and thresholds.
void INICIALIZAPESO(void);
// One training iteration; writes the mean root error and the largest error.
void ITERACION(float* errorRMS, float* errorMAX);
// The generalization error, 0.5 while no generalization set is loaded.
float ERRORGENERALIZA(void);
// Saves the network being trained.
void SALVAR(const char* NA);
// Runs the parameter dialog over 'win' (the host's main window, a QWidget*);
// the dialog's closing code, 1 when accepted.
uint16_t PARAMETROS(void* win);
// Shows the "entro" message box.
void VENTANA(void);

#ifdef __cplusplus
}
#endif

// Pointer types for a host binding the entry points by name.
typedef uint16_t (*FuncInicializaRed)(const char*);
typedef uint16_t (*FuncInicializaPat)(const char*, int16_t);
typedef void (*FuncInicializaPeso)(void);
typedef void (*FuncIteracion)(float*, float*);
typedef float (*FuncErrorGeneraliza)(void);
typedef void (*FuncSalvar)(const char*);
typedef uint16_t (*FuncParametros)(void*);
typedef void (*FuncVentana)(void);
