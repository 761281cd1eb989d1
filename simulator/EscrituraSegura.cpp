#include "EscrituraSegura.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>

namespace {

// A name beside the target that no other write of this or another process uses.
std::string nombreTemporal(const std::string& ruta) {
  static std::atomic<unsigned> contador{0};
  return ruta + ".~" + std::to_string(::getpid()) + "-" + std::to_string(contador++);
}

// What a write replaces: the file a link points to rather than the link, so the
// link survives the rename; the path itself when it names nothing yet.
std::string destinoReal(const std::string& ruta) {
  std::error_code ec;
  std::filesystem::path real = std::filesystem::canonical(ruta, ec);
  return ec ? ruta : real.string();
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
  const std::string destino = destinoReal(ruta);
  struct stat anterior {};
  const bool reemplaza = ::stat(destino.c_str(), &anterior) == 0;
  if (reemplaza && !S_ISREG(anterior.st_mode)) return false;
  // Opening a file the user may not write fails; replacing it by rename would not.
  if (reemplaza && ::access(destino.c_str(), W_OK) != 0) return false;
  std::string temporal = nombreTemporal(destino);
  // O_EXCL: never write through a file or link that is already there.
  int fd = ::open(temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) return false;
  // The new file keeps the access rights the old one had, as an overwrite would.
  if (reemplaza) ::fchmod(fd, anterior.st_mode & 0777);
  bool ok = escribeTodo(fd, contenido) && ::fsync(fd) == 0;
  ok = ::close(fd) == 0 && ok;
  ok = ok && std::rename(temporal.c_str(), destino.c_str()) == 0;
  if (!ok) std::remove(temporal.c_str());
  return ok;
}
