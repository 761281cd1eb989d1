#include "EscrituraSegura.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <limits>

namespace {

// The first step of room taken ahead; later steps double what is held.
constexpr std::size_t kPrimerPaso = 64 * 1024;

// A name beside the target that no other write of this or another process uses.
std::string nombreTemporal(const std::string& destino) {
  static std::atomic<unsigned> contador{0};
  return destino + ".~" + std::to_string(::getpid()) + "-" + std::to_string(contador++);
}

// What a write replaces: the file a link points to rather than the link, so the
// link survives the rename; the path itself when it names nothing yet.
std::string destinoReal(const std::string& ruta) {
  std::error_code ec;
  std::filesystem::path real = std::filesystem::canonical(ruta, ec);
  return ec ? ruta : real.string();
}

// The size beyond which this process may not grow a file.
std::size_t limiteDeTamano() {
  rlimit limite{};
  if (::getrlimit(RLIMIT_FSIZE, &limite) != 0 || limite.rlim_cur == RLIM_INFINITY)
    return std::numeric_limits<std::size_t>::max();
  return static_cast<std::size_t>(limite.rlim_cur);
}

bool escribeTodo(int fd, std::string_view contenido) {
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

EscrituraSegura::EscrituraSegura(const std::string& ruta) : Tope(limiteDeTamano()) {
  if (ruta.empty()) return;
  Destino = destinoReal(ruta);
  struct stat anterior {};
  const bool reemplaza = ::stat(Destino.c_str(), &anterior) == 0;
  if (reemplaza && S_ISCHR(anterior.st_mode)) {
    Fd = ::open(Destino.c_str(), O_WRONLY | O_CLOEXEC | O_NOCTTY);
    Directa = Fd >= 0;
    SinReservas = true;
    return;
  }
  // Renaming over a block device or a pipe would put a plain file in its place.
  if (reemplaza && !S_ISREG(anterior.st_mode)) return;
  // Opening a file the user may not write fails; replacing it by rename would not.
  if (reemplaza && ::access(Destino.c_str(), W_OK) != 0) return;
  Temporal = nombreTemporal(Destino);
  // O_EXCL: never write through a file or link that is already there.
  Fd = ::open(Temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (Fd < 0) {
    Temporal.clear();
    return;
  }
  // The new file keeps the access rights the old one had, as an overwrite would.
  if (reemplaza) ::fchmod(Fd, anterior.st_mode & 0777);
}

EscrituraSegura::~EscrituraSegura() { descarta(); }

bool EscrituraSegura::reserva(std::size_t bytes) {
  if (!abierta()) return false;
  if (bytes <= Reservado) return true;
  if (SinReservas) return true;
  auto pide = [this](std::size_t pedido) {
    int r;
    do r = ::fallocate(Fd, 0, 0, static_cast<off_t>(pedido));
    while (r != 0 && errno == EINTR);
    if (r == 0) {
      Reservado = pedido;
      return true;
    }
    // A file system that cannot reserve: the write itself will find out.
    if (errno == EOPNOTSUPP || errno == ENOSYS) SinReservas = true;
    return SinReservas;
  };
  // Ahead, but never past the file-size limit: asking beyond it would fail (and
  // signal) for a file that fits. Near a full disk only the exact room is asked.
  const std::size_t adelante =
      std::max(bytes, std::min(std::max(kPrimerPaso, 2 * Reservado), Tope));
  if (pide(adelante) || (adelante != bytes && pide(bytes))) return true;
  descarta();
  return false;
}

bool EscrituraSegura::agrega(std::string_view parte) {
  if (!abierta()) return false;
  if (!escribeTodo(Fd, parte)) {
    descarta();
    return false;
  }
  Escritos += parte.size();
  return true;
}

bool EscrituraSegura::completa(std::string_view contenido) {
  if (!abierta()) return false;
  bool ok = escribeTodo(Fd, contenido);
  if (Directa) {
    ok = ::close(Fd) == 0 && ok;
    Fd = -1;
    return ok;
  }
  const std::size_t total = Escritos + contenido.size();
  // Room taken ahead and not used goes back.
  if (ok && Reservado > total) ok = ::ftruncate(Fd, static_cast<off_t>(total)) == 0;
  ok = ok && ::fsync(Fd) == 0;
  ok = ::close(Fd) == 0 && ok;
  Fd = -1;
  ok = ok && std::rename(Temporal.c_str(), Destino.c_str()) == 0;
  if (ok) Temporal.clear();
  descarta();
  return ok;
}

void EscrituraSegura::descarta() {
  if (Fd >= 0) ::close(Fd);
  Fd = -1;
  if (!Temporal.empty()) std::remove(Temporal.c_str());
  Temporal.clear();
}

bool escribeArchivoSeguro(const std::string& ruta, std::string_view contenido) {
  EscrituraSegura archivo(ruta);
  return archivo.completa(contenido);
}
