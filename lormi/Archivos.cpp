#include "Archivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <sstream>

#include "EscrituraSegura.h"

namespace lormi {

namespace {

std::string carpetaDe(const std::string& ruta) {
  std::filesystem::path carpeta = std::filesystem::path(ruta).parent_path();
  return carpeta.empty() ? "." : carpeta.string();
}

Fallo noSeEscribe(const std::string& ruta, const std::string& motivo) {
  return falla(Salida::EscrituraFallida, "no se puede escribir: " + motivo, ruta);
}

}  // namespace

Fallo leeEntrada(const std::string& ruta, std::string& texto) {
  std::ostringstream todo;
  if (ruta == "-") {
    todo << std::cin.rdbuf();
    texto = std::move(todo).str();
    return bien();
  }
  std::ifstream archivo(ruta, std::ios::binary);
  if (!archivo)
    return falla(Salida::ArchivoIlegible, std::string("no se puede leer: ") + std::strerror(errno),
                 ruta);
  todo << archivo.rdbuf();
  if (archivo.bad())
    return falla(Salida::ArchivoIlegible, "error al leer el archivo", ruta);
  texto = std::move(todo).str();
  return bien();
}

Fallo entradaLegible(const std::string& ruta) {
  struct stat s {};
  if (::stat(ruta.c_str(), &s) != 0)
    return falla(Salida::ArchivoIlegible, std::string("no se puede leer: ") + std::strerror(errno),
                 ruta);
  if (S_ISDIR(s.st_mode)) return falla(Salida::ArchivoIlegible, "es una carpeta", ruta);
  std::ifstream archivo(ruta, std::ios::binary);
  if (!archivo)
    return falla(Salida::ArchivoIlegible, std::string("no se puede leer: ") + std::strerror(errno),
                 ruta);
  return bien();
}

Fallo salidaPosible(const std::string& ruta) {
  if (ruta == "-") return bien();
  if (ruta.empty()) return falla(Salida::Uso, "el nombre del archivo de salida está vacío");
  struct stat s {};
  if (::stat(ruta.c_str(), &s) == 0) {
    if (S_ISDIR(s.st_mode)) return noSeEscribe(ruta, "es una carpeta");
    if (!S_ISREG(s.st_mode)) return noSeEscribe(ruta, "no es un archivo común");
    if (::access(ruta.c_str(), W_OK) != 0) return noSeEscribe(ruta, std::strerror(errno));
  }
  const std::string carpeta = carpetaDe(ruta);
  if (::stat(carpeta.c_str(), &s) != 0 || !S_ISDIR(s.st_mode))
    return noSeEscribe(ruta, "la carpeta " + carpeta + " no existe");
  if (::access(carpeta.c_str(), W_OK | X_OK) != 0)
    return noSeEscribe(ruta, "no se puede escribir en la carpeta " + carpeta);
  return bien();
}

Fallo escribeSalida(Consola& consola, const std::string& ruta, const std::string& contenido) {
  if (ruta == "-") {
    consola.salida << contenido;
    consola.salida.flush();
    return consola.salida ? bien() : noSeEscribe("-", "la salida estándar no acepta datos");
  }
  if (Fallo f = salidaPosible(ruta); !f.ok()) return f;
  if (!escribeArchivoSeguro(ruta, contenido))
    return noSeEscribe(ruta, "la escritura no se completó (¿disco lleno?)");
  return bien();
}

SalidaDiferida::SalidaDiferida(std::string ruta) : Destino(std::move(ruta)) {
  static std::atomic<unsigned> contador{0};
  Temporal = Destino + ".~" + std::to_string(::getpid()) + "-" + std::to_string(contador++);
  // O_EXCL: never write through a file or link that is already there.
  int fd = ::open(Temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    Temporal.clear();
    return;
  }
  ::close(fd);
  Flujo.open(Temporal, std::ios::binary | std::ios::trunc);
  if (!Flujo.is_open()) std::remove(Temporal.c_str());
}

SalidaDiferida::~SalidaDiferida() {
  if (Confirmada || Temporal.empty()) return;
  Flujo.close();
  std::remove(Temporal.c_str());
}

bool SalidaDiferida::confirma() {
  if (!Flujo.is_open() || Confirmada) return Confirmada;
  Flujo.flush();
  bool ok = Flujo.good();
  Flujo.close();
  ok = ok && !Flujo.fail();
  if (ok) {
    int fd = ::open(Temporal.c_str(), O_RDONLY | O_CLOEXEC);
    ok = fd >= 0 && ::fsync(fd) == 0;
    if (fd >= 0) ::close(fd);
  }
  ok = ok && std::rename(Temporal.c_str(), Destino.c_str()) == 0;
  if (!ok) std::remove(Temporal.c_str());
  Confirmada = ok;
  Temporal.clear();
  return ok;
}

}  // namespace lormi
