// Exports the seven plug-in entries in capitals, as the real plug-in does. Built a
// second time without ERRORGENERALIZA to check that such a library is refused.
#include "tests/trainer/PluginFalso.h"

#include "anfitrion/contrato/GradelAPI.h"

#include <fstream>

#define EXPORTA extern "C" __attribute__((visibility("default")))

namespace {

PluginFalso& estado() {
  static PluginFalso e;
  return e;
}

void anota(std::string llamada) { estado().llamadas.push_back(std::move(llamada)); }

// One input neuron, no connections: the smallest network a reader accepts.
void escribeRedMinima(const char* NA) {
  std::ofstream f(NA, std::ios::binary | std::ios::trunc);
  f << "ZE_Lormi\r\n" << "  1   0" << std::string(35, ' ') << "\r\n" << "1 0 0 0 0 0 0\r\n";
}

}  // namespace

EXPORTA PluginFalso* FALSO_ESTADO() { return &estado(); }

EXPORTA void INICIALIZAPESO(void) { anota("inicializaPeso"); }

EXPORTA std::uint16_t INICIALIZARED(const char* archivo) {
  anota(std::string("inicializaRed ") + archivo);
  return estado().resultadoRed;
}

EXPORTA std::uint16_t INICIALIZAPAT(const char* NA, std::int16_t tipo) {
  anota("inicializaPat " + std::to_string(tipo) + " " + NA);
  return tipo == 0 ? estado().resultadoPat : estado().resultadoPatGen;
}

EXPORTA void SALVAR(const char* NA) {
  anota(std::string("salvar ") + NA);
  if (estado().salvarEscribe) escribeRedMinima(NA);
}

EXPORTA void ITERACION(float* errorRMS, float* errorMAX) {
  PluginFalso& e = estado();
  anota("iteracion");
  std::size_t i = static_cast<std::size_t>(e.iteraciones++);
  const auto& par = i < e.errores.size() ? e.errores[i] : e.errores.back();
  *errorRMS = par.first;
  *errorMAX = par.second;
}

EXPORTA std::uint16_t PARAMETROS(void*) {
  anota("parametros");
  return 1;
}

#ifndef FALSO_SIN_ERROR_GENERALIZA
EXPORTA float ERRORGENERALIZA() {
  anota("errorGeneraliza");
  PluginFalso& e = estado();
  const std::size_t i = static_cast<std::size_t>(e.medidasGen++);
  if (e.curvaGen.empty()) return e.errorGen;
  return e.curvaGen[i < e.curvaGen.size() ? i : e.curvaGen.size() - 1];
}
#endif
