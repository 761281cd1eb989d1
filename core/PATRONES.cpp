#include "core/PATRONES.h"

#include <algorithm>
#include <bit>
#include <cerrno>
#include <charconv>
#include <cstring>
#include <ostream>
#include <string_view>
#include <vector>

#include "core/LecturaEntera.h"
#include "core/TextoNumeros.h"

namespace {

bool esInicioValor(char c) {
  return c == '+' || c == '-' || c == '.' || (c >= '0' && c <= '9');
}

// Splits the text at LF, dropping a CR right before it. The last line needs no
// line end; a file ending in LF has no empty line after it.
template <typename Accion>
int porLineas(const std::string& texto, Accion accion) {
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t fin = texto.find('\n', inicio);
    if (fin == std::string::npos) fin = texto.size();
    std::size_t largo = fin - inicio;
    if (largo > 0 && fin < texto.size() && texto[fin - 1] == '\r') --largo;
    // A line is taken as a C string, as it always was: it ends at a NUL, and
    // lormi's diagnosis quotes it cut there too.
    const char* comienzo = texto.data() + inicio;
    if (const void* nulo = std::memchr(comienzo, '\0', largo))
      largo = static_cast<std::size_t>(static_cast<const char*>(nulo) - comienzo);
    if (int codigo = accion(std::string_view(comienzo, largo))) return codigo;
    inicio = fin + 1;
  }
  return 0;
}

// The fewest digits before the point (leading zeros aside) that can take a value
// of the grammar out of float range: 10^38 is below the largest float, 10^39 above.
constexpr int kDigitosQueDesbordan = 39;

// True when a well-formed value is too large for a float, so that it would be
// stored as an infinity (the grammar has no exponent: only a long integer part
// can overflow). A tiny value is no overflow: it becomes 0 or a denormal, both
// finite, as strtof gives them.
bool desbordaFloat(const char* inicio, const char* fin) {
  if (*inicio == '+' || *inicio == '-') ++inicio;
  const char* punto = std::find(inicio, fin, '.');
  const char* cifras = std::find_if(inicio, punto, [](char c) { return c != '0'; });
  if (punto - cifras < kDigitosQueDesbordan) return false;
  float v = 0.0f;
  return std::from_chars(inicio, fin, v).ec == std::errc::result_out_of_range;
}

// The powers of ten a double holds exactly, as far as the short form needs them.
constexpr double kDiezA[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                             1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};
constexpr int kCifrasCortas = 15;

// The float nearest to cifras / 10^decimales (at most 15 digits), when one
// division settles it: the digits as an integer and the power of ten are exact
// doubles, so their quotient is the decimal rounded once to a double; rounding that
// to a float gives the nearest float unless the double lies exactly halfway between
// two floats (the decimal may then be on either side), which is left to the exact
// conversion. False in that case.
bool divisionExacta(std::uint64_t cifras, std::ptrdiff_t decimales, bool negativo, float& v) {
  const double d = double(cifras) / kDiezA[decimales];
  // Between 1e-15 and 1e15 every float is normal and sits 29 bits above a double's
  // last place: halfway is the 29 low bits being 1 then zeros.
  constexpr std::uint64_t kBitsBajo = (std::uint64_t{1} << 29) - 1;
  if ((std::bit_cast<std::uint64_t>(d) & kBitsBajo) == (std::uint64_t{1} << 28)) return false;
  v = negativo ? -float(d) : float(d);
  return true;
}

// A checked value of at most 15 digits by divisionExacta; false for longer values
// and for the halfway case.
bool valorCorto(const char* inicio, const char* fin, float& v) {
  const bool negativo = *inicio == '-';
  if (negativo) ++inicio;
  if (fin - inicio > kCifrasCortas + 1) return false;
  std::uint64_t cifras = 0;
  int decimales = -1, contadas = 0;
  for (const char* c = inicio; c < fin; ++c) {
    if (*c == '.') {
      decimales = 0;
      continue;
    }
    cifras = cifras * 10 + std::uint64_t(*c - '0');
    ++contadas;
    if (decimales >= 0) ++decimales;
  }
  if (contadas > kCifrasCortas) return false;
  return divisionExacta(cifras, decimales > 0 ? decimales : 0, negativo, v);
}

// Converts one checked value; a sign or a point alone, and a value beyond float
// range, were refused by the check. A value too small for a float gives a zero
// of its sign, as strtof gives.
float valorDe(const char* inicio, const char* fin) {
  if (*inicio == '+') ++inicio;
  float v = 0.0f;
  if (valorCorto(inicio, fin, v)) return v;
  if (std::from_chars(inicio, fin, v).ec != std::errc::result_out_of_range) return v;
  return *inicio == '-' ? -0.0f : 0.0f;
}

