#include "TextoNumeros.h"

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstring>
#include <istream>
#include <string>

// The vector path of the row formatting, where the compiler can target it.
#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define RN_FORMATO_512 1
#include <immintrin.h>
#else
#define RN_FORMATO_512 0
#endif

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

// A block of forms field by field, as the vector path stores them.
constexpr std::size_t kBloque = 32;
struct Formas {
  std::uint64_t cifras[kBloque];
  std::int32_t x[kBloque];
  std::int32_t ultima[kBloque];
  std::uint32_t negativos;  // bit i: value i is negative
  std::uint32_t exactas;    // bit i: the exact conversion writes value i

  bool exacta(std::size_t i) const { return (exactas >> i) & 1u; }
  Forma forma(std::size_t i) const {
    return Forma{cifras[i], static_cast<std::int16_t>(x[i]), static_cast<std::uint8_t>(ultima[i]),
                 ((negativos >> i) & 1u) != 0, false};
  }
  void pon(std::size_t i, const Forma& f) {
    cifras[i] = f.cifras;
    x[i] = f.x;
    ultima[i] = f.ultima;
    negativos |= std::uint32_t{f.negativo} << i;
    exactas |= std::uint32_t{f.exacta} << i;
  }
};

std::atomic<bool>& vectoresPermitidos() {
  static std::atomic<bool> permitidos{true};
  return permitidos;
}

#if RN_FORMATO_512
bool procesadorCon512() {
  static const bool tiene = __builtin_cpu_supports("avx512f");
  return tiene;
}

// GCC 12's own 512-bit intrinsics start from an undefined register, which its flow
// analysis takes for an uninitialised read.
#if !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#pragma GCC diagnostic ignored "-Wpsabi"
#endif

// The lanes whose power 10^k the table holds: 0 <= k <= kMaxPotencia.
[[gnu::target("avx512f")]] inline __mmask8 enTabla(__m512i k) {
  return _mm512_cmpge_epi64_mask(k, _mm512_setzero_si512()) &
         _mm512_cmple_epi64_mask(k, _mm512_set1_epi64(kMaxPotencia));
}

