#include "Archivos.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>


namespace lormi {

namespace {

std::string carpetaDe(const std::string& ruta) {
  // A bare name such as "datos.txt" has no parent path, so "." gives the later checks a real
  // folder to examine.
  std::filesystem::path carpeta = std::filesystem::path(ruta).parent_path();
  return carpeta.empty() ? "." : carpeta.string();
}

Fallo noSeEscribe(const std::string& ruta, const std::string& motivo) {
  return falla(Salida::EscrituraFallida, "no se puede escribir: " + motivo, ruta);
}

}  // namespace

namespace {

constexpr std::size_t kInicio = 64;
constexpr std::size_t kTramo = 64 * 1024;

Fallo ilegible(const std::string& ruta, int error) {
  // A folder opens but cannot be read: said as entradaLegible says it.
  if (error == EISDIR) return falla(Salida::ArchivoIlegible, "es una carpeta", ruta);
  return falla(Salida::ArchivoIlegible, std::string("no se puede leer: ") + std::strerror(error), ruta);
}

Fallo demasiado(const std::string& ruta, const LimiteEntrada& limite) {
  return falla(limite.codigo,
               "pasa de " + std::to_string(limite.bytes) + " bytes, más de lo que ocupa " +
                   limite.que + " (" + limite.porque + "): no se lee más",
               ruta);
}

// Reads 'fd' to its end, choosing the bound once the first bytes are in; the
// buffer never grows past one byte more than the bound.
Fallo leeDescriptor(int fd, const std::string& ruta, const EligeLimite& elige, std::string& texto) {
  std::string leido;
  const LimiteEntrada* limite = nullptr;
  std::size_t largo = 0;
  for (;;) {
    if (limite == nullptr && largo >= kInicio) limite = &elige(std::string_view(leido.data(), largo));
    const std::size_t tope = limite == nullptr ? kInicio : limite->bytes;
    if (limite != nullptr && largo > tope) return demasiado(ruta, *limite);
    if (largo == leido.size()) {
      const std::size_t deseado = std::max(kTramo, 2 * leido.size());
      leido.resize(limite == nullptr || tope == SIZE_MAX ? deseado : std::min(deseado, tope + 1));
    }
    ssize_t n = ::read(fd, leido.data() + largo, leido.size() - largo);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ilegible(ruta, errno);
    if (n == 0) break;
    largo += static_cast<std::size_t>(n);
  }
  if (limite == nullptr) limite = &elige(std::string_view(leido.data(), largo));
  if (largo > limite->bytes) return demasiado(ruta, *limite);
  leido.resize(largo);
  texto = std::move(leido);
  return bien();
}

}  // namespace

Fallo leeEntrada(const std::string& ruta, std::string& texto, const EligeLimite& elige) {
  if (ruta == "-") return leeDescriptor(STDIN_FILENO, ruta, elige, texto);
  const int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return ilegible(ruta, errno);
  Fallo f = leeDescriptor(fd, ruta, elige, texto);
  ::close(fd);
  return f;
}

Fallo leeEntrada(const std::string& ruta, std::string& texto, const LimiteEntrada& limite) {
  return leeEntrada(ruta, texto, [&](std::string_view) -> const LimiteEntrada& { return limite; });
}

std::string inicioDe(const std::string& ruta, std::size_t n) {
  if (ruta == "-") return {};
  std::ifstream archivo(ruta, std::ios::binary);
  std::string inicio(n, '\0');
  archivo.read(inicio.data(), static_cast<std::streamsize>(n));
  inicio.resize(archivo.bad() ? 0 : static_cast<std::size_t>(archivo.gcount()));
  return inicio;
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
    if (!S_ISREG(s.st_mode) && !S_ISCHR(s.st_mode)) return noSeEscribe(ruta, "no es un archivo común");
    if (::access(ruta.c_str(), W_OK) != 0) return noSeEscribe(ruta, std::strerror(errno));
    // A device holds no file to replace: it is written into (/dev/null, to time a command).
    if (S_ISCHR(s.st_mode)) return bien();
  }
  const std::string carpeta = carpetaDe(ruta);
  if (::stat(carpeta.c_str(), &s) != 0)
    return noSeEscribe(ruta, "la carpeta " + carpeta + " no existe");
  if (!S_ISDIR(s.st_mode)) return noSeEscribe(ruta, carpeta + " no es una carpeta sino un archivo");
  if (::access(carpeta.c_str(), W_OK | X_OK) != 0)
    return noSeEscribe(ruta, "no se puede escribir en la carpeta " + carpeta);
  return bien();
}

bool esDispositivo(const std::string& ruta) {
  struct stat s {};
  return ::stat(ruta.c_str(), &s) == 0 && S_ISCHR(s.st_mode);
}

Fallo escribeSalida(Consola& consola, const std::string& ruta, const std::string& contenido) {
  if (ruta == "-") {
    consola.salida << contenido;
    consola.salida.flush();
    return consola.salida ? bien() : noSeEscribe("-", "la salida estándar no acepta datos");
  }
  // Repeated just before writing because the folder may have changed since an earlier check, and
  // it gives a more precise reason than a failed write.
  if (Fallo f = salidaPosible(ruta); !f.ok()) return f;
  if (!escribeArchivoSeguro(ruta, contenido))
    return noSeEscribe(ruta, "la escritura no se completó (¿disco lleno?)");
  return bien();
}

SalidaDiferida::SalidaDiferida(std::string ruta)
    : Archivo(ruta), Buffer(Archivo), Flujo(&Buffer) {}

SalidaDiferida::~SalidaDiferida() = default;

bool SalidaDiferida::confirma() {
  // A repeated call after success returns true without completing the file again.
  if (Confirmada || !Archivo.abierta()) return Confirmada;
  // The order matters: the last buffered piece must reach the file before completa, and an earlier
  // stream error or a refused piece stops the replacement.
  Confirmada = Flujo.good() && Buffer.vacia() && Archivo.completa();
  return Confirmada;
}

SalidaDiferida::Tampon::Tampon(EscrituraSegura& archivo) : Archivo(archivo), Datos(64 * 1024) {
  setp(Datos.data(), Datos.data() + Datos.size());
}

bool SalidaDiferida::Tampon::vacia() {
  const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
  // The pointers are reset before the write, so a refused piece is dropped rather than sent again;
  // the bytes in Datos stay intact for agrega.
  setp(Datos.data(), Datos.data() + Datos.size());
  return n == 0 || Archivo.agrega(std::string_view(Datos.data(), n));
}

SalidaDiferida::Tampon::int_type SalidaDiferida::Tampon::overflow(int_type c) {
  if (!vacia()) return traits_type::eof();
  // An eof argument asks only for emptying; not_eof reports success, as returning eof would mean
  // failure.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  // There is room for the character because vacia has just emptied the buffer.
  pbump(1);
  return c;
}

int SalidaDiferida::Tampon::sync() { return vacia() ? 0 : -1; }

}  // namespace lormi
