// Iterations per second of the whole "lormi entrenar" (reading the files, binding
// the plug-in, training, saving the network) against FANN's fann_train_on_data
// doing the same: reading its training file, training the same network from the
// same weights, saving it.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "tests/apoyo/CarpetaTemporal.h"
#include "lormi/EscrituraPatrones.h"
#include "lormi/Importacion.h"
#include "lormi/Lormi.h"
#include "lormi/RedEnCapas.h"
#include "bench/plugin/RedesEnCapas.h"
#include "bench/ReporteComparado.h"
#include "lormi/LectorCsv.h"
#include "core/VerificaRed.h"
#include "core/Vexdraco.h"

#if RN_CON_FANN
#include "bench/plugin/FannComoGradel.h"
#endif

namespace {

namespace fs = std::filesystem;

// One compared case: a layered network, its pattern file, FANN's training file.
struct Caso {
  // Used as the tail of the benchmark names, "lormi/" and "FANN/", and again to look up the
  // measured rates, so two cases must not share one.
  std::string nombre;
  // Neurons per layer, inputs first and outputs last; {4, 6, 3} has one hidden layer of 6.
  std::vector<std::uint16_t> capas;
  std::uint16_t patrones = 0;
  std::uint32_t iteraciones = 0;  // per benchmark run, a few tenths of a second of work
  std::string red, pat, data;     // the files, in the scratch folder
};

// The run's own scratch folder, removed when the program ends.
const fs::path& carpeta() {
  static const prueba::CarpetaTemporal c;
  return c.ruta();
}

// The network with the engine benchmark's reproducible weights.
RedEnMemoria redDeTopologia(const std::vector<std::uint16_t>& capas) {
  RedEnMemoria red;
  std::vector<std::uint16_t> primera;
  // Ids start at 1 and run on from layer to layer without a reset, while primera keeps the first
  // id of each layer: for {4, 6, 3} those are 1, 5 and 11. fannDeArchivo repeats this numbering,
  // so the two must change together.
  std::uint16_t id = 1;
  for (std::size_t c = 0; c < capas.size(); ++c) {
    primera.push_back(id);
    const std::uint16_t tipo = c == 0 ? NeuEntrada : c + 1 == capas.size() ? NeuSalida : NeuOculta;
    // The threshold takes the weight index just past the last real source (capas[c - 1]), so it
    // does not repeat the index of a connection. Layer 0 has no previous layer, hence its fixed
    // 0.0.
    for (std::uint16_t k = 0; k < capas[c]; ++k, ++id)
      red.add(Neurona(id, c == 0 ? 0.0 : pesoInicial(c, capas[c - 1], k), tipo, FunLogistica,
                      PosGrilla{}));
  }
  // Every neuron is joined to the whole layer before it, sources ascending within each
  // destination; {4, 6, 3} gives 24 + 18 = 42 connections.
  for (std::size_t c = 1; c < capas.size(); ++c)
    for (std::uint16_t d = 0; d < capas[c]; ++d)
      for (std::uint16_t f = 0; f < capas[c - 1]; ++f)
        red.add(Conexion(static_cast<std::uint16_t>(primera[c - 1] + f),
                         static_cast<std::uint16_t>(primera[c] + d), pesoInicial(c, f, d), 0));
  return red;
}

// Writes the pattern file and FANN's training file of the same rows.
void escribeDatos(const std::vector<std::vector<float>>& filas, std::size_t entradas, Caso& caso) {
  std::string pat;
  if (!lormi::textoPatrones(filas, pat).ok()) std::abort();
  // The unnamed stream is closed at the end of this statement, so the pattern file is complete
  // before anyone reads it; binary mode keeps its line ends unchanged.
  std::ofstream(caso.pat, std::ios::binary) << pat;
  std::ofstream data(caso.data);
  // FANN's header holds rows, inputs and outputs, such as "32 16 4" for 32 patterns of 16-32-4.
  // The output count comes from the first row, so filas must not be empty.
  data << filas.size() << ' ' << entradas << ' ' << filas.front().size() - entradas << '\n';
  char numero[32];
  for (const std::vector<float>& fila : filas)
    for (std::size_t k = 0; k < fila.size(); ++k) {
      // Nine significant digits are enough for a float to survive the trip through text, so FANN
      // trains on the same values.
      std::snprintf(numero, sizeof numero, "%.9g", double(fila[k]));
      // Inputs and outputs go on separate lines: with 2 inputs and 1 output, the breaks fall after
      // the second and third values.
      data << numero << (k + 1 == entradas || k + 1 == fila.size() ? '\n' : ' ');
    }
}

// A case named 'nombre' whose files lie in the scratch folder under 'base'.
Caso casoEnCarpeta(const std::string& nombre, const std::vector<std::uint16_t>& capas,
                   std::uint16_t patrones, const std::string& base) {
  Caso caso;
  caso.nombre = nombre;
  caso.capas = capas;
  caso.patrones = patrones;
  caso.red = (carpeta() / (base + ".RED")).string();
  caso.pat = (carpeta() / (base + ".PAT")).string();
  caso.data = (carpeta() / (base + ".data")).string();
  return caso;
}

Caso sintetico(const Topologia& t, std::uint16_t patrones) {
  Caso caso = casoEnCarpeta(t.nombre, t.capas, patrones, t.nombre);
  RedEnMemoria red = redDeTopologia(t.capas);
  guardaRed(red, caso.red.c_str(), kCuentaDisenador);
  const std::vector<float> valores = datosDeEntrenamiento(t, patrones);
  // One pattern is its inputs followed by its outputs. For 16-32-4 that is 20 values, so row j
  // takes positions 20j to 20j + 19 of the flat list.
  const std::size_t tam = t.capas.front() + t.capas.back();
  std::vector<std::vector<float>> filas;
  for (std::size_t j = 0; j < patrones; ++j)
    filas.emplace_back(valores.begin() + j * tam, valores.begin() + (j + 1) * tam);
  escribeDatos(filas, t.capas.front(), caso);
  return caso;
}

// The shipped iris data, scaled as the user's guide imports it, on a 4-6-3 network.
Caso iris() {
  Caso caso = casoEnCarpeta("iris 4-6-3", {4, 6, 3}, 150, "iris");
  const std::string texto = prueba::leeArchivo(RN_EXAMPLES_DIR "/iris.csv");
  lormi::TablaDatos tabla;
  lormi::PlanImportacion plan;
  lormi::Importados r;
  if (!lormi::leeCsv(texto, "iris.csv", {}, tabla).ok()) std::abort();
  // These four inputs must agree with the 4 given to escribeDatos and with the first layer of the
  // network built below.
  plan.entradas = {0, 1, 2, 3};
  plan.clase = 4;
  plan.escala = lormi::Rango{0.0, 1.0};
  if (!lormi::importa(tabla, "iris.csv", plan, r).ok()) std::abort();
  escribeDatos(r.entrenamiento, 4, caso);
  lormi::FormaRed forma{{4, 6, 3}, {FunLogistica, FunLogistica}, 0.5, 7};
  RedEnMemoria red;
  if (!lormi::construyeRedEnCapas(forma, red).ok()) std::abort();
  guardaRed(red, caso.red.c_str(), kCuentaDisenador);
  return caso;
}

// Built on the first call and kept, so registration, runs and the final table all see the same
// names, files and iteration counts. Preparing the files also stays outside the timed loops.
std::vector<Caso>& casos() {
  static std::vector<Caso> todos = [] {
    std::vector<Caso> c{iris()};
    for (const Topologia& t : std::vector<Topologia>{{"2-2-1", {2, 2, 1}},
                                                     {"16-32-4", {16, 32, 4}},
                                                     {"64-128-10", {64, 128, 10}},
                                                     {"200-200-10", {200, 200, 10}}})
      c.push_back(sintetico(t, 32));
    for (Caso& k : c) {
      double pesos = 0;
      // The + 1 counts each neuron's threshold as a weight: 4-6-3 has 5 * 6 + 7 * 3 = 51.
      for (std::size_t l = 1; l < k.capas.size(); ++l) pesos += double(k.capas[l - 1] + 1) * k.capas[l];
      // Work per iteration is weights times patterns, so larger networks get fewer iterations. The
      // iris case gets 3e8 / (51 * 150), cut to 39215; 2-2-1 would get over a million and is held
      // at 200000.
      k.iteraciones = static_cast<std::uint32_t>(std::clamp(3e8 / (pesos * k.patrones), 20.0, 200000.0));
    }
    return c;
  }();
  return todos;
}

// Runs the command in this process through its entry point, with the words that would follow the
// program's name. Each pass reads the untrained network again, because the result goes to a
// different file.
void entrenaLormi(benchmark::State& state, const Caso& caso) {
  const std::string salida = (carpeta() / "lormi-salida.RED").string();
  const std::vector<std::string> linea{"entrenar", caso.red, caso.pat, "-o", salida,
                                       "-a", RN_ALGORITMOS_DIR "/libGradel.so", "-n",
                                       std::to_string(caso.iteraciones), "-e", "0", "-q"};
  for (auto _ : state) {
    std::ostringstream salidas, errores;
    lormi::Consola consola{salidas, errores, false};
    if (lormi::principal(linea, consola) != 0) {
      // A range-for over the state does not stop on an error by itself, so the return is what ends
      // the run; it also leaves the rate unset.
      state.SkipWithError(errores.str().c_str());
      return;
    }
  }
  // The library multiplies this value by the passes made and divides by the time: 222 iterations
  // over 3 passes in 2 seconds give 333 it/s.
  state.counters["it/s"] = benchmark::Counter(caso.iteraciones, benchmark::Counter::kIsIterationInvariantRate);
}

#if RN_CON_FANN
// FANN's network with the weights the network file holds (6 significant digits).
struct fann* fannDeArchivo(const Caso& caso) {
  RedEnMemoria red;
  RedNeuDisco archivo(caso.red.c_str(), RedNeuDisco::entrada, 0);
  if (!copiaVerificada(archivo, red)) std::abort();
  struct fann* ann = fannComoGradel(caso.capas);
  // The file holds every neuron's incoming weights in source order, neuron by
  // neuron; FANN's neuron takes them in the same order, its bias (our threshold) last.
  std::map<std::pair<int, int>, double> pesos;
  // Keyed by destination, then source, so the lookup below does not depend on the order of the
  // connections in memory.
  for (const Conexion& c : red.Conexiones) pesos[{c.getHasta(), c.getDesde()}] = c.getPeso();
  // The input layer has no incoming weights, so the walk starts at the second layer. For 4-6-3, id
  // starts at 5 with sources from 1, then reaches 11 with sources from 5.
  int primeraFuente = 1, id = caso.capas[0] + 1;
  struct fann_layer* capa = ann->first_layer + 1;
  for (std::size_t c = 1; c < caso.capas.size(); ++c, ++capa) {
    for (std::uint16_t d = 0; d < caso.capas[c]; ++d, ++id) {
      struct fann_neuron& n = capa->first_neuron[d];
      // last_con is one past the neuron's final connection, and that final one is the bias, so the
      // loop stops before it. A connection absent from the network makes at() throw instead of
      // leaving a weight unset.
      for (unsigned k = n.first_con; k + 1 < n.last_con; ++k)
        ann->weights[k] = static_cast<fann_type>(pesos.at({id, primeraFuente + int(k - n.first_con)}));
      // Indexing by id - 1 relies on the neurons being stored in id order from 1 with no gaps.
      ann->weights[n.last_con - 1] = static_cast<fann_type>(red.Neuronas[id - 1].getUmbral());
    }
    primeraFuente += caso.capas[c - 1];
  }
  return ann;
}

// The network is rebuilt from its file inside the timed loop, both to start every pass from the
// untrained weights and to count the reading, as the lormi side does. The 0 turns off progress
// reports and 0.0f is the target error.
void entrenaFann(benchmark::State& state, const Caso& caso) {
  const std::string salida = (carpeta() / "fann-salida.net").string();
  for (auto _ : state) {
    struct fann* ann = fannDeArchivo(caso);
    struct fann_train_data* datos = fann_read_train_from_file(caso.data.c_str());
    fann_train_on_data(ann, datos, caso.iteraciones, 0, 0.0f);
    fann_save(ann, salida.c_str());
    fann_destroy_train(datos);
    fann_destroy(ann);
  }
  state.counters["it/s"] = benchmark::Counter(caso.iteraciones, benchmark::Counter::kIsIterationInvariantRate);
}
#endif

}  // namespace

