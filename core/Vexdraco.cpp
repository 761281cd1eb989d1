#include "Vexdraco.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>
#include <ostream>

#include "EscrituraSegura.h"
#include "LecturaEntera.h"

namespace {

constexpr const char* kMagia = "ZE_Lormi";
constexpr std::size_t kLargoMagia = 8;
constexpr std::size_t kInicioLineaCuenta = 10;  // after the magic and its line end
constexpr std::size_t kLargoLineaCuenta = 42;

bool numerosFinitos(const Neurona& n) { return std::isfinite(n.getUmbral()); }
bool numerosFinitos(const Conexion& c) { return std::isfinite(c.getPeso()); }

}  // namespace

RedNeuDisco::RedNeuDisco(const char* arch, int form, std::uint16_t com, LineaCuenta cuenta)
    : Form(form), Comienzo(static_cast<std::int16_t>(com)), Cuenta(cuenta) {
  if (Form == entrada) {
    Abierto = arch != nullptr && leeArchivoEntero(arch, Texto, kMaxBytesRed) && leeCabecera() ? 1 : 0;
    return;
  }
  if (arch != nullptr) Archivo = std::make_unique<EscrituraSegura>(arch);
  empiezaEscritura();
}

RedNeuDisco::RedNeuDisco(std::istream& origen, std::uint16_t com)
    : Form(entrada), Comienzo(static_cast<std::int16_t>(com)) {
  Abierto = leeFlujoEntero(origen, Texto, kMaxBytesRed) && leeCabecera() ? 1 : 0;
}

RedNeuDisco::RedNeuDisco(std::ostream& destino, LineaCuenta cuenta)
    : Form(salida), Cuenta(cuenta), Flujo(&destino) {
  empiezaEscritura();
}

RedNeuDisco::~RedNeuDisco() {
  if (Form != entrada) terminar();
}

bool RedNeuDisco::leeCabecera() {
  // The first line, its line end removed, is exactly the magic.
  const char* inicio = Texto.data();
  const char* fin = inicio + Texto.size();
  const char* finLinea = static_cast<const char*>(std::memchr(inicio, '\n', Texto.size()));
  if (finLinea == nullptr) return false;
  std::size_t largo = static_cast<std::size_t>(finLinea - inicio);
  if (largo > 0 && finLinea[-1] == '\r') --largo;
  if (largo != kLargoMagia || std::memcmp(inicio, kMagia, kLargoMagia) != 0) return false;
  Lector = LectorTokens(finLinea + 1, fin);
  std::uint32_t n = 0, c = 0;
  if (!Lector.entero(UINT16_MAX, n) || !Lector.entero(UINT16_MAX, c)) return false;
  NumNeuronas = static_cast<std::uint16_t>(n);
  NumConexiones = static_cast<std::uint16_t>(c);
  // The end of the file met right after the counts leaves the file unusable.
  return !Lector.alFinal();
}

void RedNeuDisco::empiezaEscritura() {
  Texto.reserve(64 * 1024);
  Texto.append(kMagia).append(kFinLinea).append(kLargoLineaCuenta, ' ').append(kFinLinea);
  Abierto = haySitio() ? 1 : 0;
  if (Abierto) return;
  // Nothing to complete and the target is untouched; a header that found no room
  // (a full disk) leaves no file beside the target either.
  Archivo.reset();
  Terminado = true;
}

void RedNeuDisco::copiar(RedNeu& destino) {
  if (!Abierto || Form != entrada) return;
  Neurona neurona;
  for (std::uint32_t i = 0; i < NumNeuronas; ++i) {
    if (!neurona.leeCampos(Lector)) return;
    neurona.putID(static_cast<std::uint16_t>(neurona.getID() + Comienzo));
    destino.add(neurona);
  }
  Conexion conexion;
  for (std::uint32_t i = 0; i < NumConexiones; ++i) {
    if (!conexion.leeCampos(Lector)) return;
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
    Rechazado = true;
    return false;
  }
  ++cuenta;
  return true;
}

bool RedNeuDisco::haySitio() {
  if (SinSitio) return false;
  SinSitio = Archivo ? !Archivo->reserva(Texto.size()) : Flujo == nullptr || !Flujo->good();
  return !SinSitio;
}

template <typename Registro>
int RedNeuDisco::agrega(const Registro& origen, std::uint16_t& cuenta) {
  if (!cuentaOtra(cuenta)) return 0;
  if (!Abierto || Form == entrada || SinSitio) return 0;
  // A nan or an infinity (a network that diverged) would make a file every reader
  // refuses: the save fails instead, and by path the previous file stays.
  if (!numerosFinitos(origen)) {
    Rechazado = true;
    return 0;
  }
  char linea[kLargoMaxRegistro];
  Texto.append(linea, escribeRegistro(linea, origen));
  return haySitio() ? 1 : 0;
}

std::uint16_t RedNeuDisco::add(const Neurona& origen) {
  return static_cast<std::uint16_t>(agrega(origen, NumNeuronas));
}

std::int16_t RedNeuDisco::add(const Conexion& origen) {
  return static_cast<std::int16_t>(agrega(origen, NumConexiones));
}

bool RedNeuDisco::escribeCuentas() {
  char cuentas[kLargoLineaCuenta];
  char* const tope = cuentas + sizeof cuentas;
  char* p = std::to_chars(cuentas, tope, NumNeuronas).ptr;
  if (Cuenta.blancos < 0 || Cuenta.blancos > tope - p) return false;
  p = std::fill_n(p, Cuenta.blancos, ' ');
  p = std::to_chars(p, tope, NumConexiones).ptr;
  // The counts go over the blanks of the count line and nowhere else.
  const std::size_t largo = static_cast<std::size_t>(p - cuentas);
  const std::size_t desde = static_cast<std::size_t>(Cuenta.desplazamiento);
  if (Cuenta.desplazamiento < static_cast<int>(kInicioLineaCuenta) ||
      desde + largo > kInicioLineaCuenta + kLargoLineaCuenta)
    return false;
  Texto.replace(desde, largo, cuentas, largo);
  return true;
}

bool RedNeuDisco::entrega() {
  if (Archivo) return Archivo->completa(Texto);
  Flujo->write(Texto.data(), static_cast<std::streamsize>(Texto.size()));
  Flujo->flush();
  return Flujo->good();
}

bool RedNeuDisco::terminar() {
  if (Form == entrada || Terminado) return Guardado;
  Terminado = true;
  Guardado = Abierto && !Rechazado && !SinSitio && escribeCuentas() && entrega();
  Archivo.reset();
  std::string().swap(Texto);
  return Guardado;
}

bool guardaRed(RedNeu& red, const char* arch, LineaCuenta cuenta) {
  RedNeuDisco archivo(arch, RedNeuDisco::salida, 0, cuenta);
  if (!archivo.getAbierto()) return false;
  red.copiar(archivo);
  return archivo.terminar();
}
