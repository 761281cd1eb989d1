// The batch algorithms beside FANN's same ones, for the benchmarks that compare them:
// the rules with their defaults, FANN set to the same algorithm and parameters, and
// our network's weights copied into FANN's.
#pragma once

#include <memory>
#include <vector>

#include "bench/plugin/FannComoGradel.h"
#include "plugin/motor/RedNeuEntBP.h"
#include "plugin/porlotes/ReglaLotes.h"
#include "plugin/porlotes/ReglaRapida.h"
#include "plugin/porlotes/ReglaResiliente.h"

enum class Algoritmo { Resiliente, Rapida, Lotes };

inline const char* nombre(Algoritmo a) {
  return a == Algoritmo::Resiliente ? "Resiliente" : a == Algoritmo::Rapida ? "Rapida" : "Lotes";
}

inline const char* nombreFann(Algoritmo a) {
  return a == Algoritmo::Resiliente ? "RPROP" : a == Algoritmo::Rapida ? "QUICKPROP" : "BATCH";
}

// The rule with its defaults.
inline std::unique_ptr<gradel::ReglaPorLotes> reglaDe(Algoritmo a) {
  if (a == Algoritmo::Resiliente) return std::make_unique<gradel::ReglaResiliente>();
  if (a == Algoritmo::Rapida) return std::make_unique<gradel::ReglaRapida>();
  return std::make_unique<gradel::ReglaLotes>();
}

// A layered logistic FANN network training as 'a' with the rule's defaults (FANN's
// batch has no momentum: its rate is Lotes's).
inline struct fann* fannMismoAlgoritmo(const std::vector<std::uint16_t>& capas, Algoritmo a) {
  struct fann* ann = fannComoGradel(capas);
  if (a == Algoritmo::Resiliente) {
    fann_set_training_algorithm(ann, FANN_TRAIN_RPROP);
    fann_set_rprop_increase_factor(ann, 1.2f);
    fann_set_rprop_decrease_factor(ann, 0.5f);
    fann_set_rprop_delta_min(ann, 0.0f);
    fann_set_rprop_delta_max(ann, 50.0f);
    fann_set_rprop_delta_zero(ann, 0.1f);
  } else if (a == Algoritmo::Rapida) {
    fann_set_training_algorithm(ann, FANN_TRAIN_QUICKPROP);
    fann_set_learning_rate(ann, 0.7f);
    fann_set_quickprop_decay(ann, -0.0001f);
    fann_set_quickprop_mu(ann, 1.75f);
  } else {
    fann_set_training_algorithm(ann, FANN_TRAIN_BATCH);
    fann_set_learning_rate(ann, 2.0f);
  }
  return ann;
}

// Copies the weights and thresholds of 'red' (ordered, layered as 'capas', neurons in
// layer order) into FANN's network of the same layers.
inline void copiaPesos(gradel::RedNeuEntBP& red, const std::vector<std::uint16_t>& capas, struct fann* ann) {
  std::vector<unsigned> inicioFann, inicioNuestro;  // first neuron of each layer
  unsigned f = 0, n = 0;
  for (std::uint16_t t : capas) {
    inicioFann.push_back(f);
    inicioNuestro.push_back(n);
    f += t + 1u;
    n += t;
  }
  std::vector<fann_connection> c(fann_get_total_connections(ann));
  fann_get_connection_array(ann, c.data());
  for (fann_connection& x : c) {
    std::size_t capa = 0;
    while (capa + 1 < capas.size() && x.to_neuron >= inicioFann[capa + 1]) ++capa;
    const unsigned hasta = inicioNuestro[capa] + (x.to_neuron - inicioFann[capa]);
    const unsigned fuente = x.from_neuron - inicioFann[capa - 1];
    const bool umbral = fuente == capas[capa - 1];
    x.weight = float(umbral ? red.neurona(std::uint16_t(hasta)).getUmbral()
                            : red.consulta(std::uint16_t(inicioNuestro[capa - 1] + fuente),
                                           std::uint16_t(hasta)).getPeso());
  }
  fann_set_weight_array(ann, c.data(), static_cast<unsigned>(c.size()));
}

// FANN's training data from rows of inputs then targets.
inline struct fann_train_data* datosFann(const std::vector<float>& filas, unsigned entradas, unsigned salidas) {
  const unsigned n = static_cast<unsigned>(filas.size() / (entradas + salidas));
  struct fann_train_data* d = fann_create_train(n, entradas, salidas);
  for (unsigned j = 0; j < n; ++j) {
    const float* fila = filas.data() + std::size_t(j) * (entradas + salidas);
    for (unsigned k = 0; k < entradas; ++k) d->input[j][k] = fila[k];
    for (unsigned k = 0; k < salidas; ++k) d->output[j][k] = fila[entradas + k];
  }
  return d;
}
