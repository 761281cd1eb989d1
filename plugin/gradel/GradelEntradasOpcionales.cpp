// The optional entry points of the Gradel library: the learning parameters and a
// seeded weight initialisation, for hosts that have no dialog to offer.
#include "anfitrion/contrato/GradelOpcional.h"

#include "plugin/gradel/ModuloBiblioteca.h"

using gradel::Estructura;
using gradel::moduloBiblioteca;

extern "C" {

GRADEL_EXPORTA uint16_t PONPARAMETROS(float eta, float alpha) {
  if (moduloBiblioteca().red() == nullptr) return 1;
  moduloBiblioteca().putParametros(Estructura{eta, alpha});
  return 0;
}

GRADEL_EXPORTA uint16_t LEEPARAMETROS(float* eta, float* alpha) {
  const Estructura datos = moduloBiblioteca().parametros();
  if (eta != nullptr) *eta = datos.eta;
  if (alpha != nullptr) *alpha = datos.alpha;
  return moduloBiblioteca().red() == nullptr ? 1 : 0;
}

GRADEL_EXPORTA void INICIALIZAPESOSEMILLA(uint32_t semilla) {
  moduloBiblioteca().inicializaPeso(semilla);
}

}  // extern "C"