int main(int argc, char** argv) {
  for (const Caso& caso : casos()) {
    benchmark::RegisterBenchmark(("lormi/" + caso.nombre).c_str(), entrenaLormi, caso)
        ->Unit(benchmark::kMillisecond);
#if RN_CON_FANN
    benchmark::RegisterBenchmark(("FANN/" + caso.nombre).c_str(), entrenaFann, caso)
        ->Unit(benchmark::kMillisecond);
#endif
  }
  benchmark::Initialize(&argc, argv);
  ReporteComparado reporte("it/s");
  benchmark::RunSpecifiedBenchmarks(&reporte);

  std::printf("\nTraining iterations per second, whole program (files read, trained, saved)\n");
  std::printf("%-12s %9s %10s %14s %14s %7s\n", "network", "patterns", "iterations", "lormi",
              "FANN", "ratio");
  for (const Caso& caso : casos()) {
    // find leaves the table untouched when a case was not run, which a lookup with [] would not.
    auto medida = reporte.Tasas.find("lormi/" + caso.nombre);
    if (medida == reporte.Tasas.end()) continue;  // left out by a filter
#if RN_CON_FANN
    // If only the FANN half was filtered out, the rate reads as zero and the ratio prints as 0.00
    // instead of dividing by zero. A ratio above 1 means lormi was faster.
    const double fann = reporte.Tasas["FANN/" + caso.nombre];
    std::printf("%-12s %9u %10u %14.1f %14.1f %7.2f\n", caso.nombre.c_str(), unsigned(caso.patrones),
                unsigned(caso.iteraciones), medida->second, fann, fann > 0 ? medida->second / fann : 0.0);
#else
    // The dashes use the same widths, 14 and 7, as the numbers they replace, so the columns still
    // line up with the header.
    std::printf("%-12s %9u %10u %14.1f %14s %7s\n", caso.nombre.c_str(), unsigned(caso.patrones),
                unsigned(caso.iteraciones), medida->second, "-", "-");
#endif
  }
#if !RN_CON_FANN
  std::printf("FANN (libfloatfann) was not found at build time: comparison skipped.\n");
#endif
  benchmark::Shutdown();
  return 0;
}
