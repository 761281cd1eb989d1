// The Gradel library loaded by path through the platform layer, with its entry
// points bound under the host's spelling, the way the trainer binds them.
#pragma once

#include <memory>
#include <string>

#include "anfitrion/BibliotecaDinamica.h"
#include "anfitrion/contrato/GradelAPI.h"
#include "anfitrion/contrato/GradelOpcional.h"

// The entry 'nombre' of 'b' as a function of type F, or null.
template <class F>
F entrada(const plat::BibliotecaDinamica& b, const char* nombre) {
  return reinterpret_cast<F>(b.GetProcAddress(nombre));
}

struct EntradasGradel {
  EntradasGradel()
      : biblioteca(plat::BibliotecaDinamica::carga(std::string(RN_ALGORITMOS_DIR) + "/libGradel.so")) {
    if (!biblioteca) return;
    const plat::BibliotecaDinamica& b = *biblioteca;
    inicializaRed = entrada<FuncInicializaRed>(b, "inicializaRed");
    inicializaPat = entrada<FuncInicializaPat>(b, "inicializaPat");
    inicializaPeso = entrada<FuncInicializaPeso>(b, "inicializaPeso");
    iteracion = entrada<FuncIteracion>(b, "iteracion");
    errorGeneraliza = entrada<FuncErrorGeneraliza>(b, "errorGeneraliza");
    salvar = entrada<FuncSalvar>(b, "salvar");
    parametros = entrada<FuncParametros>(b, "parametros");
    ventana = entrada<FuncVentana>(b, "ventana");
    ponParametros = entrada<FuncPonParametros>(b, "ponParametros");
    leeParametros = entrada<FuncLeeParametros>(b, "leeParametros");
    inicializaPesoSemilla = entrada<FuncInicializaPesoSemilla>(b, "inicializaPesoSemilla");
    copiaPesos = entrada<FuncCopiaPesos>(b, "copiaPesos");
  }
  // True when the library loaded and all seven names bound.
  bool completas() const {
    return biblioteca && inicializaRed && inicializaPat && inicializaPeso && iteracion &&
           errorGeneraliza && salvar && parametros;
  }

  std::unique_ptr<plat::BibliotecaDinamica> biblioteca;
  FuncInicializaRed inicializaRed = nullptr;
  FuncInicializaPat inicializaPat = nullptr;
  FuncInicializaPeso inicializaPeso = nullptr;
  FuncIteracion iteracion = nullptr;
  FuncErrorGeneraliza errorGeneraliza = nullptr;
  FuncSalvar salvar = nullptr;
  FuncParametros parametros = nullptr;
  FuncVentana ventana = nullptr;
  FuncPonParametros ponParametros = nullptr;
  FuncLeeParametros leeParametros = nullptr;
  FuncInicializaPesoSemilla inicializaPesoSemilla = nullptr;
  FuncCopiaPesos copiaPesos = nullptr;
};
