#include "TextoNumeros.h"

#include <charconv>
#include <istream>
#include <string>

std::string formatoGeneral(double valor) {
  char buffer[40];
  auto [fin, ec] = std::to_chars(buffer, buffer + sizeof buffer, valor,
                                 std::chars_format::general, 6);
  return ec == std::errc() ? std::string(buffer, fin) : std::string("0");
}

namespace {

// Extracts one token; failbit is set by the stream itself when none is left.
bool siguienteToken(std::istream& s, std::string& token) {
  return static_cast<bool>(s >> token);
}

void falla(std::istream& s) { s.setstate(std::ios::failbit); }

}  // namespace

bool leeEntero(std::istream& s, std::uint32_t maximo, std::uint32_t& valor) {
  std::string token;
  if (!siguienteToken(s, token)) return false;
  std::uint32_t leido = 0;
  const char* fin = token.data() + token.size();
  auto [p, ec] = std::from_chars(token.data(), fin, leido);
  if (ec != std::errc() || p != fin || leido > maximo) {
    falla(s);
    return false;
  }
  valor = leido;
  return true;
}

bool leeEnteroConSigno(std::istream& s, std::int32_t minimo, std::int32_t maximo,
                       std::int32_t& valor) {
  std::string token;
  if (!siguienteToken(s, token)) return false;
  std::int32_t leido = 0;
  const char* fin = token.data() + token.size();
  auto [p, ec] = std::from_chars(token.data(), fin, leido);
  if (ec != std::errc() || p != fin || leido < minimo || leido > maximo) {
    falla(s);
    return false;
  }
  valor = leido;
  return true;
}

bool leeReal(std::istream& s, double& valor) {
  std::string token;
  if (!siguienteToken(s, token)) return false;
  const char* inicio = token.data();
  const char* fin = inicio + token.size();
  // from_chars takes no leading plus; a plus followed by a minus stays invalid.
  if (inicio != fin && *inicio == '+' && inicio + 1 != fin && inicio[1] != '-') ++inicio;
  double leido = 0.0;
  auto [p, ec] = std::from_chars(inicio, fin, leido);
  if (ec != std::errc() || p != fin) {
    falla(s);
    return false;
  }
  valor = leido;
  return true;
}
