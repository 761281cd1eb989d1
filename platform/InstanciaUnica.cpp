#include "platform/InstanciaUnica.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <QDir>
#include <QStandardPaths>

namespace plat {

namespace {

// The lock file: in the user's runtime folder (private to the user), else the temp folder
// with the user id in its name.
std::string rutaDelCandado(const std::string& programa) {
  QString carpeta = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (carpeta.isEmpty()) carpeta = QDir::tempPath();
  return (carpeta + '/' + QString::fromStdString(programa) + '-' +
          QString::number(getuid()) + QStringLiteral(".lock"))
      .toStdString();
}

}  // namespace

InstanciaUnica::InstanciaUnica(const std::string& programa) {
  const std::string ruta = rutaDelCandado(programa);
  // O_NOFOLLOW: a planted link must not make us create or lock another file.
  const int fd = open(ruta.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (fd < 0) {
    // Without a lock file there is no way to know of another copy: better to run than
    // to refuse to start for good.
    sinCandado_ = true;
    return;
  }
  // The kernel drops a flock when its holder ends, crashed or not: no stale lock.
  if (flock(fd, LOCK_EX | LOCK_NB) != 0) {
    close(fd);
    return;
  }
  descriptor_ = fd;
}

InstanciaUnica::~InstanciaUnica() {
  if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace plat
