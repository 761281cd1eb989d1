// The optional entry points of the Gradel library: the learning parameters and a
// seeded weight initialisation, for hosts that have no dialog to offer, and a copy
// of the network being trained, for hosts that show it.
#include "anfitrion/contrato/GradelOpcional.h"

#include <cfloat>

#include "anfitrion/contrato/ParametrosNombrados.h"
#include "plugin/porlotes/ParametrosEnLista.h"

#include "plugin/gradel/ModuloBiblioteca.h"
#include "plugin/motor/CopiaParaAnfitrion.h"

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

// Gradel's two parameters by name, without limits, as its dialog takes them.
GRADEL_EXPORTA uint16_t PARAMETRO(const char* nombre, uint16_t indice, float valor,
                                  ParametroAlgoritmo* info) {
  const Estructura datos = moduloBiblioteca().parametros();
  std::vector<gradel::ParametroRegla> lista{
      {"eta", "Rata Aprendizaje", datos.eta, -FLT_MAX, FLT_MAX},
      {"alfa", "Momento", datos.alpha, -FLT_MAX, FLT_MAX}};
  std::size_t i = indice;
  if (nombre != nullptr) {
    i = gradel::buscaParametro(lista, nombre);
    if (i == lista.size()) return PARAMETRO_NO_EXISTE;
    if (moduloBiblioteca().red() == nullptr) return PARAMETRO_SIN_RED;
    lista[i].valor = valor;
    moduloBiblioteca().putParametros(Estructura{lista[0].valor, lista[1].valor});
  } else if (i >= lista.size() || info == nullptr) {
    return PARAMETRO_NO_EXISTE;
  }
  if (info != nullptr) gradel::describeParametro(lista[i], *info);
  return PARAMETRO_HECHO;
}

GRADEL_EXPORTA uint16_t COPIAPESOS(NeuronaCopiada* neuronas, uint16_t maxNeuronas,
                                  ConexionCopiada* conexiones, uint16_t maxConexiones,
                                  uint16_t* numNeuronas, uint16_t* numConexiones) {
  return gradel::copiaPesos(moduloBiblioteca().red(), neuronas, maxNeuronas, conexiones, maxConexiones,
                            numNeuronas, numConexiones);
}

}  // extern "C"
