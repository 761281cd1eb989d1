#include "RedNeu.h"

#include <cmath>
#include <cstdint>
#include <istream>
#include <ostream>

#include "TextoNumeros.h"

Neurona::Neurona(std::uint16_t id, double umbral, std::uint16_t tipo, std::uint16_t funcActiva,
                 PosGrilla pos)
    : ID(id), Umbral(umbral), Tipo(tipo), FuncActiva(funcActiva), FijoUmbral(0), POS(pos) {}

void Neurona::printOn(std::ostream& s) const {
  s << ID << ' ' << formatoGeneral(Umbral) << ' ' << Tipo << ' ' << FuncActiva << ' '
    << FijoUmbral << ' ' << POS.X << ' ' << POS.Y << kFinLinea << std::flush;
}

void Neurona::readOn(std::istream& s) {
  std::uint32_t entero = 0;
  std::int32_t conSigno = 0;
  if (!leeEntero(s, UINT16_MAX, entero)) return;
  ID = static_cast<std::uint16_t>(entero);
  if (!leeReal(s, Umbral)) return;
  if (!leeEntero(s, UINT16_MAX, entero)) return;
  Tipo = static_cast<std::uint16_t>(entero);
  if (!leeEntero(s, UINT16_MAX, entero)) return;
  FuncActiva = static_cast<std::uint16_t>(entero);
  if (!leeEntero(s, UINT16_MAX, entero)) return;
  FijoUmbral = static_cast<std::uint16_t>(entero);
  if (!leeEnteroConSigno(s, INT16_MIN, INT16_MAX, conSigno)) return;
  POS.X = static_cast<std::int16_t>(conSigno);
  if (!leeEnteroConSigno(s, INT16_MIN, INT16_MAX, conSigno)) return;
  POS.Y = static_cast<std::int16_t>(conSigno);
}

Conexion::Conexion(std::uint16_t d, std::uint16_t h, double p, std::uint8_t f)
    : desde(d), hasta(h), peso(p), fija(f) {}

void Conexion::printOn(std::ostream& s) const {
  s << desde << ' ' << hasta << ' ' << formatoGeneral(peso) << ' ' << fija << kFinLinea
    << std::flush;
}

void Conexion::readOn(std::istream& s) {
  std::uint32_t entero = 0;
  if (!leeEntero(s, UINT16_MAX, entero)) return;
  desde = static_cast<std::uint16_t>(entero);
  if (!leeEntero(s, UINT16_MAX, entero)) return;
  hasta = static_cast<std::uint16_t>(entero);
  if (!leeReal(s, peso)) return;
  if (!leeEntero(s, UINT16_MAX, entero)) return;
  fija = static_cast<std::uint16_t>(entero);
}

float funcSigmoide(float x) { return static_cast<float>(1.0 / (1.0 + std::exp(-double(x)))); }
float funcTanh(float x) { return static_cast<float>(std::tanh(double(x))); }
float funcLineal(float x) { return x; }
float derivSigmoide(float y) { return static_cast<float>(double(y) * (1.0 - double(y))); }
float derivTanh(float y) { return static_cast<float>(1.0 - double(y) * double(y)); }
float derivLineal(float) { return 1.0f; }

FuncionTransferencia funcionDeCodigo(std::uint16_t funcActiva) {
  switch (funcActiva) {
    case FunTangh: return funcTanh;
    case FunLineal: return funcLineal;
    default: return funcSigmoide;
  }
}

FuncionTransferencia derivadaDeCodigo(std::uint16_t funcActiva) {
  switch (funcActiva) {
    case FunTangh: return derivTanh;
    case FunLineal: return derivLineal;
    default: return derivSigmoide;
  }
}
