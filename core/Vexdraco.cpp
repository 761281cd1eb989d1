#include "Vexdraco.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <filesystem>
#include <sstream>
#include <string>

#include "TextoNumeros.h"

namespace {

constexpr const char* kMagia = "ZE_Lormi";
constexpr int kLargoLineaCuenta = 42;

// A name beside the target that no other save of this process or another uses.
std::string nombreTemporal(const std::string& destino) {
  static std::atomic<unsigned> contador{0};
  return destino + ".~" + std::to_string(::getpid()) + "-" + std::to_string(contador++);
}

// What a save replaces: the file a link points to rather than the link, so the
// link survives the rename; the path itself when it names nothing yet.
std::string destinoReal(const char* arch) {
  std::error_code ec;
  std::filesystem::path real = std::filesystem::canonical(arch, ec);
  return ec ? std::string(arch) : real.string();
}

// Makes the completed file durable before it replaces the old one.
bool sincroniza(const std::string& ruta) {
  int fd = ::open(ruta.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return false;
  bool ok = ::fsync(fd) == 0;
  ::close(fd);
  return ok;
}

}  // namespace

RedNeuDisco::RedNeuDisco(const char* arch, int form, std::uint16_t com, LineaCuenta cuenta)
    : Form(form), Comienzo(static_cast<std::int16_t>(com)), Cuenta(cuenta) {
  bool ok = arch != nullptr && (form == entrada ? abreLectura(arch) : abreEscritura(arch));
  Abierto = ok && (Form == entrada ? Lectura.good() : Archivo.good()) ? 1 : 0;
  if (Form == entrada || Abierto) return;
  // Nothing to complete and the target is untouched; a header that could not be
  // written (a full disk) must not leave its file beside the target either.
  Archivo.close();
  descartaTemporal();
  Terminado = true;
}

bool RedNeuDisco::abreLectura(const char* arch) {
  std::ifstream archivo(arch, std::ios::binary);
  if (!archivo.is_open()) return false;
  // One snapshot of the file: a file rewritten in place while it is being loaded
  // must not hand on the first records of one version and the rest of another.
  std::ostringstream todo;
  todo << archivo.rdbuf();
  if (archivo.bad()) return false;
  Lectura.str(std::move(todo).str());
  std::string primera;
  std::getline(Lectura, primera);
  if (!primera.empty() && primera.back() == '\r') primera.pop_back();
  if (primera != kMagia) return false;
  std::uint32_t n = 0, c = 0;
  if (!leeEntero(Lectura, UINT16_MAX, n) || !leeEntero(Lectura, UINT16_MAX, c)) return false;
  NumNeuronas = static_cast<std::uint16_t>(n);
  NumConexiones = static_cast<std::uint16_t>(c);
  return true;
}

bool RedNeuDisco::abreEscritura(const char* arch) {
  Destino = destinoReal(arch);
  struct stat anterior {};
  const bool reemplaza = ::stat(Destino.c_str(), &anterior) == 0 && S_ISREG(anterior.st_mode);
  // Opening a file the user may not write fails; replacing it by rename would not.
  if (reemplaza && ::access(Destino.c_str(), W_OK) != 0) return false;
  Temporal = nombreTemporal(Destino);
  // O_EXCL: never write through a file or link that is already there.
  int fd = ::open(Temporal.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) {
    Temporal.clear();
    return false;
  }
  // The new file keeps the access rights the old one had, as an overwrite would.
  if (reemplaza) ::fchmod(fd, anterior.st_mode & 0777);
  ::close(fd);
  Archivo.open(Temporal, std::ios::in | std::ios::out | std::ios::binary | std::ios::trunc);
  if (!Archivo.is_open()) {
    descartaTemporal();
    return false;
  }
  Archivo << kMagia << kFinLinea << std::string(kLargoLineaCuenta, ' ') << kFinLinea
          << std::flush;
  return Archivo.good();
}

RedNeuDisco::~RedNeuDisco() {
  if (Form != entrada) terminar();
}

void RedNeuDisco::copiar(RedNeu& destino) {
  if (!Abierto || Form != entrada) return;
  Neurona neurona;
  for (std::uint32_t i = 0; i < NumNeuronas; ++i) {
    neurona.readOn(Lectura);
    if (!Lectura) return;
    neurona.putID(static_cast<std::uint16_t>(neurona.getID() + Comienzo));
    destino.add(neurona);
  }
  Conexion conexion;
  for (std::uint32_t i = 0; i < NumConexiones; ++i) {
    conexion.readOn(Lectura);
    if (!Lectura) return;
    conexion.putDesde(static_cast<std::uint16_t>(conexion.getDesde() + Comienzo));
    conexion.putHasta(static_cast<std::uint16_t>(conexion.getHasta() + Comienzo));
    destino.add(conexion);
  }
  Completo = true;
}

bool RedNeuDisco::cuentaOtra(std::uint16_t& cuenta) {
  // The count line holds 16-bit counts: one record more would wrap the count and
  // leave a file that announces far fewer records than it holds.
  if (cuenta == UINT16_MAX) {
    Desbordado = true;
    return false;
  }
  ++cuenta;
  return true;
}

std::uint16_t RedNeuDisco::add(const Neurona& origen) {
  if (!cuentaOtra(NumNeuronas)) return 0;
  if (!Abierto || Form == entrada) return 0;
  origen.printOn(Archivo);
  return Archivo.good() ? 1 : 0;
}

std::int16_t RedNeuDisco::add(const Conexion& origen) {
  if (!cuentaOtra(NumConexiones)) return 0;
  if (!Abierto || Form == entrada) return 0;
  origen.printOn(Archivo);
  return Archivo.good() ? 1 : 0;
}

bool RedNeuDisco::escribeCuentas() {
  Archivo.seekp(Cuenta.desplazamiento);
  Archivo << NumNeuronas << std::string(static_cast<std::size_t>(Cuenta.blancos), ' ')
          << NumConexiones << std::flush;
  return Archivo.good();
}

bool RedNeuDisco::terminar() {
  if (Form == entrada || Terminado) return Guardado;
  Terminado = true;
  bool ok = Abierto && !Desbordado && Archivo.good() && escribeCuentas();
  Archivo.close();
  ok = ok && !Archivo.fail() && sincroniza(Temporal) &&
       std::rename(Temporal.c_str(), Destino.c_str()) == 0;
  if (!ok) descartaTemporal();
  Guardado = ok;
  return ok;
}

void RedNeuDisco::descartaTemporal() {
  if (!Temporal.empty()) std::remove(Temporal.c_str());
  Temporal.clear();
}

bool guardaRed(RedNeu& red, const char* arch, LineaCuenta cuenta) {
  RedNeuDisco archivo(arch, RedNeuDisco::salida, 0, cuenta);
  if (!archivo.getAbierto()) return false;
  red.copiar(archivo);
  return archivo.terminar();
}
