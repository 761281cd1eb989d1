#include "LecturaEntera.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <istream>

namespace {

constexpr std::size_t kTramo = 64 * 1024;

// Reads until the end; the buffer grows by doubling past what fstat announced,
// so a file that grows while it is read is still read to its end. One byte past
// 'maximo' is enough to know the input is too long: the buffer never grows further.
bool leeDescriptor(int fd, std::size_t previsto, std::size_t maximo, std::string& texto) {
  const std::size_t tope = maximo == SIZE_MAX ? maximo : maximo + 1;
  std::string leido;
  // One byte more than announced: the read that meets the end needs room too.
  leido.resize(std::min(std::max(previsto == SIZE_MAX ? previsto : previsto + 1, kTramo), tope));
  std::size_t largo = 0;
  for (;;) {
    if (largo == leido.size()) {
      if (largo >= tope) {
        errno = EFBIG;
        return false;
      }
      leido.resize(leido.size() > tope / 2 ? tope : 2 * leido.size());
    }
    ssize_t n = ::read(fd, leido.data() + largo, leido.size() - largo);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return false;
    if (n == 0) break;
    largo += static_cast<std::size_t>(n);
  }
  if (largo > maximo) {
    errno = EFBIG;
    return false;
  }
  leido.resize(largo);
  texto = std::move(leido);
  return true;
}

}  // namespace

bool leeArchivoEntero(const char* ruta, std::string& texto, std::size_t maximo) {
  if (ruta == nullptr) return false;
  int fd = ::open(ruta, O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat estado {};
  const std::size_t previsto = ::fstat(fd, &estado) == 0 && S_ISREG(estado.st_mode)
                                   ? static_cast<std::size_t>(estado.st_size)
                                   : 0;
  const bool ok = leeDescriptor(fd, previsto, maximo, texto);
  const int error = errno;
  ::close(fd);
  errno = error;
  return ok;
}

bool leeFlujoEntero(std::istream& s, std::string& texto, std::size_t maximo) {
  std::string leido;
  char tramo[kTramo];
  while (s.read(tramo, sizeof tramo) || s.gcount() > 0) {
    leido.append(tramo, static_cast<std::size_t>(s.gcount()));
    if (leido.size() > maximo) {
      errno = EFBIG;
      return false;
    }
  }
  if (s.bad()) return false;
  texto = std::move(leido);
  return true;
}
