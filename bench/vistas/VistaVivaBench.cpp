// What the trainer's live view costs on a 64-128-10 network: one training iteration
// beside one redraw of each view from a copy of the weights, as a share of the
// 250 ms between the view's redraws (the trainer ticks every 50 ms).
#include <benchmark/benchmark.h>

#include <QGuiApplication>

#include <chrono>

#include "bench/plugin/RedesEnCapas.h"
#include "simulator/vistas/ui/Lamina.h"
#include "simulator/vistas/model/RedParaVistas.h"

namespace {

const Topologia kTopologia{"64-128-10", {64, 128, 10}};
constexpr std::uint16_t kPatrones = 32;
constexpr double kEntreDibujos = 0.250;  // seconds between two redraws of the view

gradel::RedNeuEntBP& red() {
  static gradel::RedNeuEntBP r;
  static bool hecha = false;
  if (!hecha) construyeRed(r, kTopologia), hecha = true;
  return r;
}

template <class Paso>
void mide(benchmark::State& state, Paso paso) {
  const auto inicio = std::chrono::steady_clock::now();
  for (auto _ : state) paso();
  const std::chrono::duration<double> total = std::chrono::steady_clock::now() - inicio;
  const double cada = total.count() / static_cast<double>(state.iterations());
  state.counters["ms"] = cada * 1e3;
  state.counters["%_entre_dibujos"] = 100.0 * cada / kEntreDibujos;
}

void BM_IteracionEntrenamiento(benchmark::State& state) {
  const std::vector<float> filas = datosDeEntrenamiento(kTopologia, kPatrones);
  const std::uint16_t tam = static_cast<std::uint16_t>(kTopologia.capas.front() + kTopologia.capas.back());
  float rms = 0, max = 0;
  mide(state, [&] { red().iteracion(filas.data(), kPatrones, tam, rms, max); });
}

void BM_VistaVivaPesos(benchmark::State& state) {
  mide(state, [] {
    const RedEnMemoria copia = vistas::registrosDe(red());
    const QImage imagen = vistas::imagenDe(vistas::laminaDe(vistas::diagramaDe(copia)));
    benchmark::DoNotOptimize(imagen.constBits());
  });
}

void BM_VistaVivaRespuesta(benchmark::State& state) {
  std::vector<std::vector<float>> patrones;
  const std::vector<float> filas = datosDeEntrenamiento(kTopologia, kPatrones);
  const std::size_t tam = kTopologia.capas.front() + kTopologia.capas.back();
  for (std::size_t j = 0; j < kPatrones; ++j)
    patrones.emplace_back(filas.begin() + j * tam, filas.begin() + (j + 1) * tam);
  mide(state, [&] {
    vistas::RedEvaluada evaluada(vistas::registrosDe(red()));
    vistas::PedidoRespuesta pedido = vistas::pedidoPorDefecto(64, 0, 1, patrones);
    pedido.puntos = vistas::kPuntosMapaVivo;
    const vistas::MapaRespuesta mapa = vistas::calculaMapa(evaluada.evaluable(), pedido, patrones);
    const QImage imagen = vistas::imagenDe(vistas::laminaDe(mapa));
    benchmark::DoNotOptimize(imagen.constBits());
  });
}

}  // namespace

BENCHMARK(BM_IteracionEntrenamiento)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VistaVivaPesos)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_VistaVivaRespuesta)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) {
  // The pictures' text needs fonts, hence an application, which shows nothing.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication aplicacion(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
