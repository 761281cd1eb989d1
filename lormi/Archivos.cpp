#include "lormi/Archivos.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>

#include "core/LecturaEntera.h"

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
  if (ruta == "-") {
    if (!leeFlujoEntero(std::cin, texto))
      return falla(Salida::ArchivoIlegible, "error al leer la entrada estándar", ruta);
    return bien();
  }
  if (!leeArchivoEntero(ruta.c_str(), texto)) {
    // A folder opens but cannot be read: said as entradaLegible says it.
    if (errno == EISDIR) return falla(Salida::ArchivoIlegible, "es una carpeta", ruta);
    return falla(Salida::ArchivoIlegible, std::string("no se puede leer: ") + std::strerror(errno),
                 ruta);
  }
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

SalidaDiferida::SalidaDiferida(std::string ruta)
    : Archivo(ruta), Buffer(Archivo), Flujo(&Buffer) {}

SalidaDiferida::~SalidaDiferida() = default;

bool SalidaDiferida::confirma() {
  if (Confirmada || !Archivo.abierta()) return Confirmada;
  Confirmada = Flujo.good() && Buffer.vacia() && Archivo.completa();
  return Confirmada;
}

SalidaDiferida::Tampon::Tampon(EscrituraSegura& archivo) : Archivo(archivo), Datos(64 * 1024) {
  setp(Datos.data(), Datos.data() + Datos.size());
}

bool SalidaDiferida::Tampon::vacia() {
  const std::size_t n = static_cast<std::size_t>(pptr() - pbase());
  setp(Datos.data(), Datos.data() + Datos.size());
  return n == 0 || Archivo.agrega(std::string_view(Datos.data(), n));
}

SalidaDiferida::Tampon::int_type SalidaDiferida::Tampon::overflow(int_type c) {
  if (!vacia()) return traits_type::eof();
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int SalidaDiferida::Tampon::sync() { return vacia() ? 0 : -1; }

}  // namespace lormi
