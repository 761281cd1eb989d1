// Propagation cost of the simulation networks: one feed-forward pass, one
// synchronous step, and a whole pattern set into .SAL text.
#include <benchmark/benchmark.h>

#include <vector>

#include "simulator/Kelto.h"
#include "simulator/model/SalidaPatrones.h"

namespace {

// A layered network fully connected between consecutive layers, filled and ordered.
template <class Red>
void construyeCapas(Red& red, const std::vector<std::uint16_t>& capas) {
  std::uint32_t neuronas = 0, conexiones = 0;
  for (std::size_t k = 0; k < capas.size(); ++k) {
    neuronas += capas[k];
    // Widening before the product keeps it in unsigned 32-bit arithmetic; layers of 100, 100 and
    // 100 give 10000 + 10000 = 20000 connections.
    if (k > 0) conexiones += std::uint32_t(capas[k - 1]) * capas[k];
  }
  // Both totals must fit in 16 bits, since the casts drop any higher bits; the largest network
  // built here has 300 neurons and 20000 connections.
  red.putMaxNeuronas(static_cast<std::uint16_t>(neuronas));
  red.putMaxConexiones(static_cast<std::uint16_t>(conexiones));
  // Ids run from 1 without gaps, layer after layer, and the connection loops below rely on it.
  std::uint16_t id = 1;
  for (std::size_t k = 0; k < capas.size(); ++k) {
    std::uint16_t tipo = k == 0 ? NeuEntrada : k + 1 == capas.size() ? NeuSalida : NeuOculta;
    for (std::uint16_t n = 0; n < capas[k]; ++n, ++id)
      red.add(Neurona(id, 0.01 * n, tipo, FunLogistica, PosGrilla{}));
  }
  std::uint16_t inicio = 1;
  for (std::size_t k = 1; k < capas.size(); ++k) {
    // For layers 8, 16, 8 the first ids are 1, 9 and 25.
    std::uint16_t siguiente = static_cast<std::uint16_t>(inicio + capas[k - 1]);
    for (std::uint16_t a = 0; a < capas[k - 1]; ++a)
      for (std::uint16_t b = 0; b < capas[k]; ++b)
        red.add(Conexion(static_cast<std::uint16_t>(inicio + a),
                         static_cast<std::uint16_t>(siguiente + b), 0.001 * (a - b), 0));
    inicio = siguiente;
  }
  red.ordena();
}

void PasadaFeedForward(benchmark::State& estado) {
  RedNeuSimBP red;
  const auto ancho = static_cast<std::uint16_t>(estado.range(0));
  construyeCapas(red, {ancho, ancho, ancho});
  std::vector<float> entradas(ancho, 0.5f);
  for (auto _ : estado) {
    red.propaga(entradas.data());
    // Ids start at 1, so the neuron count is also the id of the last output neuron; using its
    // value keeps the pass from being optimised away.
    benchmark::DoNotOptimize(red.consultaSalida(red.numNeuronas()));
  }
  // Counts connections as items, so the reported rate is connections per second.
  estado.SetItemsProcessed(estado.iterations() * red.numConexiones());
}
BENCHMARK(PasadaFeedForward)->Arg(10)->Arg(100);

void PasoSincrono(benchmark::State& estado) {
  RedNeuSim red;
  const auto ancho = static_cast<std::uint16_t>(estado.range(0));
  construyeCapas(red, {ancho, ancho, ancho});
  for (auto _ : estado) {
    red.propaga();
    benchmark::DoNotOptimize(red.consultaSalida(red.numNeuronas()));
  }
  estado.SetItemsProcessed(estado.iterations() * red.numConexiones());
}
BENCHMARK(PasoSincrono)->Arg(10)->Arg(100);

void PatronesASalida(benchmark::State& estado) {
  RedNeuSimBP red;
  construyeCapas(red, {8, 16, 8});
  std::string texto;
  // Each pattern has 16 values, with a 1 wherever p + k is a multiple of 3: pattern 0 starts 1 0 0
  // 1.
  for (int p = 0; p < 1000; ++p) {
    texto += "(";
    for (int k = 0; k < 16; ++k) texto += (p + k) % 3 ? " 0" : " 1";
    texto += ")\r\n";
  }
  Patrones pat;
  pat.readFromTexto(texto);
  for (auto _ : estado) benchmark::DoNotOptimize(kelto::propagaPatrones(red, pat));
  // Items are patterns here; parsing the text stays outside the timed loop.
  estado.SetItemsProcessed(estado.iterations() * pat.getNumPatrones());
}
BENCHMARK(PatronesASalida);

}  // namespace

BENCHMARK_MAIN();
