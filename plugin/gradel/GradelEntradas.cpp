// The C entry points of the Gradel library. Only file paths, codes, float errors
// and the host window cross this boundary; nothing allocated on one side is freed
// on the other.
#include "plugin/gradel/DialogoParametros.h"
#include "anfitrion/contrato/GradelAPI.h"
#include "plugin/gradel/ModuloBiblioteca.h"

namespace gradel {

ModuloGradel& moduloBiblioteca() {
  static ModuloGradel unico;
  return unico;
}

}  // namespace gradel

namespace {

gradel::ModuloGradel& modulo() { return gradel::moduloBiblioteca(); }

}  // namespace

extern "C" {

GRADEL_EXPORTA uint16_t INICIALIZARED(const char* archivo) {
  return modulo().inicializaRed(archivo);
}

GRADEL_EXPORTA uint16_t INICIALIZAPAT(const char* NA, int16_t tipo) {
  return modulo().inicializaPat(NA, tipo);
}

GRADEL_EXPORTA void INICIALIZAPESO(void) { modulo().inicializaPeso(); }

GRADEL_EXPORTA void ITERACION(float* errorRMS, float* errorMAX) {
  if (errorRMS == nullptr || errorMAX == nullptr) return;
  modulo().iteracion(*errorRMS, *errorMAX);
}

GRADEL_EXPORTA float ERRORGENERALIZA(void) { return modulo().errorGeneraliza(); }

GRADEL_EXPORTA void SALVAR(const char* NA) { modulo().salvar(NA); }

GRADEL_EXPORTA uint16_t PARAMETROS(void* win) {
  gradel::Estructura datos = modulo().parametros();
  std::uint16_t codigo = gradel::ejecutaDialogoParametros(win, datos);
  if (codigo == 1) modulo().putParametros(datos);
  return codigo;
}

GRADEL_EXPORTA void VENTANA(void) { gradel::muestraVentanaEntro(); }

}  // extern "C"
