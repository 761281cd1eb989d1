/*
 * Checks and stores a rule's parameters, and runs its step over the weights with the widest
 * vectors available. Both setters go through objecion, so a value is stored only once its own
 * limits and the rule's joint check accept the whole set. The step loop is inlined into three
 * builds of one template, and recorreConPaso picks among them at run time.
 */
#include "plugin/porlotes/ReglaPorLotes.h"

#include <cmath>

#include "plugin/motor/ParametrosTexto.h"
#include "plugin/nucleos/ConAvx2.h"
#include "plugin/nucleos/Procesador.h"
#include "plugin/porlotes/ConAvx512.h"
#include "plugin/porlotes/PasosReglas.h"

namespace gradel {

std::string ReglaPorLotes::objecion(const std::vector<float>& valores) const {
  if (valores.size() != Parametros.size()) return "Faltan valores";
  std::vector<ParametroRegla> nuevos = Parametros;
  for (std::size_t i = 0; i < nuevos.size(); ++i) {
    const ParametroRegla& p = nuevos[i];
    // NaN needs its own test: it compares false with both limits and would otherwise pass.
    if (std::isnan(valores[i]) || valores[i] < p.minimo || valores[i] > p.maximo)
      return p.etiqueta + " debe estar entre " + textoParametro(p.minimo) + " y " +
             textoParametro(p.maximo);
    nuevos[i].valor = valores[i];
  }
  // The joint check sees the candidates, not the values in force: with a largest step of 50, a
  // least step of 60 is within its own limit of 1000 but fails here.
  return objecionConjunta(nuevos);
}

bool ReglaPorLotes::ponValores(const std::vector<float>& valores) {
  if (!objecion(valores).empty()) return false;
  for (std::size_t i = 0; i < Parametros.size(); ++i) Parametros[i].valor = valores[i];
  return true;
}

bool ReglaPorLotes::ponParametro(std::size_t i, float v) {
  if (i >= Parametros.size()) return false;
  std::vector<float> valores;
  for (const ParametroRegla& p : Parametros) valores.push_back(p.valor);
  // Only this entry differs from the values in force, so the rule judges the change beside the
  // others.
  valores[i] = v;
  return ponValores(valores);
}

// The rules' steps compiled plainly, for 256-bit and for 512-bit vectors.
namespace {

template <class Paso>
void recorrePlano(EstadoCompacto& e, const std::vector<double>& suma, double* memoria, double* otra,
                  const Paso& paso) {
  recorreEntrenablesEnOcho(e, suma, memoria, otra, paso);
}

}  // namespace

RN_AVX2_INICIO
namespace {

template <class Paso>
void recorreVector(EstadoCompacto& e, const std::vector<double>& suma, double* memoria, double* otra,
                   const Paso& paso) {
  recorreEntrenablesEnOcho(e, suma, memoria, otra, paso);
}

}  // namespace
RN_AVX2_FIN

RN_AVX512_AUTO_INICIO
namespace {

template <class Paso>
void recorreAncho(EstadoCompacto& e, const std::vector<double>& suma, double* memoria, double* otra,
                  const Paso& paso) {
  recorreEntrenablesEnOcho(e, suma, memoria, otra, paso);
}

}  // namespace
RN_AVX512_AUTO_FIN

template <class Paso>
void recorreConPaso(EstadoCompacto& e, const std::vector<double>& suma, double* memoria, double* otra,
                    const Paso& paso) {
  // Tested from widest to narrowest, since a build must not run on a processor that lacks its
  // instructions.
  if (hayVectores() && hayAvx512Auto()) recorreAncho(e, suma, memoria, otra, paso);
  else if (hayVectores()) recorreVector(e, suma, memoria, otra, paso);
  else recorrePlano(e, suma, memoria, otra, paso);
}

// The template's body is in this file alone, so a step type used from other files needs its
// instance here.
template void recorreConPaso(EstadoCompacto&, const std::vector<double>&, double*, double*, const PasoResiliente&);
template void recorreConPaso(EstadoCompacto&, const std::vector<double>&, double*, double*, const PasoRapida&);
template void recorreConPaso(EstadoCompacto&, const std::vector<double>&, double*, double*, const PasoLotes&);

}  // namespace gradel
