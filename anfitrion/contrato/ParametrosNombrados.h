// An optional entry point through which a host lists a training algorithm's named
// parameters and sets them one by one, whatever the algorithm: the command line sets
// "eta+=1.2" this way. A host binds it by name, without regard to letter case, and
// does without it when the library lacks it.
#pragma once

#include <stdint.h>

// One named parameter as the algorithm describes it.
typedef struct ParametroAlgoritmo {
  char nombre[32];       // the name a host sets it by ("eta+")
  char descripcion[64];  // what it is, in Spanish
  float valor;           // the value in force
  float minimo;          // the least value accepted
  float maximo;          // the largest value accepted
} ParametroAlgoritmo;

// Results of PARAMETRO.
enum CodigoParametro {
  PARAMETRO_HECHO = 0,        // described, or set
  PARAMETRO_NO_EXISTE = 1,    // no parameter of that number or name
  PARAMETRO_FUERA = 2,        // the value lies outside the parameter's limits
  PARAMETRO_SIN_RED = 3,      // setting needs a loaded network (the values are its own)
};

#ifdef __cplusplus
extern "C" {
#endif

// With 'nombre' null, writes parameter number 'indice' (from 0) into *info. With a
// name, sets that parameter of the loaded network to 'valor' and, when info is not
// null, writes it there. A CodigoParametro. Without a network the values described
// are those a newly loaded network starts with.
uint16_t PARAMETRO(const char* nombre, uint16_t indice, float valor, ParametroAlgoritmo* info);

#ifdef __cplusplus
}
#endif

typedef uint16_t (*FuncParametro)(const char*, uint16_t, float, ParametroAlgoritmo*);
