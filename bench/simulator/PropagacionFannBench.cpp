// Patterns per second of the simulator's feed-forward propagation (RedNeuSimBP::propaga,
// the pass that Kelto, `lormi propagar` and the generated program share) against FANN's
// fann_run on the same fully connected logistic networks, the two interleaved in one
// process: each round times both, one after the other in an order turned each round.
// Prints the median of the rounds' ratios with its quartiles, and which registers the
// simulator's pass used (KELTO_VECTORES=0, 256 or 512 forces a narrower path).
// Measurement only.
#include <floatfann.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "simulator/Kelto.h"

namespace {

using Reloj = std::chrono::steady_clock;

// Where each pass's first output goes, so that no pass is optimised away.
volatile float sumidero = 0;

// A layered network fully connected between consecutive layers, weights w(a, b).
void construye(RedNeuSimBP& red, struct fann* ann, const std::vector<unsigned>& capas) {
  std::uint32_t neuronas = 0, conexiones = 0;
  for (std::size_t k = 0; k < capas.size(); ++k) {
    neuronas += capas[k];
    if (k > 0) conexiones += capas[k - 1] * capas[k];
  }
  red.putMaxNeuronas(std::uint16_t(neuronas));
  red.putMaxConexiones(std::uint16_t(conexiones));
  std::uint16_t id = 1;
  for (std::size_t k = 0; k < capas.size(); ++k)
    for (unsigned n = 0; n < capas[k]; ++n, ++id)
      red.add(Neurona(id, 0.0, k == 0 ? NeuEntrada : k + 1 == capas.size() ? NeuSalida : NeuOculta,
                      FunLogistica, PosGrilla{}));
  auto peso = [](unsigned a, unsigned b) { return 0.001 * ((a * 7 + b * 13) % 200) - 0.1; };
  std::uint16_t inicio = 1;
  struct fann_layer* capa = ann->first_layer + 1;
  for (std::size_t k = 1; k < capas.size(); ++k, ++capa) {
    const std::uint16_t siguiente = std::uint16_t(inicio + capas[k - 1]);
    for (unsigned b = 0; b < capas[k]; ++b) {
      struct fann_neuron& n = capa->first_neuron[b];
      for (unsigned a = 0; a < capas[k - 1]; ++a) {
        red.add(Conexion(std::uint16_t(inicio + a), std::uint16_t(siguiente + b), peso(a, b), 0));
        ann->weights[n.first_con + a] = fann_type(peso(a, b));
      }
      ann->weights[n.first_con + capas[k - 1]] = 0;  // the bias: our threshold 0
    }
    inicio = siguiente;
  }
  red.ordena();
}

double mediana(std::vector<double> v, double q = 0.5) {
  std::sort(v.begin(), v.end());
  return v[std::size_t(q * double(v.size() - 1))];
}

void mide(const std::vector<unsigned>& capas, const char* nombre) {
  struct fann* ann = fann_create_standard_array(unsigned(capas.size()), capas.data());
  fann_set_activation_function_hidden(ann, FANN_SIGMOID);
  fann_set_activation_function_output(ann, FANN_SIGMOID);
  fann_set_activation_steepness_hidden(ann, 0.5f);
  fann_set_activation_steepness_output(ann, 0.5f);
  RedNeuSimBP red;
  construye(red, ann, capas);
  std::vector<std::vector<float>> patrones(64, std::vector<float>(capas.front()));
  for (std::size_t p = 0; p < patrones.size(); ++p)
    for (std::size_t i = 0; i < patrones[p].size(); ++i) patrones[p][i] = float((p * 31 + i * 17) % 100) / 100.0f;
  const long n = capas.front() >= 200 ? 400 : 2000;
  std::vector<double> razon, nuestros, suyos;
  for (int ronda = 0; ronda < 21; ++ronda) {
    double t[2];
    for (int lado = 0; lado < 2; ++lado) {
      const bool fann = (lado == 0) == (ronda % 2 == 0);
      const auto t0 = Reloj::now();
      for (long i = 0; i < n; ++i) {
        float* x = patrones[std::size_t(i) % patrones.size()].data();
        if (fann) sumidero = fann_run(ann, x)[0];
        else {
          red.propaga(x);
          sumidero = red.consultaSalida(red.numNeuronas());
        }
      }
      t[fann] = std::chrono::duration<double>(Reloj::now() - t0).count();
    }
    razon.push_back(t[1] / t[0]);
    nuestros.push_back(double(n) / t[0]);
    suyos.push_back(double(n) / t[1]);
  }
  std::printf("%-11s %3d-bit pass: simulator %.0f (%.0f-%.0f) patterns/s, FANN %.0f (%.0f-%.0f) patterns/s, ratio %.2f (%.2f-%.2f)\n",
              nombre, red.vectoresDelPase(), mediana(nuestros), mediana(nuestros, 0.25), mediana(nuestros, 0.75),
              mediana(suyos), mediana(suyos, 0.25), mediana(suyos, 0.75), mediana(razon), mediana(razon, 0.25),
              mediana(razon, 0.75));
  fann_destroy(ann);
}

}  // namespace

#ifdef RN_COMO_PROGRAMA
// Built as a generated program is, with the sources simulator/programa gathers for it
// (programa.sh): their main calls the program's body, and the network is built here.
int inicializaRed(RedNeu&) { return 0; }

void mainDelProgramaGenerado() {
  mide({64, 128, 10}, "64-128-10");
  mide({200, 200, 10}, "200-200-10");
  std::exit(0);
}
#else
int main() {
  mide({64, 128, 10}, "64-128-10");
  mide({200, 200, 10}, "200-200-10");
}
#endif
