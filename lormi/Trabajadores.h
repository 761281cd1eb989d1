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

// Runs trabajo(0) ... trabajo(n - 1), each in a child process, 'hilos' at a time
// at most; respuestas[i] is the text trabajo(i) returned. 'avance' is called in the
// parent after each job with the number done. When 'interrumpido' is set, or a
// child dies without answering, the children still running are ended and waited
// for, and the answer is false. 'carpeta' holds the answers on their way.
bool repartePorProcesos(std::size_t n, unsigned hilos, const std::string& carpeta,
                        const std::function<std::string(std::size_t)>& trabajo,
                        const std::function<void(std::size_t)>& avance,
                        const volatile std::sig_atomic_t& interrumpido,
                        std::vector<std::string>& respuestas);

// The cores this process may run on.
unsigned nucleosDeEsteProceso();

}  // namespace lormi
