#include "TextoNumeros.h"

#include <array>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <istream>
#include <string>

namespace {

// The powers of ten a double holds exactly.
constexpr double kPotencias[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                 1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
constexpr int kMaxPotencia = 22;

// 'a' times 10^(5 - e), rounded once: by an exact power, so within half an ulp
// of the true product; 0 when the power is not exact.
double escala(double a, int e) {
  const int k = 5 - e;
  if (k >= 0) return k <= kMaxPotencia ? a * kPotencias[k] : 0.0;
  return -k <= kMaxPotencia ? a / kPotencias[-k] : 0.0;
}

// The six significant digits of 'a' (> 0) and its decimal exponent, when they are
// certain from one rounded product. The product is the true value rounded once,
// so it lies on the same side of every boundary that matters (the halves between
// six-digit numbers, 1e5 and 1e6, all exact doubles) unless it lands on one; any
// product within 1e-6 of a boundary, ties included, is left to the exact conversion.
bool seisCifras(double a, std::uint32_t& cifras, int& exponente) {
  // a >= 2^(e2 - 1), so floor(log10(a)) is this estimate or one above it
  // (78913 / 2^18 is log10(2) to within 3e-8; a miss only costs the exact path).
  const int e2 = static_cast<int>((std::bit_cast<std::uint64_t>(a) >> 52) & 0x7ff) - 1022;
  int e = ((e2 - 1) * 78913) >> 18;
  double m = escala(a, e);
  if (m >= 1e6) m = escala(a, ++e);
  constexpr double kMargen = 1e-6;
  if (!(m >= 1e5 + kMargen && m <= 1e6 - kMargen)) return false;
  const std::uint32_t entera = static_cast<std::uint32_t>(m);
  const double resto = m - entera;
  if (std::fabs(resto - 0.5) <= kMargen) return false;
  cifras = entera + (resto > 0.5 ? 1 : 0);
  // 999999.7 rounds to 1000000: one digit more, so one power up.
  if (cifras == 1000000) {
    cifras = 100000;
    ++e;
  }
  exponente = e;
  return true;
}

// printf's %g of six digits at decimal exponent 'x': fixed notation when
// -4 <= x < 6, else exponential; trailing zeros and a trailing point removed.
// "00" to "99", two digits at a time.
constexpr auto kPares = [] {
  std::array<char, 200> t{};
  for (int i = 0; i < 100; ++i) {
    t[2 * i] = static_cast<char>('0' + i / 10);
    t[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return t;
}();

char* formaGeneral(char* p, bool negativo, std::uint32_t cifras, int x) {
  // Three independent pairs of digits rather than one chain of six divisions.
  const std::uint32_t alto = cifras / 10000, medio = cifras / 100 % 100, bajo = cifras % 100;
  char d[6];
  std::memcpy(d, &kPares[2 * alto], 2);
  std::memcpy(d + 2, &kPares[2 * medio], 2);
  std::memcpy(d + 4, &kPares[2 * bajo], 2);
  // The last digit that is not a trailing zero (cifras >= 100000: alto has no zero pair).
  const int ultima = bajo != 0    ? 5 - (bajo % 10 == 0)
                     : medio != 0 ? 3 - (medio % 10 == 0)
                                  : 1 - (alto % 10 == 0);
  if (negativo) *p++ = '-';
  if (x < -4 || x >= 6) {
    *p++ = d[0];
    if (ultima > 0) {
      *p++ = '.';
      for (int i = 1; i <= ultima; ++i) *p++ = d[i];
    }
    *p++ = 'e';
    *p++ = x < 0 ? '-' : '+';
    const int ax = x < 0 ? -x : x;
    if (ax >= 100) *p++ = static_cast<char>('0' + ax / 100);
    *p++ = static_cast<char>('0' + ax / 10 % 10);
    *p++ = static_cast<char>('0' + ax % 10);
    return p;
  }
  if (x < 0) {
    *p++ = '0';
    *p++ = '.';
    for (int i = -1; i > x; --i) *p++ = '0';
    for (int i = 0; i <= ultima; ++i) *p++ = d[i];
    return p;
  }
  for (int i = 0; i <= x; ++i) *p++ = d[i];
  if (ultima > x) {
    *p++ = '.';
    for (int i = x + 1; i <= ultima; ++i) *p++ = d[i];
  }
  return p;
}

}  // namespace

char* escribeGeneral(char* p, double valor) {
  // The common case by six exact digits; zeros, infinities, nans, the far ends of
  // the range and every doubtful rounding by the exact conversion.
  std::uint32_t cifras = 0;
  int exponente = 0;
  const double a = std::fabs(valor);
  if (a > 0.0 && a < 1e300 && seisCifras(a, cifras, exponente))
    return formaGeneral(p, std::signbit(valor), cifras, exponente);
  auto [fin, ec] = std::to_chars(p, p + kLargoMaxGeneral, valor, std::chars_format::general, 6);
  if (ec == std::errc()) return fin;
  *p = '0';
  return p + 1;
}

std::string formatoGeneral(double valor) {
  char buffer[kLargoMaxGeneral];
  return std::string(buffer, escribeGeneral(buffer, valor));
}

std::string formatoFijo(double valor, int decimales) {
  char buffer[400];  // the widest double in fixed notation has 309 digits before the point
  auto [fin, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed, decimales);
  return ec == std::errc() ? std::string(buffer, fin) : std::string();
}

double decimalAlInicio(std::string_view texto) {
  std::size_t i = 0;
  while (i < texto.size() && std::isspace(static_cast<unsigned char>(texto[i]))) ++i;
  bool negativo = false;
  if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) negativo = texto[i++] == '-';
  // Only digits or a point may start the number: no "inf", "nan" or a second sign.
  if (i == texto.size() || !(std::isdigit(static_cast<unsigned char>(texto[i])) || texto[i] == '.'))
    return 0.0;
  double valor = 0.0;
  auto r = std::from_chars(texto.data() + i, texto.data() + texto.size(), valor,
                           std::chars_format::general);
  if (r.ec != std::errc()) return 0.0;
  return negativo ? -valor : valor;
}

float decimalFloatAlInicio(std::string_view texto) {
  const float valor = static_cast<float>(decimalAlInicio(texto));
  return std::isfinite(valor) ? valor : 0.0f;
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
