#include "EscrituraSegura.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>

namespace {

// A name beside the target that no other write of this or another process uses.
std::string nombreTemporal(const std::string& ruta) {
  static std::atomic<unsigned> contador{0};
  return ruta + ".~" + std::to_string(::getpid()) + "-" + std::to_string(contador++);
}

bool escribeTodo(int fd, const std::string& contenido) {
  std::size_t escritos = 0;
  while (escritos < contenido.size()) {
    ssize_t n = ::write(fd, contenido.data() + escritos, contenido.size() - escritos);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) return false;
    escritos += static_cast<std::size_t>(n);
  }
  return true;
}

}  // namespace

bool escribeArchivoSeguro(const std::string& ruta, const std::string& contenido) {
  if (ruta.empty()) return false;
  std::string temporal = nombreTemporal(ruta);
  // O_EXCL: never write through a file or link that is already there.
  int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  bool ok = escribeTodo(fd, contenido) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && std::rename(temporal.c_str(), ruta.c_str()) == 0;
  if (!ok) std::remove(temporal.c_str());
  return ok;
}
