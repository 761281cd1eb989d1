// The designer model on the largest network the grid holds: 900 neurons, and two
// blocks of 255 neurons connected to each other (65025 connections).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "designer/model/ArchivoRedDis.h"
#include "tests/apoyo/CarpetaTemporal.h"
#include "core/GRILLA.h"
#include "designer/model/RNCLPBRD.h"
#include "designer/model/RedNeuDis.h"

using namespace vexdra;

namespace {

constexpr std::uint16_t kBloque = 255;

// 900 neurons, one per grid cell, row by row.
std::unique_ptr<RedNeuDis> redLlena() {
  auto red = std::make_unique<RedNeuDis>();
  for (int i = 0; i < kCeldasGrilla; ++i)
    red->add(Neurona(
        0, 0.5, static_cast<std::uint16_t>(i % 3), 0,
        {static_cast<std::int16_t>(i % kLadoGrilla), static_cast<std::int16_t>(i / kLadoGrilla)}));
  return red;
}

// Every neuron of 1..255 to every neuron of 256..510, as the editor connects blocks.
void conectaBloques(RedNeuDis& red) {
  std::vector<std::uint16_t> origen, destino;
  for (std::uint16_t i = 1; i <= kBloque; ++i) {
    origen.push_back(i);
    destino.push_back(static_cast<std::uint16_t>(kBloque + i));
  }
  if (red.conectaBloques(origen, destino) != AltaConexion::agregada) std::abort();
}

std::unique_ptr<RedNeuDis> redConBloques() {
  auto red = redLlena();
  conectaBloques(*red);
  return red;
}

// A file of the run's own scratch folder, removed when the program ends.
std::string rutaTemporal(const char* nombre) {
  static const prueba::CarpetaTemporal carpeta;
  return carpeta.ruta(nombre);
}

void BM_ConectarBloques255x255(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto red = redLlena();
    state.ResumeTiming();
    conectaBloques(*red);
    benchmark::DoNotOptimize(red->numConexiones());
    state.PauseTiming();
    red.reset();
    state.ResumeTiming();
  }
}

void BM_CompactarTrasBorrarAlternas(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto red = redConBloques();
    for (std::uint16_t id = 2; id <= kCeldasGrilla; id += 2) red->del(id);
    state.ResumeTiming();
    red->compactar();
    state.PauseTiming();
    red.reset();
    state.ResumeTiming();
  }
}

void BM_BorrarNeuronaCon900Conexiones(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    auto red = redLlena();
    // 450 leaving neuron 1 (one of them to itself) and 450 entering it.
    for (std::uint16_t h = 1; h <= 450; ++h) red->add(Conexion(1, h, 0.5, 0));
    for (std::uint16_t d = 451; d <= 900; ++d) red->add(Conexion(d, 1, 0.5, 0));
    state.ResumeTiming();
    red->del(1);
    state.PauseTiming();
    red.reset();
    state.ResumeTiming();
  }
}

void BM_CopiarAlPortapapeles(benchmark::State& state) {
  auto red = redConBloques();
  for (auto _ : state) {
    auto clip = std::make_unique<RNClipBoard>();
    red->copiar(*clip);
    benchmark::DoNotOptimize(clip->numConexiones());
    state.PauseTiming();
    clip.reset();
    state.ResumeTiming();
  }
}

void BM_PegarDelPortapapeles(benchmark::State& state) {
  RNClipBoard clip;
  redConBloques()->copiar(clip);
  clip.putInicial({0, 0});
  clip.putFinal({kLadoGrilla - 1, kLadoGrilla - 1});
  for (auto _ : state) {
    auto destino = std::make_unique<RedNeuDis>();
    if (clip.copiar(*destino, {0, 0}) != Pegado::hecho) state.SkipWithError("paste refused");
    state.PauseTiming();
    destino.reset();
    state.ResumeTiming();
  }
}

void BM_Guardar(benchmark::State& state) {
  auto red = redConBloques();
  const std::string ruta = rutaTemporal("rn_designer_bench_guardar.RED");
  for (auto _ : state)
    if (!guardaRedDis(*red, ruta.c_str())) state.SkipWithError("save failed");
  std::remove(ruta.c_str());
}

// The most connections a network file holds on the full grid: the two blocks and
// 510 more, from neuron 600 to each neuron of both blocks.
void BM_Guardar900Neuronas65535Conexiones(benchmark::State& state) {
  auto red = redConBloques();
  for (std::uint16_t h = 1; h <= 2 * kBloque; ++h) red->add(Conexion(600, h, -0.25, 0));
  if (red->numConexiones() != UINT16_MAX) state.SkipWithError("not 65535 connections");
  const std::string ruta = rutaTemporal("rn_designer_bench_guardar_65535.RED");
  for (auto _ : state)
    if (!guardaRedDis(*red, ruta.c_str())) state.SkipWithError("save failed");
  std::remove(ruta.c_str());
}

void BM_Cargar(benchmark::State& state) {
  const std::string ruta = rutaTemporal("rn_designer_bench_cargar.RED");
  if (!guardaRedDis(*redConBloques(), ruta.c_str())) state.SkipWithError("save failed");
  for (auto _ : state) {
    auto red = std::make_unique<RedNeuDis>();
    if (cargaRedDis(ruta.c_str(), *red) != CargaRed::cargada) state.SkipWithError("load failed");
    state.PauseTiming();
    red.reset();
    state.ResumeTiming();
  }
  std::remove(ruta.c_str());
}

}  // namespace

BENCHMARK(BM_ConectarBloques255x255)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CompactarTrasBorrarAlternas)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BorrarNeuronaCon900Conexiones)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CopiarAlPortapapeles)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PegarDelPortapapeles)->Unit(benchmark::kMillisecond);
// Saving waits for the disk (sync and rename): wall-clock time.
BENCHMARK(BM_Guardar)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Guardar900Neuronas65535Conexiones)->Unit(benchmark::kMillisecond)->UseRealTime();
BENCHMARK(BM_Cargar)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
