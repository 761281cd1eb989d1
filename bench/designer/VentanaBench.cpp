// The designer's editing window at the grid's maximum (900 neurons, 65535
// connections), driven through its handlers and commands as the tests drive it,
// without widgets: repaints, clicks, drags, block commands and the clipboard picture.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <vector>

#include "designer/model/ComandosVexdra.h"
#include "tests/apoyo/InteraccionGuionada.h"
#include "tests/apoyo/PruebaQt.h"
#include "designer/ui/TRNMDIApp.h"
#include "designer/ui/TRNWindow.h"

namespace {

using vexdra::TRNMDIApp;
using vexdra::TRNWindow;

constexpr int kLado = 1000;  // the window's client, pixels each way

// Block A: columns 0-14, rows 0-16 (255 neurons); block B: columns 15-29, rows 0-16;
// C: rows 17-29 (390 neurons). IDs are given row by row.
bool enA(int x, int y) { return x < 15 && y < 17; }
bool enB(int x, int y) { return x >= 15 && y < 17; }

// What every benchmark drives: the frame, one window, the scripted interaction.
struct Banco {
  Banco() {
    plat::aseguraAplicacionPrueba();
    marco = std::make_unique<TRNMDIApp>(vexdra::kTituloVexdra);
    marco->ponTamanoCliente(kLado + 40, kLado + 40);
    guion.respondeDialogo(plat::RespuestaDialogo());
    marco->SetupWindow();
    marco->ejecutaComando(vexdra::CM_NUEVO);
    w = static_cast<TRNWindow*>(marco->hijaActiva());
    w->ponOrigenPantalla({0, 0});
    w->ponTamanoCliente(kLado, kLado);
  }
  // Every cell filled (row by row, types by column), except those 'omite' names.
  template <class F>
  void neuronas(F omite) {
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x)
        if (!omite(x, y))
          w->editor().agregaNeurona({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)},
                           static_cast<std::uint16_t>(x < 15 ? 0 : (y < 17 ? 1 : 2)));
  }
  std::vector<std::uint16_t> ids(bool (*en)(int, int)) {
    std::vector<std::uint16_t> r;
    for (int y = 0; y < 30; ++y)
      for (int x = 0; x < 30; ++x)
        if (en(x, y)) r.push_back(w->editor().idEn({static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}));
    return r;
  }
  // A to B (65025, weights of both signs, some fixed), then 'mas' from C's first neurons to A.
  void conexiones(bool bloques, int mas) {
    const auto a = ids(enA), b = ids(enB);
    if (bloques)
      for (std::uint16_t o : a)
        for (std::uint16_t d : b) w->editor().RedNeuronal->add(Conexion(o, d, (o + d) % 2 ? -0.5 : 0.5, (o * d) % 7 == 0));
    const auto c = ids([](int, int y) { return y >= 17; });
    for (int k = 0; k < mas; ++k) w->editor().RedNeuronal->add(Conexion(c[k / 255], a[k % 255], 0.25, 0));
  }
  // The full network: 900 neurons, 65535 connections.
  void maximo() {
    neuronas([](int, int) { return false; });
    conexiones(true, 510);
    if (w->editor().RedNeuronal->numConexiones() != 65535) std::abort();
  }
  void repinta() {
    w->Invalidate();
    w->UpdateWindow();
  }
  plat::Punto centro(int x, int y) const {
    const auto& s = w->scroller();
    return {(x - s.XPos) * s.XUnit + s.XUnit / 2, (y - s.YPos) * s.YUnit + s.YUnit / 2};
  }
  void pulsa(int x, int y) {
    guion.ponCursor(w->ClientToScreen(centro(x, y)));
    w->WMLButtonDown({});
  }
  void mueve(int x, int y) {
    guion.ponCursor(w->ClientToScreen(centro(x, y)));
    w->WMNCHitTest(plat::GetCursorPos(), plat::ZonaPuntero::Cliente);
  }
  void suelta() {
    w->WMLButtonUp({});
    w->UpdateWindow();
  }
  void selecciona(int x0, int y0, int x1, int y1) {
    w->ejecutaComando(vexdra::CM_SEL_BLOQUE);
    pulsa(x0, y0);
    mueve(x1, y1);
    suelta();
  }

  // Declared before 'marco' so that it is destroyed after it: the windows can still reach the
  // scripted interaction while they close.
  plat::InteraccionGuionada guion;
  std::unique_ptr<TRNMDIApp> marco;
  // Borrowed from the frame; it dangles once 'marco' is reset.
  TRNWindow* w = nullptr;
};

