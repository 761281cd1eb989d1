/*
 * Writes neuron and connection records as lines of blank-separated numbers and cuts a text in
 * memory into tokens for reading them back. Each writer passes an advancing pointer from field to
 * field, in the order leeCampos reads them. The stream forms share these writers but take their
 * tokens from the stream.
 */
#include "TextoRegistros.h"

#include <charconv>
#include <istream>
#include <ostream>

namespace {

template <typename Entero>
char* escribeEntero(char* p, Entero valor) {
  // Room for any 16-bit value and its sign is always there (kLargoMaxRegistro).
  return std::to_chars(p, p + 8, valor).ptr;
}

char* finDeLinea(char* p) {
  *p++ = '\r';
  *p++ = '\n';
  return p;
}

bool esBlanco(char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

}  // namespace

// No NUL is added. The longest line takes 72 of the 96 bytes: 32 for the threshold, 20 and 12 for
// the integers, 6 blanks and the line end.
char* escribeRegistro(char* p, const Neurona& n) {
  p = escribeEntero(p, n.getID());
  *p++ = ' ';
  p = escribeGeneral(p, n.getUmbral());
  *p++ = ' ';
  p = escribeEntero(p, n.getTipo());
  *p++ = ' ';
  p = escribeEntero(p, n.getFuncActiva());
  *p++ = ' ';
  p = escribeEntero(p, n.getFijoUmbral());
  *p++ = ' ';
  p = escribeEntero(p, n.getPOS().X);
  *p++ = ' ';
  p = escribeEntero(p, n.getPOS().Y);
  return finDeLinea(p);
}

char* escribeRegistro(char* p, const Conexion& c) {
  p = escribeEntero(p, c.getDesde());
  *p++ = ' ';
  p = escribeEntero(p, c.getHasta());
  *p++ = ' ';
  p = escribeGeneral(p, c.getPeso());
  *p++ = ' ';
  p = escribeEntero(p, c.getFija());
  return finDeLinea(p);
}

bool LectorTokens::token(const char*& inicio, const char*& fin) {
  while (P != Fin && esBlanco(*P)) ++P;
  if (P == Fin) return false;
  inicio = P;
  while (P != Fin && !esBlanco(*P)) ++P;
  // P stays on the separator, so alFinal holds after the 7 of "12 7" but not when a line end
  // follows it.
  fin = P;
  return true;
}

// The records' stream forms, the object protocol's printOn and readOn.
namespace {

// A record's line in one write, then the flush the format asks for.
template <typename Registro>
void imprimeRegistro(const Registro& registro, std::ostream& s) {
  char linea[kLargoMaxRegistro];
  s.write(linea, escribeRegistro(linea, registro) - linea);
  s.flush();
}

template <typename Registro>
void leeRegistro(Registro& registro, std::istream& s) {
  // A bad field shows only as failbit on the stream; the fields before it are already replaced.
  LectorFlujo fuente(s);
  registro.leeCampos(fuente);
}

}  // namespace

void Neurona::printOn(std::ostream& s) const { imprimeRegistro(*this, s); }
void Neurona::readOn(std::istream& s) { leeRegistro(*this, s); }
void Conexion::printOn(std::ostream& s) const { imprimeRegistro(*this, s); }
void Conexion::readOn(std::istream& s) { leeRegistro(*this, s); }
