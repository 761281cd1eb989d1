// The batch rules against FANN 2.2's implementation of the same algorithms, on the
// same network, weights, patterns and parameters: the weights after 10 epochs.
// Weights stay small so that FANN's clipping of the logistic derivative (outputs
// within [0.01, 0.99]) never applies.
#include <gtest/gtest.h>

#include <doublefann.h>

#include <random>

#include "plugin/porlotes/GradientePorLotes.h"
#include "plugin/porlotes/ReglaLotes.h"
#include "plugin/porlotes/ReglaRapida.h"
#include "plugin/porlotes/ReglaResiliente.h"
#include "tests/plugin/RedDePrueba.h"
#include "tests/plugin/ReferenciaPorLotes.h"

namespace gradel {
namespace {

constexpr unsigned kEntradas = 4, kOcultas = 5, kSalidas = 3, kPatrones = 29;

// FANN's neuron number (bias neurons included) as our position; -1 for a bias.
int posicion(unsigned f) {
  if (f < kEntradas) return int(f);
  if (f == kEntradas) return -1;
  if (f <= kEntradas + kOcultas) return int(f) - 1;
  if (f == kEntradas + kOcultas + 1) return -1;
  return int(f) - 2;
}

struct Par {
  RedNeuEntBP red;
  struct fann* ann = nullptr;
  struct fann_train_data* datos = nullptr;
  std::vector<float> filas;

