// Time to a target error on real data: iris, wine and breast cancer (the files of
// haz_datos.py), three seeds each, every algorithm against FANN's same algorithm
// from the same weights: the epochs until the mean error per pattern (the trainer's
// measure) reaches the target, the training time, and the share of the held-out
// patterns whose largest output is their class.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>

#include "bench/plugin/RedesEnCapas.h"
#include "bench/porlotes/FannMismoAlgoritmo.h"
#include "core/PATRONES.h"
#include "plugin/porlotes/GradientePorLotes.h"

namespace {

using Reloj = std::chrono::steady_clock;
constexpr float kObjetivo = 0.1f;
constexpr int kMaximoEpocas = 3000;

// Both vectors hold rows back to back, inputs then targets, each row capas.front() + capas.back()
// floats long; main fills them before any training.
struct Conjunto {
  const char* nombre;
  std::vector<std::uint16_t> capas;
  std::vector<float> entrena, mide;
};

std::vector<float> leeFilas(const std::string& ruta) {
  Patrones p;
  if (p.readFrom(ruta.c_str()) != 0) {
    std::fprintf(stderr, "no se pudo leer %s (haz_datos.py lo escribe)\n", ruta.c_str());
    std::exit(1);
  }
  // Copies all patterns as one block starting at pattern 0, so the rows outlive p.
  return std::vector<float>(p.getPatron(0), p.getPatron(0) + std::size_t(p.getNumPatrones()) * p.getTamPatrones());
}

// The outcome of one training run: epochs counted, training time alone, and the held-out share
// right as a fraction from 0 to 1.
struct Resultado {
  int epocas = 0;
  double segundos = 0;
  double acierto = 0;
};

// Index of the largest value; on a tie the lowest index wins.
std::size_t mayor(const float* v, std::size_t n) { return std::size_t(std::max_element(v, v + n) - v); }

// The trainer's mean error per pattern, and the held-out accuracy, of any forward pass.
template <class Salidas>
std::pair<float, double> evalua(const Conjunto& c, const std::vector<float>& filas, Salidas salidas) {
  // The row count comes from the layer sizes, not from the file: iris has 4 + 3 = 7 floats per
  // row. At least one row is needed, as the results are divided by n.
  const std::size_t e = c.capas.front(), s = c.capas.back(), tam = e + s, n = filas.size() / tam;
  double suma = 0;
  std::size_t bien = 0;
  for (std::size_t j = 0; j < n; ++j) {
    const float* fila = filas.data() + j * tam;
    const std::vector<float> y = salidas(fila);
    double d2 = 0;
    for (std::size_t k = 0; k < s; ++k) d2 += double(fila[e + k] - y[k]) * (fila[e + k] - y[k]);
    // Half the squared distance, then the root: targets 1, 0, 0 against outputs 0.8, 0.2, 0 give
    // d2 = 0.08 and an error of 0.2.
    suma += std::sqrt(d2 / 2);
    bien += mayor(y.data(), s) == mayor(fila + e, s);
  }
  return {float(suma / n), double(bien) / n};
}

std::vector<float> salidasNuestras(gradel::RedNeuEntBP& red, const float* fila) {
  red.propaga(fila);
  const gradel::EstadoCompacto& e = red.estado();
  std::vector<float> y;
  // The output neurons are the last ones of the compact state, so this runs from the first of them
  // to the end, in class order.
  for (std::size_t p = e.primeraSalida(); p < e.NumNeuronas; ++p) y.push_back(float(e.salida[p]));
  return y;
}

// Ours: Gradel online (a == nullopt) or a batch rule.
Resultado nuestro(const Conjunto& c, std::uint32_t semilla, const Algoritmo* a) {
  gradel::RedNeuEntBP red;
  construyeRed(red, {c.nombre, c.capas});
  // deFann builds its network with the same calls and seed, which gives both sides the same
  // starting weights.
  red.inicializaPesos(semilla);
  // The row count is narrowed to 16 bits, so a training set may have at most 65535 rows.
  const std::uint16_t tam = c.capas.front() + c.capas.back(), n = std::uint16_t(c.entrena.size() / tam);
  std::unique_ptr<gradel::ReglaPorLotes> regla;
  std::unique_ptr<gradel::GradientePorLotes> gradiente;
  if (a != nullptr) {
    red.eligeNucleo(gradel::RedNeuEntBP::Nucleo::Escalar);
    regla = reglaDe(*a);
    // One place per connection and per neuron, inputs included: 4-8-3 has 32 + 24 = 56 connections
    // and 15 neurons, so 71.
    regla->reinicia(std::size_t(red.numConexiones()) + red.numNeuronas());
    gradiente = std::make_unique<gradel::GradientePorLotes>(red.estadoPesos());
    gradiente->prepara(1);
  }
  Resultado r;
  const auto inicio = Reloj::now();
  // rms starts at 1, above the target, so that the first epoch always runs; each pass then
  // overwrites it.
  for (float rms = 1, max = 0; r.epocas < kMaximoEpocas && rms > kObjetivo; ++r.epocas) {
    if (a == nullptr) {
      red.iteracion(c.entrena.data(), n, tam, rms, max);
    } else {
      gradiente->calcula(c.entrena.data(), n, tam, rms, max);
      // calcula measures the error of the weights as they stand, so once the target is met they
      // are left untouched and the accuracy below belongs to those same weights. That last pass
      // still counts: a target met after 10 updates gives 11 epochs.
      if (rms > kObjetivo) regla->aplica(red.estadoPesos(), gradiente->suma(), n);
    }
  }
  r.segundos = std::chrono::duration<double>(Reloj::now() - inicio).count();
  r.acierto = evalua(c, c.mide, [&](const float* f) { return salidasNuestras(red, f); }).second;
  return r;
}

// FANN's same algorithm (a == nullptr: incremental, as Gradel) from the same weights;
// the error is measured outside the timed training.
Resultado deFann(const Conjunto& c, std::uint32_t semilla, const Algoritmo* a) {
  // This network is never trained here; it only supplies the starting weights that copiaPesos
  // reads, which needs it ordered and with the same layers as ann.
  gradel::RedNeuEntBP red;
  construyeRed(red, {c.nombre, c.capas});
  red.inicializaPesos(semilla);
  struct fann* ann = a ? fannMismoAlgoritmo(c.capas, *a) : fannComoGradel(c.capas);
  copiaPesos(red, c.capas, ann);
  struct fann_train_data* d = datosFann(c.entrena, c.capas.front(), c.capas.back());
  auto salidas = [&](const float* f) {
    // fann_run takes a non-const pointer, hence the cast. The outputs it returns live in a buffer
    // of ann that the next run overwrites, so they are copied out.
    fann_type* y = fann_run(ann, const_cast<fann_type*>(f));
    return std::vector<float>(y, y + c.capas.back());
  };
  Resultado r;
  // The error is evaluated over the whole training set before each epoch, so epocas counts the
  // calls to fann_train_epoch, and a network already at the target gives 0.
  for (; r.epocas < kMaximoEpocas && evalua(c, c.entrena, salidas).first > kObjetivo; ++r.epocas) {
    // The clock restarts every epoch and the pieces are added up, which keeps evalua out of the
    // total.
    const auto inicio = Reloj::now();
    fann_train_epoch(ann, d);
    r.segundos += std::chrono::duration<double>(Reloj::now() - inicio).count();
  }
  r.acierto = evalua(c, c.mide, salidas).second;
  fann_destroy_train(d);
  fann_destroy(ann);
  return r;
}

// Joins the runs of one algorithm into three table cells, one entry per seed: epochs 120, 3000 and
// 95 become "120/-/95".
std::string fila(const std::vector<Resultado>& rs) {
  char texto[160];
  std::string epocas, acierto;
  double ms = 0;
  for (const Resultado& r : rs) {
    if (!epocas.empty()) epocas += '/';
    epocas += r.epocas >= kMaximoEpocas ? std::string("-") : std::to_string(r.epocas);
    std::snprintf(texto, sizeof texto, "%s%.0f", acierto.empty() ? "" : "/", r.acierto * 100);
    acierto += texto;
    // Dividing each term by the number of runs adds up to their mean: 0.3, 0.6 and 0.3 s give 400
    // ms. Runs that hit the epoch limit count too.
    ms += r.segundos * 1e3 / rs.size();
  }
  std::snprintf(texto, sizeof texto, "%-16s | %8.1f | %-10s", epocas.c_str(), ms, acierto.c_str());
  return texto;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: %s CARPETA (los archivos de bench/porlotes/haz_datos.py)\n", argv[0]);
    return 2;
  }
  const std::string carpeta = argv[1];
  // The first and last sizes must match the inputs and classes in the data files, because every
  // row offset is computed from them.
  std::vector<Conjunto> conjuntos = {{"iris", {4, 8, 3}, {}, {}}, {"wine", {13, 8, 3}, {}, {}},
                                     {"cancer", {30, 8, 2}, {}, {}}};
  std::printf("target: mean error per pattern <= %.2f, at most %d epochs (- : not reached); seeds 1/2/3;\n"
              "ms: mean training time per seed; held-out %% right per seed\n\n", kObjetivo, kMaximoEpocas);
  std::printf("| data | algorithm | epochs | ms | held-out %% | FANN epochs | FANN ms | FANN held-out %% |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  const Algoritmo todos[] = {Algoritmo::Resiliente, Algoritmo::Rapida, Algoritmo::Lotes};
  for (Conjunto& c : conjuntos) {
    c.entrena = leeFilas(carpeta + "/" + c.nombre + "-ent.PAT");
    c.mide = leeFilas(carpeta + "/" + c.nombre + "-gen.PAT");
    for (int k = -1; k < 3; ++k) {
      const Algoritmo* a = k < 0 ? nullptr : &todos[k];
      std::vector<Resultado> nuestros, suyos;
      for (std::uint32_t semilla : {1u, 2u, 3u}) {
        nuestros.push_back(nuestro(c, semilla, a));
        suyos.push_back(deFann(c, semilla, a));
      }
      std::string linea = fila(nuestros);
      std::string suya = fila(suyos);
      std::printf("| %s | %s | %s | %s |\n", c.nombre, a ? nombre(*a) : "Gradel", linea.c_str(), suya.c_str());
      // Shows each row as soon as its six runs end, even when the output goes to a pipe or a file.
      std::fflush(stdout);
    }
  }
  return 0;
}
