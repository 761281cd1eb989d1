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

  // The task handed out, in one cache line with the generation that announces it, so
  // that a worker fetches both at once. The fields are written only while no worker
  // reads them: after every worker answered the generation before.
  struct alignas(64) Anuncio {
    std::atomic<std::uint32_t> generacion{0};
    Tarea tarea = nullptr;
    void* contexto = nullptr;
    unsigned partes = 0;
    bool termina = false;
  };
  // A worker's answer: the last generation it finished, in a line of its own.
  struct alignas(64) Respuesta {
    std::atomic<std::uint32_t> generacion{0};
  };

  Anuncio Actual;
  std::vector<Respuesta> Respuestas;
  std::vector<std::thread> Trabajadores;
  alignas(64) std::atomic<std::uint32_t> Durmientes{0};
};

}  // namespace gradel
