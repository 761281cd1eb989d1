// Per-epoch speed of the batch algorithms against FANN's same algorithm, on one core
// and with workers, measured side by side in one process: each round times ours with
// one thread, ours with four and FANN, one after the other, and the table gives the
// medians of the rounds' times and the median and quartiles of their ratios.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstring>

#include "bench/plugin/RedesEnCapas.h"
#include "bench/porlotes/FannMismoAlgoritmo.h"
#include "plugin/porlotes/GradientePorLotes.h"

namespace {

using Reloj = std::chrono::steady_clock;
constexpr std::uint16_t kPatrones = 256;

// The value a fraction 'q' of the way through the sorted values (0.5 the median, 0.25
// the lower quartile), between the two nearest by straight interpolation.
double cuantil(std::vector<double> v, double q) {
  std::sort(v.begin(), v.end());
  const double x = q * double(v.size() - 1);
  const std::size_t i = static_cast<std::size_t>(x);
  return i + 1 < v.size() ? v[i] + (x - double(i)) * (v[i + 1] - v[i]) : v[i];
}

double mediana(const std::vector<double>& v) { return cuantil(v, 0.5); }

// Seconds per epoch of ours with 'hilos' threads over 'epocas' epochs.
struct Nuestro {
  gradel::RedNeuEntBP red;
  gradel::GradientePorLotes gradiente{red.estadoPesos()};
  std::unique_ptr<gradel::ReglaPorLotes> regla;
  Nuestro(const Topologia& t, Algoritmo a, unsigned hilos) : regla(reglaDe(a)) {
    construyeRed(red, t);
    red.eligeNucleo(gradel::RedNeuEntBP::Nucleo::Escalar);
    gradiente.prepara(hilos);
    regla->reinicia(std::size_t(red.numConexiones()) + red.numNeuronas());
  }
  double corre(const std::vector<float>& filas, std::uint16_t tam, int epocas) {
    const auto inicio = Reloj::now();
    float rms = 0, max = 0;
    for (int e = 0; e < epocas; ++e) {
      gradiente.calcula(filas.data(), kPatrones, tam, rms, max);
      regla->aplica(red.estadoPesos(), gradiente.suma(), kPatrones);
    }
    return std::chrono::duration<double>(Reloj::now() - inicio).count() / epocas;
  }
};

double corridaFann(struct fann* ann, struct fann_train_data* d, int epocas) {
  const auto inicio = Reloj::now();
  for (int e = 0; e < epocas; ++e) fann_train_epoch(ann, d);
  return std::chrono::duration<double>(Reloj::now() - inicio).count() / epocas;
}

void mide(const Topologia& t, Algoritmo a, int rondas) {
  const std::vector<float> filas = datosDeEntrenamiento(t, kPatrones);
  const std::uint16_t tam = t.capas.front() + t.capas.back();
  Nuestro uno(t, a, 1), cuatro(t, a, 4);
  struct fann* ann = fannMismoAlgoritmo(t.capas, a);
  copiaPesos(uno.red, t.capas, ann);
  struct fann_train_data* d = datosFann(filas, t.capas.front(), t.capas.back());
  // Enough epochs for about 50 ms of FANN per run.
  const double prueba = corridaFann(ann, d, 2);
  const int epocas = std::max(2, int(0.05 / prueba));
  std::vector<double> tUno, tCuatro, tFann, rUno, rCuatro;
  for (int r = 0; r < rondas; ++r) {
    tUno.push_back(uno.corre(filas, tam, epocas));
    tCuatro.push_back(cuatro.corre(filas, tam, epocas));
    tFann.push_back(corridaFann(ann, d, epocas));
    rUno.push_back(tFann.back() / tUno.back());
    rCuatro.push_back(tFann.back() / tCuatro.back());
  }
  std::printf("| %-10s | %-10s | %7.3f | %7.3f | %7.3f | %5.2f (%5.2f-%5.2f) | %5.2f (%5.2f-%5.2f) |\n",
              t.nombre, nombre(a), mediana(tFann) * 1e3, mediana(tUno) * 1e3, mediana(tCuatro) * 1e3,
              mediana(rUno), cuantil(rUno, 0.25), cuantil(rUno, 0.75), mediana(rCuatro), cuantil(rCuatro, 0.25),
              cuantil(rCuatro, 0.75));
  std::fflush(stdout);
  fann_destroy_train(d);
  fann_destroy(ann);
}

}  // namespace

int main(int argc, char** argv) {
  int rondas = 9;
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], "--rondas=", 9) == 0) rondas = std::max(1, std::atoi(argv[i] + 9));
  const Topologia formas[] = {{"16-32-4", {16, 32, 4}}, {"64-128-10", {64, 128, 10}}, {"200-200-10", {200, 200, 10}}};
  std::printf("%u patterns per epoch, %d rounds; ms per epoch (medians), ratio = FANN time / ours: median"
              " (lower-upper quartile)\n\n", kPatrones, rondas);
  std::printf("| network | algorithm | FANN ms | 1 thread ms | 4 threads ms | FANN / 1 thread | FANN / 4 threads |\n");
  std::printf("|---|---|---|---|---|---|---|\n");
  for (const Topologia& t : formas)
    for (Algoritmo a : {Algoritmo::Resiliente, Algoritmo::Rapida, Algoritmo::Lotes}) mide(t, a, rondas);
  return 0;
}
