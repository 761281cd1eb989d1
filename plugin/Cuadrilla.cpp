#include "Cuadrilla.h"

namespace gradel {

namespace {

// About a hundred microseconds of spinning before a worker sleeps: far longer than
// the gap between two layers of one iteration, far shorter than a timer tick.
constexpr int kVueltasAntesDeDormir = 2000;

inline void pausa() { __builtin_ia32_pause(); }

}  // namespace

Cuadrilla::Cuadrilla(unsigned hilos) {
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
  Termina = true;
  Generacion.fetch_add(1, std::memory_order_seq_cst);
  Generacion.notify_all();
  for (std::thread& t : Trabajadores) t.join();
  Trabajadores.clear();
}

void Cuadrilla::reparte(Tarea tarea, void* contexto, unsigned partes) {
  TareaActual = tarea;
  Contexto = contexto;
  Partes = partes;
  // Every worker answers every task, even one without a part for it, so that none can
  // still be reading this task when the next one is written.
  Pendientes.store(static_cast<std::uint32_t>(Trabajadores.size()), std::memory_order_relaxed);
  Generacion.fetch_add(1, std::memory_order_seq_cst);
  if (Durmientes.load(std::memory_order_seq_cst) != 0) Generacion.notify_all();
  tarea(contexto, 0, partes);
  for (long vueltas = 0; Pendientes.load(std::memory_order_acquire) != 0; ++vueltas) {
    // A worker the system took off its core: let it have this one.
    if (vueltas > 100000) std::this_thread::yield();
    pausa();
  }
}

void Cuadrilla::trabaja(unsigned indice) {
  std::uint32_t vista = 0;
  for (;;) {
    vista = esperaTarea(vista);
    if (Termina) return;
    if (indice < Partes) TareaActual(Contexto, indice, Partes);
    Pendientes.fetch_sub(1, std::memory_order_release);
  }
}

std::uint32_t Cuadrilla::esperaTarea(std::uint32_t vista) {
  for (int i = 0; i < kVueltasAntesDeDormir; ++i) {
    const std::uint32_t g = Generacion.load(std::memory_order_acquire);
    if (g != vista) return g;
    pausa();
  }
  // Counted before the last look, so that reparte, which bumps the generation before
  // it reads the count, either is seen here or sees this sleeper.
  Durmientes.fetch_add(1, std::memory_order_seq_cst);
  std::uint32_t g;
  while ((g = Generacion.load(std::memory_order_seq_cst)) == vista)
    Generacion.wait(vista, std::memory_order_seq_cst);
  Durmientes.fetch_sub(1, std::memory_order_seq_cst);
  return g;
}

}  // namespace gradel
