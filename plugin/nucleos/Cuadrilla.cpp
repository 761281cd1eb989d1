#include "plugin/nucleos/Cuadrilla.h"

namespace gradel {

namespace {

// About fifty microseconds of spinning before a worker sleeps: far longer than the
// gap between two tasks of one iteration, far shorter than a timer tick.
constexpr int kVueltasAntesDeDormir = 2000;

inline void pausa() { __builtin_ia32_pause(); }

}  // namespace

Cuadrilla::Cuadrilla(unsigned hilos) : Respuestas(hilos > 1 ? hilos - 1 : 0) {
  try {
    for (unsigned i = 1; i < hilos; ++i) Trabajadores.emplace_back([this, i] { trabaja(i); });
  } catch (...) {
    detiene();
    throw;
  }
}

Cuadrilla::~Cuadrilla() { detiene(); }

void Cuadrilla::detiene() {
  if (Trabajadores.empty()) return;
  Actual.termina = true;
  Actual.generacion.fetch_add(1, std::memory_order_seq_cst);
  Actual.generacion.notify_all();
  for (std::thread& t : Trabajadores) t.join();
  Trabajadores.clear();
}

void Cuadrilla::reparte(Tarea tarea, void* contexto, unsigned partes) {
  Actual.tarea = tarea;
  Actual.contexto = contexto;
  Actual.partes = partes;
  const std::uint32_t g = Actual.generacion.fetch_add(1, std::memory_order_seq_cst) + 1;
  if (Durmientes.load(std::memory_order_seq_cst) != 0) Actual.generacion.notify_all();
  tarea(contexto, 0, partes);
  // Every worker answers every task, even one without a part for it, so that none can
  // still be reading this task when the next one is written. Each look reads every
  // answer at once: read one after another, the answers of workers that finished
  // together would cost one trip between cores each.
  for (long vueltas = 0;; ++vueltas) {
    bool todas = true;
    for (Respuesta& r : Respuestas) todas &= r.generacion.load(std::memory_order_acquire) == g;
    if (todas) return;
    // A worker the system took off its core: let it have this one.
    if (vueltas > 20000) std::this_thread::yield();
    pausa();
  }
}

void Cuadrilla::trabaja(unsigned indice) {
  std::uint32_t vista = 0;
  for (;;) {
    vista = esperaTarea(vista);
    if (Actual.termina) return;
    if (indice < Actual.partes) Actual.tarea(Actual.contexto, indice, Actual.partes);
    Respuestas[indice - 1].generacion.store(vista, std::memory_order_release);
  }
}

std::uint32_t Cuadrilla::esperaTarea(std::uint32_t vista) {
  for (int i = 0; i < kVueltasAntesDeDormir; ++i) {
    const std::uint32_t g = Actual.generacion.load(std::memory_order_acquire);
    if (g != vista) return g;
    pausa();
  }
  // Counted before the last look, so that reparte, which bumps the generation before
  // it reads the count, either is seen here or sees this sleeper.
  Durmientes.fetch_add(1, std::memory_order_seq_cst);
  std::uint32_t g;
  while ((g = Actual.generacion.load(std::memory_order_seq_cst)) == vista)
    Actual.generacion.wait(vista, std::memory_order_seq_cst);
  Durmientes.fetch_sub(1, std::memory_order_seq_cst);
  return g;
}

}  // namespace gradel
