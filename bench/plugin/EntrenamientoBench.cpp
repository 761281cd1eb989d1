// Online training throughput of RedNeuEntBP against FANN's incremental training on
// the same networks, weights and data, printed side by side.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <string>

#include "RedesEnCapas.h"
#include "ReporteComparado.h"

#if RN_CON_FANN
#include "FannComoGradel.h"
#endif

namespace {

constexpr std::uint16_t kPatrones = 32;

const std::vector<Topologia> kTopologias = {
    {"2-2-1", {2, 2, 1}},
    {"16-32-4", {16, 32, 4}},
    {"64-128-10", {64, 128, 10}},
    {"200-200-10", {200, 200, 10}},
};

void entrenaRedNeuEntBP(benchmark::State& state, const Topologia& t) {
  gradel::RedNeuEntBP red;
  construyeRed(red, t);
  std::vector<float> filas = datosDeEntrenamiento(t, kPatrones);
  std::uint16_t tam = t.capas.front() + t.capas.back();
  float rms = 0, max = 0;
  for (auto _ : state) {
    red.iteracion(filas.data(), kPatrones, tam, rms, max);
    benchmark::DoNotOptimize(rms);
  }
  state.counters["CUPS"] = benchmark::Counter(pesosPorPatron(t) * kPatrones,
                                              benchmark::Counter::kIsIterationInvariantRate);
}

#if RN_CON_FANN
// FANN with the same logistic function (sigmoid, steepness 0.5), rate, momentum,
// weights and data.
struct fann* construyeFann(const Topologia& t) {
  struct fann* ann = fannComoGradel(t.capas);
  // Each neuron's connections come from the previous layer in order, its bias last.
  struct fann_layer* capa = ann->first_layer + 1;
  for (std::size_t c = 1; c < t.capas.size(); ++c, ++capa)
    for (std::uint16_t d = 0; d < t.capas[c]; ++d) {
      struct fann_neuron& n = capa->first_neuron[d];
      for (unsigned k = n.first_con; k < n.last_con; ++k)
        ann->weights[k] = static_cast<fann_type>(pesoInicial(c, k - n.first_con, d));
    }
  return ann;
}

void entrenaFann(benchmark::State& state, const Topologia& t) {
  struct fann* ann = construyeFann(t);
  std::vector<float> filas = datosDeEntrenamiento(t, kPatrones);
  std::size_t tam = t.capas.front() + t.capas.back();
  for (auto _ : state)
    for (std::uint16_t j = 0; j < kPatrones; ++j) {
      float* fila = filas.data() + j * tam;
      fann_train(ann, fila, fila + t.capas.front());
    }
  state.counters["CUPS"] = benchmark::Counter(pesosPorPatron(t) * kPatrones,
                                              benchmark::Counter::kIsIterationInvariantRate);
  fann_destroy(ann);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  for (const Topologia& t : kTopologias) {
    benchmark::RegisterBenchmark((std::string("RedNeuEntBP/") + t.nombre).c_str(),
                                 entrenaRedNeuEntBP, t);
#if RN_CON_FANN
    benchmark::RegisterBenchmark((std::string("FANN/") + t.nombre).c_str(), entrenaFann, t);
#endif
  }
  benchmark::Initialize(&argc, argv);
  ReporteComparado reporte("CUPS");
  benchmark::RunSpecifiedBenchmarks(&reporte);

  std::printf("\nOnline training, connection updates per second (%u patterns per iteration)\n",
              unsigned(kPatrones));
  std::printf("%-12s %16s %16s %8s\n", "topology", "RedNeuEntBP", "FANN", "ratio");
  for (const Topologia& t : kTopologias) {
    auto medida = reporte.Tasas.find(std::string("RedNeuEntBP/") + t.nombre);
    if (medida == reporte.Tasas.end()) continue;  // left out by a filter
    double nuestra = medida->second;
#if RN_CON_FANN
    double fann = reporte.Tasas[std::string("FANN/") + t.nombre];
    std::printf("%-12s %16.4g %16.4g %8.2f\n", t.nombre, nuestra, fann,
                fann > 0 ? nuestra / fann : 0.0);
#else
    std::printf("%-12s %16.4g %16s %8s\n", t.nombre, nuestra, "-", "-");
#endif
  }
#if !RN_CON_FANN
  std::printf("FANN (libfloatfann) was not found at build time: comparison skipped.\n");
#endif
  benchmark::Shutdown();
  return 0;
}
