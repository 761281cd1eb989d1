// Persistent worker threads that each run their part of one task at a time while the
// calling thread runs part 0. The tasks of a training iteration follow each other
// within microseconds, so a worker waits for the next one by spinning for a while
// before it sleeps; between iterations it sleeps.
#pragma once

#include <atomic>
#include <cstdint>
#include <thread>
#include <vector>

namespace gradel {

class Cuadrilla {
 public:
  // A task part: the context, the part's number and how many parts there are.
  using Tarea = void (*)(void* contexto, unsigned parte, unsigned partes);

  // hilos - 1 workers beside the calling thread; throws std::system_error when the
  // system refuses a thread (those started are stopped again).
  explicit Cuadrilla(unsigned hilos);
  // Stops and joins every worker.
  ~Cuadrilla();
  Cuadrilla(const Cuadrilla&) = delete;
  Cuadrilla& operator=(const Cuadrilla&) = delete;

  // The threads that run a task's parts, the calling one included.
  unsigned hilos() const { return static_cast<unsigned>(Trabajadores.size()) + 1; }
  // Runs tarea(contexto, p, partes) for every p below partes (at most hilos()), part 0
  // on this thread, and returns once every part is done; what the parts wrote is then
  // visible here, and what was written here before is visible to them.
  void reparte(Tarea tarea, void* contexto, unsigned partes);
  // The same with a callable taking the part's number and the count.
  template <class Parte>
  void reparte(Parte& parte, unsigned partes) {
    reparte([](void* c, unsigned p, unsigned n) { (*static_cast<Parte*>(c))(p, n); }, &parte,
            partes);
  }

 private:
  void trabaja(unsigned indice);
  std::uint32_t esperaTarea(std::uint32_t vista);
  void detiene();

  std::vector<std::thread> Trabajadores;
  // What the current task is; written only while no worker reads it.
  Tarea TareaActual = nullptr;
  void* Contexto = nullptr;
  unsigned Partes = 0;
  bool Termina = false;
  // Bumped to hand out a task; workers count down as they finish theirs.
  alignas(64) std::atomic<std::uint32_t> Generacion{0};
  alignas(64) std::atomic<std::uint32_t> Pendientes{0};
  std::atomic<std::uint32_t> Durmientes{0};
};

}  // namespace gradel
