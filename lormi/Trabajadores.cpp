/*
 * Forks one child per job, keeps at most 'hilos' alive, and collects each answer through a file in
 * 'carpeta' named after the job number. The parent's loop starts children, waits for one to end,
 * reads its answer and goes round again. The map of living children ties each pid to its job and
 * is what terminaTodos ends when the work stops early.
 */
#include "lormi/Trabajadores.h"

#include <sched.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <iterator>
#include <map>
#include <thread>

namespace lormi {

namespace {

std::string archivoDe(const std::string& carpeta, std::size_t i) {
  return carpeta + "/respuesta-" + std::to_string(i);
}

// In the child: the job, its answer written whole before the child says it is done.
[[noreturn]] void enElHijo(std::size_t i, const std::string& carpeta,
                           const std::function<std::string(std::size_t)>& trabajo) {
  // The parent decides when the work ends: a child ends at once when told.
  for (int senal : {SIGINT, SIGTERM, SIGHUP}) std::signal(senal, SIG_DFL);
  const std::string respuesta = trabajo(i);
  const std::string destino = archivoDe(carpeta, i);
  {
    // The answer is written under a temporary name and renamed once flushed, so the final name
    // never shows half an answer. _exit leaves without running the exit handlers or flushing the
    // streams inherited from the parent.
    std::ofstream f(destino + ".tmp", std::ios::binary);
    f << respuesta;
    if (!f.flush()) ::_exit(2);
  }
  ::_exit(std::rename((destino + ".tmp").c_str(), destino.c_str()) == 0 ? 0 : 2);
}

void terminaTodos(std::map<pid_t, std::size_t>& vivos) {
  // All are signalled before the first wait, so they end side by side; the waits then leave no
  // zombies.
  for (const auto& [pid, i] : vivos) ::kill(pid, SIGTERM);
  for (const auto& [pid, i] : vivos) ::waitpid(pid, nullptr, 0);
  vivos.clear();
}

}  // namespace

unsigned nucleosDeEsteProceso() {
  cpu_set_t conjunto;
  if (sched_getaffinity(0, sizeof conjunto, &conjunto) == 0) return std::max(1, CPU_COUNT(&conjunto));
  // hardware_concurrency may return 0 when the count is unknown, hence the minimum of 1.
  return std::max(1u, std::thread::hardware_concurrency());
}

Reparto repartePorProcesos(std::size_t n, unsigned hilos, const std::string& carpeta,
                        const std::function<std::string(std::size_t)>& trabajo,
                        const std::function<void(std::size_t)>& avance,
                        const volatile std::sig_atomic_t& interrumpido,
                        std::vector<std::string>& respuestas) {
  // Sized in advance because children finish in any order and each answer goes to its own index.
  respuestas.assign(n, {});
  std::map<pid_t, std::size_t> vivos;
  std::size_t siguiente = 0, hechos = 0;
  // What the parent buffered must not be written again by every child.
  std::cout.flush();
  std::cerr.flush();
  while (hechos < n) {
    while (!interrumpido && siguiente < n && vivos.size() < std::max(1u, hilos)) {
      const pid_t pid = ::fork();
      // A failed fork is not fatal while other children run: the loop waits for one and tries
      // again. With none alive, the check below returns Fallido.
      if (pid < 0) break;
      if (pid == 0) enElHijo(siguiente, carpeta, trabajo);
      vivos[pid] = siguiente++;
    }
    if (interrumpido || vivos.empty()) {
      terminaTodos(vivos);
      return interrumpido ? Reparto::Interrumpido : Reparto::Fallido;
    }
    int estado = 0;
    const pid_t pid = ::waitpid(-1, &estado, 0);
    if (pid < 0) {
      // A signal woke the wait; going round again lets the loop look at interrumpido.
      if (errno == EINTR) continue;
      terminaTodos(vivos);
      return Reparto::Fallido;
    }
    auto it = vivos.find(pid);
    // waitpid(-1) also reports children of this process that were started elsewhere; those are not
    // jobs.
    if (it == vivos.end()) continue;
    const std::size_t i = it->second;
    // Already reaped, so it must leave the map before terminaTodos could signal or wait for its
    // pid again.
    vivos.erase(it);
    std::ifstream f(archivoDe(carpeta, i), std::ios::binary);
    if (!WIFEXITED(estado) || WEXITSTATUS(estado) != 0 || !f) {
      terminaTodos(vivos);
      const bool porInterrupcion =
          WIFSIGNALED(estado) && (WTERMSIG(estado) == SIGINT || WTERMSIG(estado) == SIGTERM ||
                                  WTERMSIG(estado) == SIGHUP);
      return interrumpido || porInterrupcion ? Reparto::Interrumpido : Reparto::Fallido;
    }
    respuestas[i].assign(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
    avance(++hechos);
  }
  return Reparto::Completo;
}

}  // namespace lormi
