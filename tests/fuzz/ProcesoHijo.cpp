#include "tests/fuzz/ProcesoHijo.h"

#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

int enProcesoHijo(const std::function<int()>& cuerpo) {
  pid_t pid = ::fork();
  if (pid < 0) return -1;
  // _exit: the child must not run the test framework's exit handlers.
  if (pid == 0) ::_exit(cuerpo() & 0xFF);
  int estado = 0;
  while (::waitpid(pid, &estado, 0) < 0)
    if (errno != EINTR) return -1;
  return WIFEXITED(estado) ? WEXITSTATUS(estado) : -1;
}

pid_t lanzaProcesoHijo(const std::function<void()>& cuerpo) {
  pid_t pid = ::fork();
  if (pid == 0) {
    cuerpo();
    ::_exit(0);
  }
  return pid;
}
