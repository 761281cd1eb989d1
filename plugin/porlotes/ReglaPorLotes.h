// A batch learning rule: how the weights and thresholds move once per iteration from
// the slopes summed over all patterns, with the rule's own memory per weight. Each
// rule also names its editable parameters, which the dialog and the command line set.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "plugin/estado/EstadoCompacto.h"

namespace gradel {

// One editable parameter of a rule.
struct ParametroRegla {
  std::string nombre;    // as the command line names it ("eta+")
  std::string etiqueta;  // as the dialog shows it, in Spanish
  float valor;           // the value in force
  float minimo;          // the least value accepted
  float maximo;          // the largest value accepted
};

class ReglaPorLotes {
 public:
  virtual ~ReglaPorLotes() = default;

  // The parameters with their values in force, in the dialog's order.
  const std::vector<ParametroRegla>& parametros() const { return Parametros; }
  // Sets parameter 'i' if 'valor' lies within its limits (and the rule accepts it
  // beside the others); false otherwise, nothing changed.
  bool ponParametro(std::size_t i, float valor);
  // Why 'valores' (one per parameter, in order) cannot be the rule's, in Spanish;
  // empty when they can.
  std::string objecion(const std::vector<float>& valores) const;
  // Sets every parameter when objecion finds nothing; false otherwise, nothing changed.
  bool ponValores(const std::vector<float>& valores);
  // Back to the values a newly loaded network starts with.
  void valoresIniciales() { Parametros = iniciales(); }
  // Forgets what the rule learnt of the slopes, for 'entrenables' weights and
  // thresholds (NumConexiones + NumNeuronas of the state).
  virtual void reinicia(std::size_t entrenables) = 0;
  // Moves every weight without fija and every threshold without fijoUmbral (inputs
  // apart) by the slopes 'suma' (GradientePorLotes's layout), summed over
  // 'numPatrones' patterns.
  virtual void aplica(EstadoCompacto& e, const std::vector<double>& suma,
                      std::uint16_t numPatrones) = 0;

 protected:
  explicit ReglaPorLotes(std::vector<ParametroRegla> iniciales) : Parametros(iniciales) {}
  // The parameters of a newly loaded network.
  virtual std::vector<ParametroRegla> iniciales() const = 0;
  // The value of parameter i in force.
  float valor(std::size_t i) const { return Parametros[i].valor; }
  // Why values each within their limits make no rule together (a least step above
  // the largest); empty when they do.
  virtual std::string objecionConjunta(const std::vector<ParametroRegla>&) const { return {}; }

 private:
  std::vector<ParametroRegla> Parametros;
};

// Calls paso(valor, indice) for every trainable weight (indice k, its connection) and
// threshold (indice NumConexiones + position), in that order.
template <class Paso>
void recorreEntrenables(EstadoCompacto& e, Paso paso) {
  const std::size_t c = e.NumConexiones;
  for (std::size_t k = 0; k < c; ++k)
    if (e.fija[k] == 0) paso(e.peso[e.lugar[k]], k);
  for (std::size_t i = e.NumEntradas; i < e.NumNeuronas; ++i)
    if (e.fijoUmbral[i] == 0) paso(e.umbral[i], c + i);
}

}  // namespace gradel
