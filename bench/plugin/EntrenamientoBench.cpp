// Online training throughput of RedNeuEntBP against FANN's incremental training on
// the same networks, weights and data, measured side by side in one process: the
// benchmark runs in rounds, every contender once per round in an order that turns
// from round to round, and each round's ratio pairs runs made moments apart, so that
// a change of load on a shared machine touches both sides of a ratio alike.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "bench/plugin/LimitesMaquina.h"
#include "bench/plugin/RedesEnCapas.h"
#include "bench/plugin/ReporteRondas.h"

#if RN_CON_FANN
#include "bench/plugin/FannComoGradel.h"
#endif

namespace {

constexpr std::uint16_t kPatrones = 32;

const std::vector<Topologia> kTopologias = {
    {"2-2-1", {2, 2, 1}},
    {"16-32-4", {16, 32, 4}},
    {"64-128-10", {64, 128, 10}},
    {"200-200-10", {200, 200, 10}},
};

// Shapes around the size where the engine switches kernels, and odd ones (a layer
// of one, two or four neurons, deep and narrow, wide and shallow): the engine's own
// choice against the grouped kernel, with --formas.
const std::vector<Topologia> kFormas = {
    {"3-3-1", {3, 3, 1}},       {"4-4-2", {4, 4, 2}},           {"4-8-1", {4, 8, 1}},
    {"8-8-2", {8, 8, 2}},       {"4-4-4-4-4", {4, 4, 4, 4, 4}}, {"8-4-8-4-8", {8, 4, 8, 4, 8}},
    {"2-50-1", {2, 50, 1}},     {"50-2-1", {50, 2, 1}},         {"100-4-1", {100, 4, 1}},
    {"64-4-64", {64, 4, 64}},   {"30-30-30-30-5", {30, 30, 30, 30, 5}},
};

// Thread counts tried on networks with a layer large enough for workers.
const std::vector<unsigned> kHilos = {2, 3, 4};

void cuentaConexiones(benchmark::State& state, const Topologia& t) {
  state.counters["CUPS"] = benchmark::Counter(pesosPorPatron(t) * kPatrones,
                                              benchmark::Counter::kIsIterationInvariantRate);
}

// The plug-in's network with the kernel it chooses (or the grouped one, as the
// engine trained before the layered kernel) and 'hilos' threads.
void entrenaRedNeuEntBP(benchmark::State& state, const Topologia& t,
                        gradel::RedNeuEntBP::Nucleo nucleo, unsigned hilos) {
  gradel::RedNeuEntBP red;
  red.eligeNucleo(nucleo);
  red.putHilos(hilos);
  construyeRed(red, t);
  if (red.getHilos() != hilos) state.SkipWithError("the network did not get its threads");
  std::vector<float> filas = datosDeEntrenamiento(t, kPatrones);
  std::uint16_t tam = t.capas.front() + t.capas.back();
  float rms = 0, max = 0;
  for (auto _ : state) {
    red.iteracion(filas.data(), kPatrones, tam, rms, max);
    benchmark::DoNotOptimize(rms);
  }
  cuentaConexiones(state, t);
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
  cuentaConexiones(state, t);
  fann_destroy(ann);
}
#endif

// The largest layer's connections decide whether the network is offered workers.
bool conCapaGrande(const Topologia& t) {
  for (std::size_t c = 1; c < t.capas.size(); ++c)
    if (std::uint32_t(t.capas[c - 1]) * t.capas[c] >= gradel::NucleoCapas::kMinimoParaHilos)
      return true;
  return false;
}

struct Contendiente {
  std::string nombre;
  std::function<void(benchmark::State&)> corre;
};

std::vector<Contendiente> contendientes(const Topologia& t, bool completo) {
  using Nucleo = gradel::RedNeuEntBP::Nucleo;
  const std::string n = t.nombre;
  std::vector<Contendiente> c = {
      {"RedNeuEntBP/" + n, [&t](benchmark::State& s) { entrenaRedNeuEntBP(s, t, Nucleo::Automatico, 1); }},
      {"agrupado/" + n, [&t](benchmark::State& s) { entrenaRedNeuEntBP(s, t, Nucleo::Agrupado, 1); }},
  };
  if (!completo) return c;
#if RN_CON_FANN
  c.push_back({"FANN/" + n, [&t](benchmark::State& s) { entrenaFann(s, t); }});
#endif
  if (conCapaGrande(t))
    for (unsigned h : kHilos)
      c.push_back({"RedNeuEntBP/" + n + "/hilos:" + std::to_string(h),
                   [&t, h](benchmark::State& s) { entrenaRedNeuEntBP(s, t, Nucleo::Automatico, h); }});
  return c;
}

// Every contender of every topology once per round, those of one topology one after
// the other in an order turned by one each round.
void registra(int rondas, double segundos, bool formas) {
  std::vector<std::pair<const Topologia*, bool>> todas;
  for (const Topologia& t : kTopologias) todas.push_back({&t, true});
  if (formas)
    for (const Topologia& t : kFormas) todas.push_back({&t, false});
  for (int r = 0; r < rondas; ++r)
    for (auto [t, completo] : todas) {
      const std::vector<Contendiente> c = contendientes(*t, completo);
      for (std::size_t i = 0; i < c.size(); ++i) {
        const Contendiente& k = c[(i + std::size_t(r)) % c.size()];
        benchmark::RegisterBenchmark((k.nombre + "/ronda:" + std::to_string(r)).c_str(), k.corre)
            ->MinTime(segundos)
            ->Unit(benchmark::kMillisecond);
      }
    }
}

// The ratio of two contenders round by round.
Reparto razon(const std::vector<double>& a, const std::vector<double>& b) {
  std::vector<double> r;
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
    if (a[i] > 0 && b[i] > 0) r.push_back(a[i] / b[i]);
  return reparto(r);
}

void imprimeFila(const char* topologia, unsigned hilos, const std::vector<double>& nuestra,
                 const std::vector<double>& fann, const std::vector<double>& agrupado,
                 double frecuencia, double limite) {
  const Reparto m = reparto(nuestra);
  const double ciclos = m.mediana > 0 ? frecuencia * hilos / m.mediana : 0;
  std::printf("| %-10s | %7u | %9.0f |", topologia, hilos, m.mediana / 1e6);
#if RN_CON_FANN
  const Reparto f = reparto(fann), r = razon(nuestra, fann);
  std::printf(" %9.0f | %5.2f (%.2f-%.2f) |", f.mediana / 1e6, r.mediana, r.q1, r.q3);
#else
  (void)fann;
  std::printf(" %9s | %16s |", "-", "-");
#endif
  if (hilos == 1) {
    const Reparto a = razon(nuestra, agrupado);
    std::printf(" %5.2f (%.2f-%.2f) |", a.mediana, a.q1, a.q3);
  } else {
    std::printf(" %16s |", "");
  }
  std::printf(" %6.2f | %5.0f %% |\n", ciclos, ciclos > 0 && limite > 0 ? 100 * limite / ciclos : 0);
}

void imprimeTabla(const ReporteRondas& reporte, double frecuencia, double limite) {
  auto valores = [&](const std::string& nombre) {
    auto it = reporte.Valores.find(nombre);
    return it == reporte.Valores.end() ? std::vector<double>{} : it->second;
  };
  std::printf("\nOnline training, %u patterns per iteration; clock %.2f GHz; conversions of one"
              " group step %.2f cycles, so at best %.2f cycles per connection\n\n",
              unsigned(kPatrones), frecuencia / 1e9, limite * 4, limite);
  std::printf("| network    | threads | Mcups     | FANN Mcups | ratio to FANN    |"
              " to grouped kernel | cycles/conn | of limit |\n");
  std::printf("|---|---|---|---|---|---|---|---|\n");
  for (const Topologia& t : kTopologias) {
    const std::string n = t.nombre;
    const std::vector<double> nuestra = valores("RedNeuEntBP/" + n);
    if (nuestra.empty()) continue;  // left out by a filter
    const std::vector<double> fann = valores("FANN/" + n), agrupado = valores("agrupado/" + n);
    imprimeFila(t.nombre, 1, nuestra, fann, agrupado, frecuencia, limite);
    for (unsigned h : kHilos) {
      const std::vector<double> v = valores("RedNeuEntBP/" + n + "/hilos:" + std::to_string(h));
      if (!v.empty()) imprimeFila(t.nombre, h, v, fann, agrupado, frecuencia, limite);
    }
  }
  std::printf("\nRatios: median of the rounds' ratios (quartiles); cycles per connection per"
              " thread at the measured clock; of limit: the conversions' share of that.\n");
#if !RN_CON_FANN
  std::printf("FANN (libfloatfann) was not found at build time: comparison skipped.\n");
#endif
}

// The kernel the engine chooses for each shape, against the grouped one.
void imprimeFormas(const ReporteRondas& reporte) {
  std::printf("\nThe engine's choice of kernel against the grouped kernel, one thread\n\n");
  std::printf("| network | connections | kernel | Mcups | grouped Mcups | ratio |\n");
  std::printf("|---|---|---|---|---|---|\n");
  for (const Topologia& t : kFormas) {
    auto a = reporte.Valores.find("RedNeuEntBP/" + std::string(t.nombre));
    auto b = reporte.Valores.find("agrupado/" + std::string(t.nombre));
    if (a == reporte.Valores.end() || b == reporte.Valores.end()) continue;
    gradel::RedNeuEntBP red;
    construyeRed(red, t);
    const Reparto r = razon(a->second, b->second);
    std::printf("| %s | %u | %s | %.0f | %.0f | %.2f (%.2f-%.2f) |\n", t.nombre,
                unsigned(red.numConexiones()),
                red.entrenaDiminuto() ? "tiny" : red.entrenaEnCapas() ? "layered" : "grouped",
                reparto(a->second).mediana / 1e6, reparto(b->second).mediana / 1e6, r.mediana, r.q1,
                r.q3);
  }
}

// Takes "--rondas=N", "--segundos=S" and "--formas" out of the arguments.
void leeOpciones(int& argc, char** argv, int& rondas, double& segundos, bool& formas) {
  int j = 1;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--formas") == 0)
      formas = true;
    else if (std::strncmp(argv[i], "--rondas=", 9) == 0)
      rondas = std::max(1, std::atoi(argv[i] + 9));
    else if (std::strncmp(argv[i], "--segundos=", 11) == 0)
      segundos = std::max(0.01, std::atof(argv[i] + 11));
    else
      argv[j++] = argv[i];
  }
  argc = j;
}

}  // namespace

int main(int argc, char** argv) {
  int rondas = 11;
  double segundos = 0.1;
  bool formas = false;
  leeOpciones(argc, argv, rondas, segundos, formas);
  const double frecuencia = frecuenciaMedida();
  const double limite = ciclosConversionesPorPaso(frecuencia) / 4;
  registra(rondas, segundos, formas);
  benchmark::Initialize(&argc, argv);
  ReporteRondas reporte("CUPS");
  benchmark::RunSpecifiedBenchmarks(&reporte);
  imprimeTabla(reporte, frecuencia, limite);
  if (formas) imprimeFormas(reporte);
  benchmark::Shutdown();
  return 0;
}
