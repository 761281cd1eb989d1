// The C entry points every batch-algorithm library exports: Gradel's seven, its
// optional ones and the named parameters, on the library's own module.
#include "anfitrion/contrato/GradelAPI.h"
#include "anfitrion/contrato/GradelOpcional.h"
#include "anfitrion/contrato/ParametrosNombrados.h"
#include "plugin/motor/CopiaParaAnfitrion.h"
#include "plugin/porlotes/DescripcionAlgoritmo.h"
#include "plugin/porlotes/ParametrosEnLista.h"
#include "plugin/porlotes/ReglaLotes.h"

using gradel::moduloPorLotes;

extern "C" {

PORLOTES_EXPORTA uint16_t INICIALIZARED(const char* archivo) {
  return moduloPorLotes().inicializaRed(archivo);
}

PORLOTES_EXPORTA uint16_t INICIALIZAPAT(const char* NA, int16_t tipo) {
  return moduloPorLotes().inicializaPat(NA, tipo);
}

PORLOTES_EXPORTA void INICIALIZAPESO(void) { moduloPorLotes().inicializaPeso(); }

PORLOTES_EXPORTA void ITERACION(float* errorRMS, float* errorMAX) {
  // Both pointers are needed, as the module takes references; with either null no iteration runs
  // and the weights do not change.
  if (errorRMS == nullptr || errorMAX == nullptr) return;
  moduloPorLotes().iteracion(*errorRMS, *errorMAX);
}

PORLOTES_EXPORTA float ERRORGENERALIZA(void) { return moduloPorLotes().errorGeneraliza(); }

PORLOTES_EXPORTA void SALVAR(const char* NA) { moduloPorLotes().salvar(NA); }

PORLOTES_EXPORTA uint16_t PARAMETROS(void* win) {
  // Loading a network puts the rule back to its initial values, so edits made before that would be
  // lost; without a network the answer is 2 and no dialog is started.
  if (moduloPorLotes().red() == nullptr) return 2;
  return gradel::ejecutaDialogoRegla(win, gradel::descripcionAlgoritmo(), moduloPorLotes().regla());
}

PORLOTES_EXPORTA void VENTANA(void) {}

PORLOTES_EXPORTA void INICIALIZAPESOSEMILLA(uint32_t semilla) {
  moduloPorLotes().inicializaPeso(semilla);
}

PORLOTES_EXPORTA uint16_t COPIAPESOS(NeuronaCopiada* neuronas, uint16_t maxNeuronas,
                                    ConexionCopiada* conexiones, uint16_t maxConexiones,
                                    uint16_t* numNeuronas, uint16_t* numConexiones) {
  return gradel::copiaPesos(moduloPorLotes().red(), neuronas, maxNeuronas, conexiones, maxConexiones,
                            numNeuronas, numConexiones);
}

// Two uses in one call: a null nombre lists, with indice 0, 1, 2 and so on until
// PARAMETRO_NO_EXISTE marks the end; a given nombre sets that parameter to valor, and indice is
// not read.
PORLOTES_EXPORTA uint16_t PARAMETRO(const char* nombre, uint16_t indice, float valor,
                                    ParametroAlgoritmo* info) {
  gradel::ReglaPorLotes& regla = moduloPorLotes().regla();
  const auto& lista = regla.parametros();
  if (nombre == nullptr) {
    // Listing needs no network; a null info gets the same answer as an index past the end.
    if (indice >= lista.size() || info == nullptr) return PARAMETRO_NO_EXISTE;
    gradel::describeParametro(lista[indice], *info);
    return PARAMETRO_HECHO;
  }
  const std::size_t i = gradel::buscaParametro(lista, nombre);
  if (i == lista.size()) return PARAMETRO_NO_EXISTE;
  // The name is looked up first, so an unknown one answers PARAMETRO_NO_EXISTE even with no
  // network loaded.
  if (moduloPorLotes().red() == nullptr) return PARAMETRO_SIN_RED;
  if (!regla.ponParametro(i, valor)) return PARAMETRO_FUERA;
  // Here info is optional, and it stays unwritten when the value is refused.
  if (info != nullptr) gradel::describeParametro(lista[i], *info);
  return PARAMETRO_HECHO;
}

}  // extern "C"