// formaDe for values i to i + 7 of the block, eight at a time: the same steps, each
// lane left to the exact conversion wherever formaDe would leave it or, for the
// few it takes by division (powers of ten above 10^5), wherever it is not a product.
[[gnu::target("avx512f")]] void formasOcho(const float* v, Formas& f, std::size_t i) {
  const __m512i uno = _mm512_set1_epi64(1);
  const __m256 flotantes = _mm256_loadu_ps(v);
  const __m512d a = _mm512_abs_pd(_mm512_cvtps_pd(flotantes));
  __mmask8 bien = _mm512_cmp_pd_mask(a, _mm512_setzero_pd(), _CMP_GT_OQ) &
                  _mm512_cmp_pd_mask(a, _mm512_set1_pd(1e300), _CMP_LT_OQ);
  // The decimal exponent's estimate from the binary one, as seisCifras makes it.
  const __m512i e2 = _mm512_sub_epi64(
      _mm512_and_si512(_mm512_srli_epi64(_mm512_castpd_si512(a), 52), _mm512_set1_epi64(0x7ff)),
      _mm512_set1_epi64(1022));
  __m512i e = _mm512_srai_epi64(_mm512_mul_epi32(_mm512_sub_epi64(e2, uno), _mm512_set1_epi64(78913)), 18);
  // The product by the exact power 10^(5 - e), once more one power down when it
  // reached 1e6; a lane whose power is not in the table takes the exact path.
  __m512i k = _mm512_sub_epi64(_mm512_set1_epi64(5), e);
  bien &= enTabla(k);
  __m512d m = _mm512_mul_pd(a, _mm512_mask_i64gather_pd(_mm512_setzero_pd(), bien, k, kPotencias, 8));
  const __mmask8 grande = _mm512_cmp_pd_mask(m, _mm512_set1_pd(1e6), _CMP_GE_OQ) & bien;
  e = _mm512_mask_add_epi64(e, grande, e, uno);
  k = _mm512_mask_sub_epi64(k, grande, k, uno);
  bien &= enTabla(k);
  m = _mm512_mask_mul_pd(m, grande & bien, a,
                         _mm512_mask_i64gather_pd(_mm512_setzero_pd(), grande & bien, k, kPotencias, 8));
  // Six digits only when the product is clear of every boundary, as in seisCifras.
  constexpr double kMargen = 1e-6;
  bien &= _mm512_cmp_pd_mask(m, _mm512_set1_pd(1e5 + kMargen), _CMP_GE_OQ) &
          _mm512_cmp_pd_mask(m, _mm512_set1_pd(1e6 - kMargen), _CMP_LE_OQ);
  m = _mm512_mask_mov_pd(_mm512_set1_pd(1e5 + 0.25), bien, m);  // the lanes left out: harmless digits
  const __m256i entera = _mm512_cvttpd_epi32(m);
  const __m512d resto = _mm512_sub_pd(m, _mm512_cvtepi32_pd(entera));
  bien &= _mm512_cmp_pd_mask(_mm512_abs_pd(_mm512_sub_pd(resto, _mm512_set1_pd(0.5))),
                             _mm512_set1_pd(kMargen), _CMP_GT_OQ);
  __m512i seis = _mm512_cvtepi32_epi64(entera);
  seis = _mm512_mask_add_epi64(seis, _mm512_cmp_pd_mask(resto, _mm512_set1_pd(0.5), _CMP_GT_OQ), seis, uno);
  const __mmask8 lleva = _mm512_cmpeq_epi64_mask(seis, _mm512_set1_epi64(1000000));
  seis = _mm512_mask_mov_epi64(seis, lleva, _mm512_set1_epi64(100000));
  e = _mm512_mask_add_epi64(e, lleva, e, uno);
  // The two halves of three digits, exact in doubles, and their table entries.
  const __m512d seisD = _mm512_cvtepi32_pd(_mm512_cvtepi64_epi32(seis));
  const __m512d altaD = _mm512_roundscale_pd(_mm512_div_pd(seisD, _mm512_set1_pd(1000.0)), _MM_FROUND_TO_NEG_INF | _MM_FROUND_NO_EXC);
  const __m512d bajaD = _mm512_sub_pd(seisD, _mm512_mul_pd(altaD, _mm512_set1_pd(1000.0)));
  const int* trios = reinterpret_cast<const int*>(kTrios.data());
  const __m256i alta = _mm256_i32gather_epi32(trios, _mm512_cvttpd_epi32(altaD), 4);
  const __m256i baja = _mm256_i32gather_epi32(trios, _mm512_cvttpd_epi32(bajaD), 4);
  const __m256i tresBytes = _mm256_set1_epi32(0xffffff);
  const __m512i d = _mm512_or_si512(_mm512_cvtepu32_epi64(_mm256_and_si256(alta, tresBytes)),
                                    _mm512_slli_epi64(_mm512_cvtepu32_epi64(_mm256_and_si256(baja, tresBytes)), 24));
  const __m256i cerosAlta = _mm256_srli_epi32(alta, 24), cerosBaja = _mm256_srli_epi32(baja, 24);
  const __m256i tres = _mm256_set1_epi32(3);
  const __m256i ceros = _mm256_blendv_epi8(cerosBaja, _mm256_add_epi32(tres, cerosAlta),
                                           _mm256_cmpeq_epi32(cerosBaja, tres));
  _mm512_storeu_si512(f.cifras + i, d);
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(f.x + i), _mm512_cvtepi64_epi32(e));
  _mm256_storeu_si256(reinterpret_cast<__m256i*>(f.ultima + i), _mm256_sub_epi32(_mm256_set1_epi32(5), ceros));
  f.negativos |= static_cast<std::uint32_t>(_mm256_movemask_ps(flotantes)) << i;
  f.exactas |= static_cast<std::uint32_t>(static_cast<std::uint8_t>(~bien)) << i;
}
#if !defined(__clang__)
#pragma GCC diagnostic pop
#endif
#else
bool procesadorCon512() { return false; }
#endif

}  // namespace

char* escribeGeneral(char* p, double valor) {
  const Forma f = formaDe(valor);
  return f.exacta ? escribeGeneralExacto(p, valor) : escribeForma(p, f);
}

char* escribeGeneralesConBlanco(char* p, const float* valores, std::size_t n) {
  // By blocks: first every value's form, which depend on nothing written, then the
  // text, where each value waits only for the end of the one before. Value by
  // value, each number's digits would wait for the previous number's length.
  const bool conVectores = formatoConVectores();
  Formas formas;
  for (std::size_t desde = 0; desde < n; desde += kBloque) {
    const std::size_t cuantos = std::min(kBloque, n - desde);
    formas.negativos = formas.exactas = 0;
    std::size_t i = 0;
#if RN_FORMATO_512
    if (conVectores)
      for (; i + 8 <= cuantos; i += 8) formasOcho(valores + desde + i, formas, i);
#endif
    for (; i < cuantos; ++i) formas.pon(i, formaDe(valores[desde + i]));
    for (i = 0; i < cuantos; ++i) {
      p = formas.exacta(i) ? escribeGeneralExacto(p, valores[desde + i]) : escribeForma(p, formas.forma(i));
      *p++ = ' ';
    }
  }
  return p;
}

void permiteVectoresFormato(bool permitir) { vectoresPermitidos().store(permitir); }

bool formatoConVectores() { return procesadorCon512() && vectoresPermitidos().load(); }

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
