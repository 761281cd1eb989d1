// A batch learning rule: how the weights and thresholds move once per iteration from
// the slopes summed over all patterns, with the rule's own memory per weight. Each
// rule also names its editable parameters, which the dialog and the command line set.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "plugin/estado/EstadoCompacto.h"
#include "plugin/porlotes/VectoresPorLotes.h"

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

// Eight values of a rule's step at once: the value, its summed slope, the rule's two
// memories of it, and which lanes must stay as they are (fixed, or no value at all).
struct OchoValores {
  pasos::Dobles8 valor, pendiente, memoria, otra;
  pasos::Mascara8 quieto;
};

// Runs paso(OchoValores&) over 'cuantos' values from valor (slopes, memories from
// indice on), eight at a time; a lane with fijo set, or past the end, changes nothing.
template <class Paso>
[[gnu::always_inline]] inline void recorreOchoEnOcho(double* valor, const std::uint16_t* fijo, std::size_t cuantos,
                                                     std::size_t indice, const double* suma, double* memoria,
                                                     double* otra, const Paso& paso) {
  for (std::size_t k = 0; k < cuantos; k += 8) {
    const std::size_t n = std::min<std::size_t>(8, cuantos - k), i = indice + k;
    OchoValores v{};
    if (n == 8) {
      v.valor = *reinterpret_cast<const pasos::Dobles8*>(valor + k);
      v.pendiente = *reinterpret_cast<const pasos::Dobles8*>(suma + i);
      v.memoria = *reinterpret_cast<const pasos::Dobles8*>(memoria + i);
      if (otra != nullptr) v.otra = *reinterpret_cast<const pasos::Dobles8*>(otra + i);
      v.quieto = __builtin_convertvector(*reinterpret_cast<const pasos::Fijos8*>(fijo + k) != 0, pasos::Mascara8);
    } else {
      for (std::size_t l = 0; l < 8; ++l) {
        const bool hay = l < n;
        v.valor[l] = hay ? valor[k + l] : 0.0;
        v.pendiente[l] = hay ? suma[i + l] : 0.0;
        v.memoria[l] = hay ? memoria[i + l] : 0.0;
        v.otra[l] = hay && otra != nullptr ? otra[i + l] : 0.0;
        v.quieto[l] = !hay || fijo[k + l] != 0 ? -1 : 0;
      }
    }
    paso(v);
    if (n == 8) {
      *reinterpret_cast<pasos::Dobles8*>(valor + k) = v.valor;
      *reinterpret_cast<pasos::Dobles8*>(memoria + i) = v.memoria;
      if (otra != nullptr) *reinterpret_cast<pasos::Dobles8*>(otra + i) = v.otra;
      continue;
    }
    for (std::size_t l = 0; l < n; ++l) {
      valor[k + l] = v.valor[l];
      memoria[i + l] = v.memoria[l];
      if (otra != nullptr) otra[i + l] = v.otra[l];
    }
  }
}

// Runs paso over every weight (index k, its connection) and threshold (index
// NumConexiones + position) but the inputs', eight at a time, with the slopes 'suma'
// and the rule's memories per index ('otra' may be null). The step computes every lane
// and chooses its results (quieto lanes keep theirs), so the loop has no branch.
template <class Paso>
[[gnu::always_inline]] inline void recorreEntrenablesEnOcho(EstadoCompacto& e, const std::vector<double>& suma,
                                                            double* memoria, double* otra, const Paso& paso) {
  const std::size_t c = e.NumConexiones, entradas = e.NumEntradas;
  if (e.enOrden()) {
    recorreOchoEnOcho(e.peso.data(), e.fija.data(), c, 0, suma.data(), memoria, otra, paso);
  } else {
    for (std::size_t k = 0; k < c; ++k)
      recorreOchoEnOcho(&e.peso[e.lugar[k]], &e.fija[k], 1, k, suma.data(), memoria, otra, paso);
  }
  recorreOchoEnOcho(e.umbral.data() + entradas, e.fijoUmbral.data() + entradas, e.NumNeuronas - entradas,
                    c + entradas, suma.data(), memoria, otra, paso);
}

}  // namespace gradel
