// Work shared among child processes: each job runs in a process of its own, which
// gets its own copy of whatever library it loads (a training library holds one
// network at a time), and its answer comes back to the parent by job number.
#pragma once

#include <csignal>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace lormi {

// How the shared work ended.
enum class Reparto {
  Completo,     // every job answered
  Interrumpido, // the parent was interrupted, or a child was killed by an interrupt
  Fallido,      // a child could not be started, or ended without answering
};

// Runs trabajo(0) ... trabajo(n - 1), each in a child process, 'hilos' at a time
// at most; respuestas[i] is the text trabajo(i) returned. 'avance' is called in the
// parent after each job with the number done. Unless every job answers, the
// children still running are ended and waited for. 'carpeta' holds the answers on
// their way. A Ctrl+C on a terminal reaches the children too, which then end at
// once: that counts as the interrupt it is.
Reparto repartePorProcesos(std::size_t n, unsigned hilos, const std::string& carpeta,
                        const std::function<std::string(std::size_t)>& trabajo,
                        const std::function<void(std::size_t)>& avance,
                        const volatile std::sig_atomic_t& interrumpido,
                        std::vector<std::string>& respuestas);

// The cores this process may run on.
unsigned nucleosDeEsteProceso();

}  // namespace lormi