  explicit Par(fann_train_enum algoritmo) {
    std::mt19937 g(5);
    const DefinicionDePrueba d = redEnCapas({kEntradas, kOcultas, kSalidas}, g);
    llenaRed(red, d.neuronas, d.conexiones);
    red.ordena();
    red.eligeNucleo(RedNeuEntBP::Nucleo::Escalar);
    ann = fann_create_standard(3, kEntradas, kOcultas, kSalidas);
    fann_set_activation_function_hidden(ann, FANN_SIGMOID);
    fann_set_activation_function_output(ann, FANN_SIGMOID);
    fann_set_activation_steepness_hidden(ann, 0.5);
    fann_set_activation_steepness_output(ann, 0.5);
    fann_set_train_error_function(ann, FANN_ERRORFUNC_LINEAR);
    fann_set_training_algorithm(ann, algoritmo);
    for (unsigned k = 0; k < fann_get_total_connections(ann); ++k) {
      const auto [desde, hasta] = extremos(k);
      fann_set_weight(ann, desde, hasta, nuestro(desde, hasta));
    }
    std::uniform_real_distribution<float> entrada(0.0f, 1.0f), objetivo(0.2f, 0.8f);
    datos = fann_create_train(kPatrones, kEntradas, kSalidas);
    for (unsigned j = 0; j < kPatrones; ++j) {
      for (unsigned k = 0; k < kEntradas; ++k) filas.push_back(float(datos->input[j][k] = entrada(g)));
      for (unsigned k = 0; k < kSalidas; ++k) filas.push_back(float(datos->output[j][k] = objetivo(g)));
    }
    // FANN reads the rows as doubles: ours are those values.
    for (unsigned j = 0; j < kPatrones; ++j) {
      for (unsigned k = 0; k < kEntradas; ++k) datos->input[j][k] = filas[j * 7 + k];
      for (unsigned k = 0; k < kSalidas; ++k) datos->output[j][k] = filas[j * 7 + kEntradas + k];
    }
  }
  ~Par() {
    fann_destroy_train(datos);
    fann_destroy(ann);
  }
  std::pair<unsigned, unsigned> extremos(unsigned k) const {
    std::vector<fann_connection> c(fann_get_total_connections(ann));
    fann_get_connection_array(ann, c.data());
    return {c[k].from_neuron, c[k].to_neuron};
  }
  // Our weight (or threshold) for FANN's connection desde -> hasta.
  double nuestro(unsigned desde, unsigned hasta) {
    const int d = posicion(desde), h = posicion(hasta);
    if (d < 0) return red.neurona(std::uint16_t(h)).getUmbral();
    return red.consulta(std::uint16_t(d), std::uint16_t(h)).getPeso();
  }
  // The largest difference between FANN's weights and ours.
  double diferencia() {
    std::vector<fann_connection> c(fann_get_total_connections(ann));
    fann_get_connection_array(ann, c.data());
    double mayor = 0;
    for (const fann_connection& x : c) mayor = std::max(mayor, std::fabs(x.weight - nuestro(x.from_neuron, x.to_neuron)));
    return mayor;
  }
  // Ten epochs of ours with 'regla' (or 'aplica') against ten of FANN's.
  template <class Aplica>
  std::vector<double> entrena(Aplica aplica, int epocas = 10) {
    GradientePorLotes gradiente(red.estadoPesos());
    gradiente.prepara(1);
    std::vector<double> diferencias;
    for (int e = 0; e < epocas; ++e) {
      float rms = 0, max = 0;
      gradiente.calcula(filas.data(), kPatrones, 7, rms, max);
      aplica(gradiente.suma());
      fann_train_epoch(ann, datos);
      diferencias.push_back(diferencia());
    }
    return diferencias;
  }
};

TEST(ComparaFann, BatchBackPropagationAgreesWithFannBatch) {
  Par p(FANN_TRAIN_BATCH);
  fann_set_learning_rate(p.ann, 0.7f);
  ReglaLotes regla;  // FANN's batch has no momentum
  ASSERT_TRUE(regla.ponValores({0.7f, 0.0f}));
  regla.reinicia(64);
  const std::vector<double> d = p.entrena([&](const std::vector<double>& s) {
    regla.aplica(p.red.estadoPesos(), s, kPatrones);
  });
  EXPECT_LT(d.back(), 1e-4);
  EXPECT_GT(d.back(), 0.0);  // the two really are separate computations
}

TEST(ComparaFann, QuickpropAgreesWithFannQuickprop) {
  Par p(FANN_TRAIN_QUICKPROP);
  fann_set_learning_rate(p.ann, 0.7f);
  fann_set_quickprop_decay(p.ann, -0.0001f);
  fann_set_quickprop_mu(p.ann, 1.75f);
  ReglaRapida regla;
  regla.reinicia(64);
  const std::vector<double> d = p.entrena([&](const std::vector<double>& s) {
    regla.aplica(p.red.estadoPesos(), s, kPatrones);
  });
  EXPECT_LT(d.back(), 1e-4);
}

void comoResiliente(struct fann* ann, float primero) {
  fann_set_rprop_increase_factor(ann, 1.2f);
  fann_set_rprop_decrease_factor(ann, 0.5f);
  fann_set_rprop_delta_min(ann, 0.0f);
  fann_set_rprop_delta_max(ann, 50.0f);
  fann_set_rprop_delta_zero(ann, primero);
}

// FANN's RPROP differs from iRPROP- in two places, so the weights part after a few
// epochs: it grows a step when the product of the slopes is 0 (on the first epoch,
// and on the one after every sign change), and after a sign change it still moves the
// weight up by the shrunk step. With FANN's first step set to 0.1 / 1.2 its first
// epoch is iRPROP-'s.
TEST(ComparaFann, ResilientAgreesWithFannRpropOnItsFirstEpoch) {
  Par p(FANN_TRAIN_RPROP);
  comoResiliente(p.ann, 0.1f / 1.2f);
  ReglaResiliente regla;
  regla.reinicia(64);
  const std::vector<double> d = p.entrena([&](const std::vector<double>& s) {
    regla.aplica(p.red.estadoPesos(), s, kPatrones);
  }, 1);
  EXPECT_LT(d.back(), 1e-6);
}

// The same slopes with FANN's own update written out give FANN's weights over ten
// epochs: what parts the two is the update above, not the gradient.
TEST(ComparaFann, FannsRpropUpdateOnOurSlopesGivesFannsWeights) {
  Par p(FANN_TRAIN_RPROP);
  comoResiliente(p.ann, 0.1f);
  std::vector<double> paso(64, double(0.1f)), anterior(64, 0.0);
  const std::vector<double> d = p.entrena([&](const std::vector<double>& s) {
    cadaEntrenable(p.red, [&](double& w, std::size_t i) {
      const double antes = std::max(paso[i], 0.0001);
      double g = s[i];
      if (anterior[i] * g >= 0) paso[i] = std::min(antes * double(1.2f), 50.0);
      else paso[i] = std::max(antes * 0.5, 0.0), g = 0;
      w += g < 0 ? -paso[i] : paso[i];
      anterior[i] = g;
    });
  });
  EXPECT_LT(d.back(), 1e-4);
}

}  // namespace
}  // namespace gradel
