// The seven bound entries of a training-algorithm plug-in, as the trainer calls them.
#pragma once

#include "GradelAPI.h"

namespace murvo {

// The bound entries of one plug-in library; all empty while none is bound.
struct EntradasAlgoritmo {
  FuncInicializaPeso inicializaPeso = nullptr;
  FuncInicializaRed inicializaRed = nullptr;
  FuncInicializaPat inicializaPat = nullptr;
  FuncSalvar salvar = nullptr;
  FuncIteracion iteracion = nullptr;
  FuncParametros parametros = nullptr;
  FuncErrorGeneraliza errorGeneraliza = nullptr;
};

}  // namespace murvo
