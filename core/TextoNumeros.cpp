#include "TextoNumeros.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <istream>
#include <string>

char* escribeGeneral(char* p, double valor) {
  auto [fin, ec] = std::to_chars(p, p + kLargoMaxGeneral, valor, std::chars_format::general, 6);
  if (ec == std::errc()) return fin;
  *p = '0';
  return p + 1;
}

std::string formatoGeneral(double valor) {
  char buffer[kLargoMaxGeneral];
  return std::string(buffer, escribeGeneral(buffer, valor));
}

bool convierteEntero(const char* inicio, const char* fin, std::uint32_t maximo,
                     std::uint32_t& valor) {
  std::uint32_t leido = 0;
  auto [p, ec] = std::from_chars(inicio, fin, leido);
  if (ec != std::errc() || p != fin || leido > maximo) return false;
  valor = leido;
  return true;
}

bool convierteEnteroConSigno(const char* inicio, const char* fin, std::int32_t minimo,
                             std::int32_t maximo, std::int32_t& valor) {
  std::int32_t leido = 0;
  auto [p, ec] = std::from_chars(inicio, fin, leido);
  if (ec != std::errc() || p != fin || leido < minimo || leido > maximo) return false;
  valor = leido;
  return true;
}

bool convierteReal(const char* inicio, const char* fin, double& valor) {
  // from_chars takes no leading plus; a plus followed by a minus stays invalid.
  if (inicio != fin && *inicio == '+' && inicio + 1 != fin && inicio[1] != '-') ++inicio;
  double leido = 0.0;
  auto [p, ec] = std::from_chars(inicio, fin, leido);
  // A nan or an infinity is no weight or threshold: trained on, it spreads into
  // every output, so it is refused like a number beyond range.
  if (ec != std::errc() || p != fin || !std::isfinite(leido)) return false;
  valor = leido;
  return true;
}

namespace {

// Extracts one token and converts it; failbit is set by the stream itself when
// no token is left, and here when the token is refused.
template <typename Conversion>
bool leeToken(std::istream& s, Conversion convierte) {
  std::string token;
  if (!(s >> token)) return false;
  if (convierte(token.data(), token.data() + token.size())) return true;
  s.setstate(std::ios::failbit);
  return false;
}

}  // namespace

bool leeEntero(std::istream& s, std::uint32_t maximo, std::uint32_t& valor) {
  return leeToken(
      s, [&](const char* i, const char* f) { return convierteEntero(i, f, maximo, valor); });
}

bool leeEnteroConSigno(std::istream& s, std::int32_t minimo, std::int32_t maximo,
                       std::int32_t& valor) {
  return leeToken(s, [&](const char* i, const char* f) {
    return convierteEnteroConSigno(i, f, minimo, maximo, valor);
  });
}

bool leeReal(std::istream& s, double& valor) {
  return leeToken(s, [&](const char* i, const char* f) { return convierteReal(i, f, valor); });
}