void BM_RepintadoCompleto(benchmark::State& state) {
  Banco b;
  b.maximo();
  while (b.w->editor().Escala < state.range(0)) b.w->WMSysCommand(vexdra::CM_ZOOM_OUT);
  while (b.w->editor().Escala > state.range(0)) b.w->WMSysCommand(vexdra::CM_ZOOM_IN);
  for (auto _ : state) b.repinta();
}

void BM_AgregarNeurona(benchmark::State& state) {
  Banco b;
  b.neuronas([](int x, int y) { return x == 29 && y == 29; });
  b.conexiones(true, 510);
  b.w->ejecutaComando(vexdra::CM_ADD_SALIDA);
  b.repinta();
  for (auto _ : state) {
    b.pulsa(29, 29);
    b.suelta();
    state.PauseTiming();
    b.w->editor().borraNeurona({29, 29});
    state.ResumeTiming();
  }
}

// The same click when the last step left the connections alone (a neuron added, as a
// user places one neuron after another): the undo history shares their copy.
void BM_AgregarNeuronaTrasOtra(benchmark::State& state) {
  Banco b;
  b.neuronas([](int x, int y) { return x == 29 && (y == 29 || y == 28); });
  b.conexiones(true, 510);
  b.w->ejecutaComando(vexdra::CM_ADD_SALIDA);
  b.repinta();
  b.pulsa(29, 28);
  b.suelta();
  for (auto _ : state) {
    b.pulsa(29, 29);
    b.suelta();
    state.PauseTiming();
    b.w->ejecutaComando(vexdra::CM_DESHACER);
    b.repinta();
    state.ResumeTiming();
  }
}

// "Deshacer" and "Rehacer" of a neuron added to the grid's maximum: the whole network
// (899 neurons, 65535 connections) rebuilt twice, and repainted.
void BM_DeshacerYRehacer(benchmark::State& state) {
  Banco b;
  b.neuronas([](int x, int y) { return x == 29 && y == 29; });
  b.conexiones(true, 510);
  b.w->ejecutaComando(vexdra::CM_ADD_SALIDA);
  b.pulsa(29, 29);
  b.suelta();
  for (auto _ : state) {
    b.w->ejecutaComando(vexdra::CM_DESHACER);
    b.repinta();
    b.w->ejecutaComando(vexdra::CM_REHACER);
    b.repinta();
  }
}

void BM_AgregarConexion(benchmark::State& state) {
  Banco b;
  b.maximo();
  const std::uint16_t o = b.w->editor().idEn({0, 0}), d = b.w->editor().idEn({29, 16});
  b.w->editor().RedNeuronal->del(o, d);
  b.w->ejecutaComando(vexdra::CM_ADD_SINAPSIS);
  b.repinta();
  for (auto _ : state) {
    b.pulsa(0, 0);
    b.mueve(29, 16);
    b.suelta();
    state.PauseTiming();
    if (b.w->editor().RedNeuronal->numConexiones() != 65535) state.SkipWithError("not added");
    b.w->editor().RedNeuronal->del(o, d);
    state.ResumeTiming();
  }
}

void BM_BorrarNeuronaCon900Conexiones(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Banco b;
    b.neuronas([](int, int) { return false; });
    // Neuron 900 (cell 29, 29): 450 leaving (one to itself), 450 entering; A to B fills the rest.
    for (std::uint16_t h = 451; h <= 900; ++h) b.w->editor().RedNeuronal->add(Conexion(900, h, 0.5, 0));
    for (std::uint16_t s = 1; s <= 450; ++s) b.w->editor().RedNeuronal->add(Conexion(s, 900, -0.5, 0));
    const auto a = b.ids(enA), bb = b.ids(enB);
    for (std::uint16_t x : a)
      for (std::uint16_t y : bb)
        if (b.w->editor().RedNeuronal->numConexiones() < 65535) b.w->editor().RedNeuronal->add(Conexion(x, y, 0.5, 0));
    b.w->ejecutaComando(vexdra::CM_DEL_NEURONA);
    b.repinta();
    state.ResumeTiming();
    b.pulsa(29, 29);
    b.suelta();
    state.PauseTiming();
    if (b.w->editor().RedNeuronal->numConexiones() != 65535 - 900) state.SkipWithError("not deleted");
    b.marco.reset();
    state.ResumeTiming();
  }
}