// Checks the value that starts at c and converts it, leaving c on the blank or
// the end that follows it: a sign only first, at most one point, at least one
// digit, nothing else, and no value beyond float range. The digits gathered on
// the way give valorCorto's division under its own conditions (15 digits at
// most), so the float is the one valorDe gives.
bool analizaValor(const char*& c, const char* fin, float& v) {
  const char* comienzo = c;
  const bool negativo = *c == '-';
  if (*c == '+' || *c == '-') ++c;
  std::uint64_t cifras = 0;  // wraps harmlessly past 19 digits: then unused
  // The digits before the point, then those after it: a loop each keeps the
  // test for the point out of the loop over the digits.
  auto leeCifras = [&](const char* desde) {
    for (unsigned d; c < fin && (d = static_cast<unsigned char>(*c) - unsigned('0')) < 10; ++c)
      cifras = cifras * 10 + d;
    return c - desde;
  };
  std::ptrdiff_t digitos = leeCifras(c);
  const char* punto = nullptr;
  if (c < fin && *c == '.') {
    punto = c++;
    digitos += leeCifras(c);
  }
  // A second point, a sign after the first character, anything else.
  if (c < fin && *c != ' ') return false;
  if (digitos == 0) return false;
  if (c - comienzo >= kDigitosQueDesbordan && desbordaFloat(comienzo, c)) return false;
  if (digitos <= kCifrasCortas &&
      divisionExacta(cifras, punto != nullptr ? c - punto - 1 : 0, negativo, v))
    return true;
  v = valorDe(comienzo, c);
  return true;
}

// A line's count of values as 16 bits hold it: any count above the set's limit
// stays above it instead of wrapping round to a small, valid-looking size.
std::uint16_t cuentaAcotada(int valor) {
  const int tope = static_cast<int>(kMaxValoresPatrones) + 1;
  return static_cast<std::uint16_t>(valor < tope ? valor : tope);
}

}  // namespace

int eliminaParentesis(char* linea) {
  std::size_t largo = std::strlen(linea);
  while (largo > 1 && linea[largo - 1] == ' ') linea[--largo] = '\0';
  if (largo >= 2 && linea[0] == '(' && linea[largo - 1] == ')') {
    linea[0] = ' ';
    linea[largo - 1] = ' ';
    return 0;
  }
  return 1;
}

void eliminaBlancos(char* linea) {
  char* escribe = linea;
  for (const char* lee = linea; *lee != '\0'; ++lee) {
    if (*lee == ' ' && escribe != linea && escribe[-1] == ' ') continue;
    *escribe++ = *lee;
  }
  *escribe = '\0';
}

void strsub(char* destino, const char* origen, int inicial, int longitud) {
  // A slice reaching past the end of origen stops at its end instead of reading
  // beyond it; one starting outside origen is empty.
  const std::size_t largo = std::strlen(origen);
  std::size_t n = 0;
  if (longitud > 0 && inicial >= 0 && static_cast<std::size_t>(inicial) < largo) {
    n = std::min(static_cast<std::size_t>(longitud), largo - static_cast<std::size_t>(inicial));
    std::memcpy(destino, origen + inicial, n);
  }
  destino[n] = '\0';
}

int Patrones::analizaPatron(char* linea, int valor) {
  // One value per step of the loop: the same walk as a recursion per value, with a
  // depth that no line length can exhaust.
  const char* p = linea;
  for (;;) {
    // "At most 1 character", tested without measuring the whole rest each time.
    if (p[0] == '\0' || p[1] == '\0') {
      tamPatrones = cuentaAcotada(valor);
      return 0;
    }
    const char* c = (*p == ' ') ? p + 1 : p;
    if (!esInicioValor(*c)) return 1;
    const char* comienzo = c;
    int puntos = 0, digitos = 0;
    for (;; ++c) {
      if (*c >= '0' && *c <= '9') {
        ++digitos;
      } else if (*c == '.') {
        ++puntos;
      } else if (*c == '+' || *c == '-') {
        if (c != comienzo) return 1;
      } else if (*c == ' ' || *c == '\0') {
        break;
      } else {
        return 1;
      }
    }
    // A sign or a point alone is no number, and one stored as an infinity would
    // train every weight to nan: both are refused like any malformed value.
    if (puntos > 1 || digitos == 0) return 1;
    // Only a value as long as the digits that can overflow pays for the check.
    if (c - comienzo >= kDigitosQueDesbordan && desbordaFloat(comienzo, c)) return 1;
    if (*c == '\0') {
      tamPatrones = cuentaAcotada(valor + 1);
      return 0;
    }
    p = c;
    ++valor;
  }
}

int Patrones::conArchivo(const char* NA, int (Patrones::*paso)(const std::string&)) {
  std::string texto;
  if (!leeArchivoEntero(NA, texto, kMaxBytesPatrones)) {
    const bool demasiado = errno == EFBIG;
    libera();
    return demasiado ? PatSinMemoria : PatVacio;
  }
  return (this->*paso)(texto);
}

int Patrones::setNumTamPatrones(const char* NA) {
  return conArchivo(NA, &Patrones::setNumTamPatronesTexto);
}

