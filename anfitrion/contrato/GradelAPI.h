// The contract between a trainer and a training-algorithm plug-in: the entry points
// a plug-in library exports, the function-pointer types a host binds them to, and
// the result codes they answer. A host includes this header and nothing else of
// the plug-in. Plain C, so that a plug-in can be written in either language.
#pragma once

#include <stdint.h>

// Results of INICIALIZARED.
enum CodigoInicializaRed {
  INICIALIZARED_CARGADA = 0,               // the network is loaded and ordered
  INICIALIZARED_SIN_MEMORIA = 1,           // out of memory; no network is loaded
  INICIALIZARED_NO_MULTICAPA = 2,          // not a layered network; none is loaded
  INICIALIZARED_FORMATO_INCOMPATIBLE = 3,  // not a readable network file; the one before stays
};

// Results of INICIALIZAPAT: 1 to 4 are the pattern file's own codes.
enum CodigoInicializaPat {
  INICIALIZAPAT_CARGADO = 0,          // the set is loaded
  INICIALIZAPAT_SINTAXIS_LINEA = 1,   // a line without its parentheses
  INICIALIZAPAT_SINTAXIS_VALOR = 2,   // a malformed value, or a line of another size
  INICIALIZAPAT_VACIO = 3,            // no line with a value
  INICIALIZAPAT_SIN_MEMORIA = 4,      // the values do not fit in memory
  INICIALIZAPAT_NO_CORRESPONDE = 5,   // the rows are not the network's inputs plus outputs
};

// What PARAMETROS answers, beside the dialog's own closing codes, when it could not
// show its dialog at all: -1 as a 16-bit code, as a dialog that could not be created
// answers.
enum { PARAMETROS_SIN_DIALOGO = 0xFFFF };

#ifdef __cplusplus
extern "C" {
#endif

// Loads a network file; a CodigoInicializaRed.
uint16_t INICIALIZARED(const char* archivo);
// Loads a pattern file as the training set (tipo 0) or the generalization set; a
// CodigoInicializaPat.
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
// the dialog's closing code, 1 when accepted; PARAMETROS_SIN_DIALOGO when there
// was no dialog to show.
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
