#include "TextoNumeros.h"

#include <algorithm>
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
[[gnu::always_inline]] inline bool seisCifras(double a, std::uint32_t& cifras, int& exponente) {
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

// "000" to "999", three digits at a time, as the number whose low byte is the first
// digit, and in its top byte how many trailing zeros the three have: the halves of
// a number join into one word by shifts, whatever the byte order.
constexpr auto kTrios = [] {
  std::array<std::uint32_t, 1000> t{};
  for (int i = 0; i < 1000; ++i) {
    const int ceros = i == 0 ? 3 : i % 100 == 0 ? 2 : i % 10 == 0 ? 1 : 0;
    t[i] = static_cast<std::uint32_t>(('0' + i / 100) | (('0' + i / 10 % 10) << 8) |
                                      (('0' + i % 10) << 16) | (ceros << 24));
  }
  return t;
}();

// Stores the eight characters of 'w', lowest byte first, at 'p'.
void guardaOcho(char* p, std::uint64_t w) {
  if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap64(w);
  std::memcpy(p, &w, 8);
}

// A number's %g form before it is written: its six digits, where they end and its
// decimal exponent; or, for what the six-digit path leaves, a call for the exact
// conversion.
struct Forma {
  std::uint64_t cifras;  // digit i in byte i, as characters
  std::int16_t x;        // the decimal exponent of the first digit
  std::uint8_t ultima;   // the last digit that is not a trailing zero (0 to 5)
  bool negativo;
  bool exacta;  // the exact conversion writes it
};

// The form of 'valor'. Nothing here waits for the text before it, so the forms of a
// row's values are worked out side by side.
[[gnu::always_inline]] inline Forma formaDe(double valor) {
  // The common case by six exact digits; zeros, infinities, nans, the far ends of
  // the range and every doubtful rounding by the exact conversion.
  std::uint32_t seis = 0;
  int exponente = 0;
  const double a = std::fabs(valor);
  if (!(a > 0.0 && a < 1e300 && seisCifras(a, seis, exponente))) return Forma{0, 0, 0, false, true};
  // Two halves of three digits rather than one chain of six divisions, joined in a
  // register: built in memory by pieces, the word read back whole would wait for
  // the pieces to be stored.
  const std::uint32_t alta = kTrios[seis / 1000], baja = kTrios[seis % 1000];
  const std::uint64_t d = (alta & 0xffffffu) | std::uint64_t{baja & 0xffffffu} << 24;
  // The last digit that is not a trailing zero (seis >= 100000: the high half has
  // no zero first digit).
  const int ceros = baja >> 24 == 3 ? 3 + static_cast<int>(alta >> 24) : static_cast<int>(baja >> 24);
  const int ultima = 5 - ceros;
  return Forma{d, static_cast<std::int16_t>(exponente), static_cast<std::uint8_t>(ultima),
               std::signbit(valor), false};
}

// printf's %g of a six-digit form: fixed notation when -4 <= x < 6, else
// exponential; trailing zeros and a trailing point removed.
[[gnu::always_inline]] inline char* escribeForma(char* p, const Forma& f) {
  const std::uint64_t d = f.cifras;
  const int x = f.x, ultima = f.ultima;
  *p = '-';
  p += f.negativo;
  // Fixed notation, the common case: the digits go out as whole words and the end
  // is moved to where they stop. Words reach at most 16 bytes past the start,
  // within the room the caller gives (kLargoMaxGeneral).
  if (x < 0 && x >= -4) {
    // "0." and -x - 1 zeros, then the digits up to the last that is not a zero.
    std::memcpy(p, "0.000000", 8);
    p += 1 - x;
    guardaOcho(p, d);
    return p + ultima + 1;
  }
  if (x >= 0 && x < 6) {
    // The integer part; then the point and the decimals when one is not a zero.
    guardaOcho(p, d);
    p += x + 1;
    if (ultima <= x) return p;
    *p = '.';
    guardaOcho(p + 1, d >> (8 * (x + 1)));
    return p + 1 + (ultima - x);
  }
  auto cifra = [d](int i) { return static_cast<char>(d >> (8 * i)); };
  *p++ = cifra(0);
  if (ultima > 0) {
    *p++ = '.';
    for (int i = 1; i <= ultima; ++i) *p++ = cifra(i);
  }
  *p++ = 'e';
  *p++ = x < 0 ? '-' : '+';
  const int ax = x < 0 ? -x : x;
  if (ax >= 100) *p++ = static_cast<char>('0' + ax / 100);
  *p++ = static_cast<char>('0' + ax / 10 % 10);
  *p++ = static_cast<char>('0' + ax % 10);
  return p;
}

// The exact conversion, for what the six-digit path leaves.
[[gnu::noinline]] char* escribeGeneralExacto(char* p, double valor) {
  auto [fin, ec] = std::to_chars(p, p + kLargoMaxGeneral, valor, std::chars_format::general, 6);
  if (ec == std::errc()) return fin;
  *p = '0';
  return p + 1;
}

}  // namespace

char* escribeGeneral(char* p, double valor) {
  const Forma f = formaDe(valor);
  return f.exacta ? escribeGeneralExacto(p, valor) : escribeForma(p, f);
}

char* escribeGeneralesConBlanco(char* p, const float* valores, std::size_t n) {
  // By blocks: first every value's form, which depend on nothing written, then the
  // text, where each value waits only for the end of the one before. Value by
  // value, each number's digits would wait for the previous number's length.
  constexpr std::size_t kBloque = 32;
  Forma formas[kBloque];
  for (std::size_t desde = 0; desde < n; desde += kBloque) {
    const std::size_t cuantos = std::min(kBloque, n - desde);
    for (std::size_t i = 0; i < cuantos; ++i) formas[i] = formaDe(valores[desde + i]);
    for (std::size_t i = 0; i < cuantos; ++i) {
      p = formas[i].exacta ? escribeGeneralExacto(p, valores[desde + i]) : escribeForma(p, formas[i]);
      *p++ = ' ';
    }
  }
  return p;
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