int Patrones::setNumTamPatronesTexto(const std::string& texto) {
  std::uint32_t filas = 0;
  if (int codigo = recorre<false>(texto, filas)) return codigo;
  numPatrones = static_cast<std::uint16_t>(filas);
  contenido.reset(new (std::nothrow) float[filas * tamPatrones]());
  if (!contenido) {
    numPatrones = tamPatrones = 0;
    return PatSinMemoria;
  }
  return PatOk;
}

int Patrones::readFrom(const char* NA) { return conArchivo(NA, &Patrones::readFromTexto); }

int Patrones::readFromTexto(const std::string& texto) {
  // One walk checks and converts: the values of the lines already checked are
  // kept, so the text is split and scanned once.
  std::uint32_t filas = 0;
  return recorre<true>(texto, filas);
}

template <bool Convierte>
int Patrones::recorre(const std::string& texto, std::uint32_t& filas) {
  libera();
  std::uint16_t primerTam = 0;
  // The values as they are converted: a set never holds more than the limit, and
  // every value takes at least two bytes of the text (a digit and a blank or a
  // line end), so half the text bounds what one can hold.
  std::unique_ptr<float[]> valores;
  std::uint32_t capacidad = 0, guardados = 0;
  if constexpr (Convierte) {
    capacidad = static_cast<std::uint32_t>(
        std::min<std::size_t>(kMaxValoresPatrones, texto.size() / 2 + 1));
    valores.reset(new (std::nothrow) float[capacidad]);
    if (!valores) return PatSinMemoria;
  }
  const int codigo = porLineas(texto, [&](std::string_view l) -> int {
    const char* inicio = l.data();
    const char* fin = inicio + l.size();
    if (inicio == fin) return 0;
    // The blanks at the end go, never the first character; then "(" ... ")".
    while (fin - inicio > 1 && fin[-1] == ' ') --fin;
    if (fin - inicio < 2 || inicio[0] != '(' || fin[-1] != ')') return PatSintaxisLinea;
    int valor = 0;
    for (const char* c = inicio + 1; c < fin - 1;) {
      if (*c == ' ') {
        ++c;
        continue;
      }
      float v = 0.0f;
      if (!analizaValor(c, fin - 1, v)) return PatSintaxisValor;
      if constexpr (Convierte) {
        // Past the room the line is refused below for its count; it is still
        // checked to its end first, as the count is known only there.
        if (guardados < capacidad) valores[guardados++] = v;
      }
      ++valor;
    }
    tamPatrones = cuentaAcotada(valor);
    if (filas == 0) primerTam = tamPatrones;
    if (tamPatrones != primerTam) return PatSintaxisValor;
    ++filas;
    // Refused before the count can pass what 16 bits and the array hold.
    if (filas * primerTam > kMaxValoresPatrones) return PatSinMemoria;
    return 0;
  });
  if (codigo != 0) {
    tamPatrones = 0;
    filas = 0;
    return codigo;
  }
  if (filas == 0 || tamPatrones == 0) {
    numPatrones = tamPatrones = 0;
    filas = 0;
    return PatVacio;
  }
  if constexpr (Convierte) {
    numPatrones = static_cast<std::uint16_t>(filas);
    if (guardados == capacidad) {
      contenido = std::move(valores);
    } else {
      // Most of the room went unused: the set keeps only its own values.
      contenido.reset(new (std::nothrow) float[guardados]);
      if (!contenido) {
        numPatrones = tamPatrones = 0;
        return PatSinMemoria;
      }
      std::copy_n(valores.get(), guardados, contenido.get());
    }
  }
  return PatOk;
}

float* Patrones::getPatron(std::uint32_t i) {
  if (i >= numPatrones || !contenido) return nullptr;
  return contenido.get() + i * tamPatrones;
}

int Patrones::setPatron(std::uint32_t num, const float* patron) {
  if (num >= numPatrones || !contenido) return 1;
  std::memcpy(contenido.get() + num * tamPatrones, patron, tamPatrones * sizeof(float));
  return 0;
}

void Patrones::printOn(std::ostream& s) const {
  // The whole text first, then one write and one flush: the bytes each line's own
  // flush would give, without a system call per line. Each line is formed in a
  // buffer of its widest size, which stays in the cache, and appended.
  std::string linea(std::size_t(tamPatrones) * (kLargoMaxGeneral + 1) + 8, '\0');
  std::string texto;
  // About what a file of short values takes, so that the text seldom moves.
  texto.reserve(std::size_t(numPatrones) * (std::size_t(tamPatrones) * 8 + 8));
  for (std::uint32_t j = 0; j < numPatrones; ++j) {
    char* p = linea.data();
    *p++ = '(';
    *p++ = ' ';
    p = escribeGeneralesConBlanco(p, contenido.get() + std::size_t(j) * tamPatrones, tamPatrones);
    p = std::copy_n(" )\r\n", 4, p);
    texto.append(linea.data(), std::size_t(p - linea.data()));
  }
  s.write(texto.data(), static_cast<std::streamsize>(texto.size()));
  s.flush();
}

void Patrones::libera() {
  contenido.reset();
  numPatrones = tamPatrones = 0;
}