void BM_SeleccionarBloque255(benchmark::State& state) {
  Banco b;
  b.maximo();
  b.repinta();
  for (auto _ : state) b.selecciona(0, 0, 14, 16);
}

void BM_CopiarBloques255x255(benchmark::State& state) {
  Banco b;
  b.maximo();
  b.selecciona(0, 0, 29, 16);  // A and B with the 65025 connections between them
  for (auto _ : state) {
    b.w->ejecutaComando(vexdra::CM_COPIAR);
    // The 510 connections from C start outside the selection, so they must not be in the copy.
    if (b.marco->compartido().RedClipBoard->numConexiones() != 65025) state.SkipWithError("copy");
  }
}

void BM_PegarBloques255x255(benchmark::State& state) {
  Banco origen;
  origen.maximo();
  origen.selecciona(0, 0, 29, 16);
  origen.w->ejecutaComando(vexdra::CM_COPIAR);
  for (auto _ : state) {
    state.PauseTiming();
    Banco b;
    b.marco->compartido().RedClipBoard = std::move(origen.marco->compartido().RedClipBoard);
    b.marco->compartido().hayClipBoard = 1;
    b.neuronas([](int, int y) { return y < 17; });  // C only, 390 neurons
    const auto c = b.ids([](int, int y) { return y >= 17; });
    for (int k = 0; k < 510; ++k) b.w->editor().RedNeuronal->add(Conexion(c[k / 30], c[k % 30 + 30], 0.25, 0));
    b.w->ejecutaComando(vexdra::CM_PEGAR);
    b.repinta();
    state.ResumeTiming();
    b.pulsa(0, 0);
    b.suelta();
    state.PauseTiming();
    if (b.w->editor().RedNeuronal->numConexiones() != 65535) state.SkipWithError("not pasted");
    origen.marco->compartido().RedClipBoard = std::move(b.marco->compartido().RedClipBoard);
    b.marco.reset();
    state.ResumeTiming();
  }
}

void BM_ConectarBloques255x255(benchmark::State& state) {
  for (auto _ : state) {
    state.PauseTiming();
    Banco b;
    b.neuronas([](int, int) { return false; });
    b.conexiones(false, 510);
    b.selecciona(0, 0, 14, 16);
    b.w->ejecutaComando(vexdra::CM_BLOQUE_ORIGEN);
    b.pulsa(15, 0);
    b.mueve(29, 16);
    b.suelta();
    state.ResumeTiming();
    b.w->ejecutaComando(vexdra::CM_BLOQUE_DESTINO);
    b.w->UpdateWindow();
    state.PauseTiming();
    if (b.w->editor().RedNeuronal->numConexiones() != 65535) state.SkipWithError("not connected");
    b.marco.reset();
    state.ResumeTiming();
  }
}

void BM_MoverBloque(benchmark::State& state) {
  Banco b;
  // 885 neurons: row 29 of columns 0-14 free, so the left half of the grid (435
  // neurons) moves one row down and back.
  b.neuronas([](int x, int y) { return x < 15 && y == 29; });
  b.conexiones(true, 510);
  b.selecciona(0, 0, 14, 28);
  b.w->ejecutaComando(vexdra::CM_MOVER);
  int fila = 0;
  for (auto _ : state) {
    fila = 1 - fila;
    b.pulsa(0, fila);
    b.suelta();
    if (b.w->editor().RSelWinTL.Y != fila) state.SkipWithError("not moved");
  }
}

void BM_ImagenAlPortapapeles(benchmark::State& state) {
  Banco b;
  b.maximo();
  for (auto _ : state) {
    b.w->ejecutaComando(vexdra::CM_COPIAR_PORTAPAPELES);
    state.PauseTiming();
    b.guion.portapapeles.clear();
    state.ResumeTiming();
  }
}

}  // namespace

BENCHMARK(BM_RepintadoCompleto)->DenseRange(1, 5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgregarNeurona)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgregarNeuronaTrasOtra)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_DeshacerYRehacer)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AgregarConexion)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BorrarNeuronaCon900Conexiones)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_SeleccionarBloque255)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_CopiarBloques255x255)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PegarBloques255x255)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_ConectarBloques255x255)->Unit(benchmark::kMillisecond)->Iterations(5);
BENCHMARK(BM_MoverBloque)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ImagenAlPortapapeles)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
