// The bound entries of a training-algorithm plug-in, as its hosts call them: the
// seven every plug-in has and the optional ones a plug-in may leave out.
#pragma once

#include "anfitrion/contrato/GradelAPI.h"
#include "anfitrion/contrato/GradelOpcional.h"
#include "anfitrion/contrato/ParametrosNombrados.h"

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
  // Optional: null when the library does not export them, also while it is bound.
  FuncPonParametros ponParametros = nullptr;
  FuncLeeParametros leeParametros = nullptr;
  FuncInicializaPesoSemilla inicializaPesoSemilla = nullptr;
  FuncParametro parametro = nullptr;
  FuncCopiaPesos copiaPesos = nullptr;
};

}  // namespace murvo
