// The text forms of the neuron and connection records: written into a buffer,
// read from a whole text in memory or from a stream, field by field alike.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>

#include "RedNeu.h"
#include "TextoNumeros.h"

// Room enough for the longest line of either record, its line end included.
inline constexpr std::size_t kLargoMaxRegistro = 96;

// Writes "ID Umbral Tipo FuncActiva FijoUmbral X Y" and CR LF from 'p'; returns the end.
char* escribeRegistro(char* p, const Neurona& n);
// Writes "desde hasta peso fija" and CR LF from 'p'; returns the end.
char* escribeRegistro(char* p, const Conexion& c);

// Whitespace-delimited tokens of a text in memory, read as a stream reads them:
// blanks, tabs, line ends, vertical tabs and form feeds separate tokens, and
// every other byte (a NUL included) belongs to one. Once a read fails, every
// later read fails too.
class LectorTokens {
 public:
  // Reads [inicio, fin), which must outlive the reader.
  LectorTokens(const char* inicio, const char* fin) : P(inicio), Fin(fin) {}

  // The next token; false when none is left.
  bool token(const char*& inicio, const char*& fin);
  // The next token as an unsigned decimal of at most 'maximo'.
  bool entero(std::uint32_t maximo, std::uint32_t& valor) {
    return convierte(
        [&](const char* i, const char* f) { return convierteEntero(i, f, maximo, valor); });
  }
  // The next token as a signed decimal in [minimo, maximo].
  bool enteroConSigno(std::int32_t minimo, std::int32_t maximo, std::int32_t& valor) {
    return convierte([&](const char* i, const char* f) {
      return convierteEnteroConSigno(i, f, minimo, maximo, valor);
    });
  }
  // The next token as a finite decimal floating-point number.
  bool real(double& valor) {
    return convierte([&](const char* i, const char* f) { return convierteReal(i, f, valor); });
  }
  // True once a read has failed.
  bool fallo() const { return Fallo; }
  // True when the last token read ended at the end of the text.
  bool alFinal() const { return P == Fin; }

 private:
  template <typename Conversion>
  bool convierte(Conversion conversion) {
    const char* inicio = nullptr;
    const char* fin = nullptr;
    if (token(inicio, fin) && conversion(inicio, fin)) return true;
    Fallo = true;
    return false;
  }

  const char* P;
  const char* Fin;
  bool Fallo = false;
};

// The same three reads over a stream, one extracted token each (leeEntero and
// its kin), for the records' readOn.
class LectorFlujo {
 public:
  explicit LectorFlujo(std::istream& s) : S(s) {}
  bool entero(std::uint32_t maximo, std::uint32_t& valor) { return leeEntero(S, maximo, valor); }
  bool enteroConSigno(std::int32_t minimo, std::int32_t maximo, std::int32_t& valor) {
    return leeEnteroConSigno(S, minimo, maximo, valor);
  }
  bool real(double& valor) { return leeReal(S, valor); }

 private:
  std::istream& S;
};

// Neurona::leeCampos: the seven fields in their order; the fields after a failed
// one keep their values.
template <typename Fuente>
bool Neurona::leeCampos(Fuente& fuente) {
  std::uint32_t entero = 0;
  std::int32_t conSigno = 0;
  if (!fuente.entero(UINT16_MAX, entero)) return false;
  ID = static_cast<std::uint16_t>(entero);
  if (!fuente.real(Umbral)) return false;
  if (!fuente.entero(UINT16_MAX, entero)) return false;
  Tipo = static_cast<std::uint16_t>(entero);
  if (!fuente.entero(UINT16_MAX, entero)) return false;
  FuncActiva = static_cast<std::uint16_t>(entero);
  if (!fuente.entero(UINT16_MAX, entero)) return false;
  FijoUmbral = static_cast<std::uint16_t>(entero);
  if (!fuente.enteroConSigno(INT16_MIN, INT16_MAX, conSigno)) return false;
  POS.X = static_cast<std::int16_t>(conSigno);
  if (!fuente.enteroConSigno(INT16_MIN, INT16_MAX, conSigno)) return false;
  POS.Y = static_cast<std::int16_t>(conSigno);
  return true;
}

// Conexion::leeCampos: the four fields, the same way.
template <typename Fuente>
bool Conexion::leeCampos(Fuente& fuente) {
  std::uint32_t entero = 0;
  if (!fuente.entero(UINT16_MAX, entero)) return false;
  desde = static_cast<std::uint16_t>(entero);
  if (!fuente.entero(UINT16_MAX, entero)) return false;
  hasta = static_cast<std::uint16_t>(entero);
  if (!fuente.real(peso)) return false;
  if (!fuente.entero(UINT16_MAX, entero)) return false;
  fija = static_cast<std::uint16_t>(entero);
  return true;
}
