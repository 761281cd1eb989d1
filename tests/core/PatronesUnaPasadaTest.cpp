// The one-walk pattern reader against the two passes it replaced: the same code,
// the same rows and columns and the same bits of every value, for numbers in
// every form the grammar admits and for malformed files of every kind.
#include <gtest/gtest.h>

#include <bit>
#include <charconv>
#include <cstring>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "core/PATRONES.h"

namespace {

struct Lectura {
  int codigo = -1;
  std::uint32_t filas = 0, columnas = 0;
  std::vector<std::uint32_t> bits;  // every value's bits, row after row
};

// ---- The reader as it was: a checking pass over prepared copies of each line,
// then a pass that splits the raw lines again and converts each value.

template <typename Accion>
int porLineasAntes(const std::string& texto, Accion accion) {
  std::size_t inicio = 0;
  while (inicio < texto.size()) {
    std::size_t fin = texto.find('\n', inicio);
    if (fin == std::string::npos) fin = texto.size();
    std::size_t largo = fin - inicio;
    if (largo > 0 && fin < texto.size() && texto[fin - 1] == '\r') --largo;
    const char* comienzo = texto.data() + inicio;
    if (const void* nulo = std::memchr(comienzo, '\0', largo))
      largo = static_cast<std::size_t>(static_cast<const char*>(nulo) - comienzo);
    if (int codigo = accion(std::string_view(comienzo, largo))) return codigo;
    inicio = fin + 1;
  }
  return 0;
}

constexpr double kDiezAntes[] = {1e0, 1e1, 1e2, 1e3, 1e4, 1e5, 1e6, 1e7, 1e8,
                                 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

bool valorCortoAntes(const char* inicio, const char* fin, float& v) {
  const bool negativo = *inicio == '-';
  if (negativo) ++inicio;
  if (fin - inicio > 16) return false;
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
  if (contadas > 15) return false;
  const double d = double(cifras) / kDiezAntes[decimales > 0 ? decimales : 0];
  constexpr std::uint64_t kBitsBajo = (std::uint64_t{1} << 29) - 1;
  if ((std::bit_cast<std::uint64_t>(d) & kBitsBajo) == (std::uint64_t{1} << 28)) return false;
  v = negativo ? -float(d) : float(d);
  return true;
}

float valorAntes(const char* inicio, const char* fin) {
  if (*inicio == '+') ++inicio;
  float v = 0.0f;
  if (valorCortoAntes(inicio, fin, v)) return v;
  if (std::from_chars(inicio, fin, v).ec != std::errc::result_out_of_range) return v;
  return *inicio == '-' ? -0.0f : 0.0f;
}

Lectura lecturaAntes(const std::string& texto) {
  Lectura r;
  Patrones p;  // only for analizaPatron, which sets its column count
  std::uint32_t filas = 0;
  std::uint16_t primerTam = 0;
  std::vector<char> linea;
  r.codigo = porLineasAntes(texto, [&](std::string_view l) -> int {
    linea.assign(l.begin(), l.end());
    linea.push_back('\0');
    if (eliminaParentesis(linea.data()) == 1 && linea[0] != '\0') return PatSintaxisLinea;
    if (linea[0] == '\0') return 0;
    eliminaBlancos(linea.data());
    if (p.analizaPatron(linea.data(), 0) != 0) return PatSintaxisValor;
    if (filas == 0) primerTam = p.getTamPatrones();
    if (p.getTamPatrones() != primerTam) return PatSintaxisValor;
    ++filas;
    if (filas * primerTam > kMaxValoresPatrones) return PatSinMemoria;
    return 0;
  });
  if (r.codigo != 0) return r;
  if (filas == 0 || primerTam == 0) {
    r.codigo = PatVacio;
    return r;
  }
  r.codigo = PatOk;
  r.filas = filas;
  r.columnas = primerTam;
  porLineasAntes(texto, [&](std::string_view l) -> int {
    const char* q = l.data();
    const char* fin = q + l.size();
    while (fin > q && fin[-1] == ' ') --fin;
    if (q == fin) return 0;
    ++q;
    --fin;
    for (std::uint32_t k = 0; k < primerTam; ++k) {
      while (q < fin && *q == ' ') ++q;
      const char* f = q;
      while (f < fin && *f != ' ') ++f;
      r.bits.push_back(std::bit_cast<std::uint32_t>(valorAntes(q, f)));
      q = f;
    }
    return 0;
  });
  return r;
}

// ---- The reader as it is.

Lectura lecturaAhora(const std::string& texto) {
  Lectura r;
  Patrones p;
  r.codigo = p.readFromTexto(texto);
  r.filas = p.getNumPatrones();
  r.columnas = p.getTamPatrones();
  for (std::uint32_t j = 0; j < r.filas; ++j)
    for (std::uint32_t k = 0; k < r.columnas; ++k)
      r.bits.push_back(std::bit_cast<std::uint32_t>(p.getPatron(j)[k]));
  // The first pass alone gives the same code and the same size.
  Patrones soloTam;
  EXPECT_EQ(soloTam.setNumTamPatronesTexto(texto), r.codigo) << texto;
  EXPECT_EQ(soloTam.getNumPatrones(), r.filas) << texto;
  EXPECT_EQ(soloTam.getTamPatrones(), r.columnas) << texto;
  if (r.codigo != PatOk) {
    EXPECT_EQ(p.getPatron(0), nullptr) << texto;
  }
  return r;
}

void esperaIguales(const std::string& texto) {
  const Lectura antes = lecturaAntes(texto), ahora = lecturaAhora(texto);
  ASSERT_EQ(ahora.codigo, antes.codigo) << texto;
  ASSERT_EQ(ahora.filas, antes.filas) << texto;
  ASSERT_EQ(ahora.columnas, antes.columnas) << texto;
  ASSERT_EQ(ahora.bits, antes.bits) << texto;
}

// Every form a value takes, at the edges of each conversion: signs, points at
// either end, leading zeros, 15 and 16 digits, doubles halfway between floats,
// the far ends of float range and past them.
const char* const kValores[] = {
    "0", "-0", "+0", "0.", ".0", "-.0", "+.0", "-0.000", "1", "+1", "-1", "1.", ".5", "-.5", "+.5",
    "007", "-007.250", "0.1", "0.2", "0.3", "3.14159", "-2.718281828", "999999", "1000000",
    "123456789012345", "1234567890123456", "12345678901234567890", "0.123456789012345",
    "0.1234567890123456", "12345678.9012345", "-99999999999999.9", "000000000000000000001",
    "1.000000000000000000001", "16777217", "16777219", "-33554434", "16777217.0", "0.000000059604644775390625",
    "1.00000005960464477539062", "0.000000000000001", "0.0000000000000001",
    "0.00000000000000000000000000000000000000000001", "-0.00000000000000000000000000000000000000000001",
    "0.000000000000000000000000000000000000000000000001",
    "340282346638528859811704183484516925440", "-340282346638528859811704183484516925440",
    "340282356779733642748073463979561713663", "000000000000000000000000000000000000000001.5",
    // Fifteen digits whose quotient is a double exactly halfway between two floats
    // while the decimal is not: rounding that double to a float takes the wrong one.
    "0.527049332857132", "8.57463788986206", "-0.745590478181839", "5.42406153678894"};

TEST(PatronesUnaPasada, EveryValueFormGivesTheSameBits) {
  for (const char* v : kValores) {
    SCOPED_TRACE(v);
    float exacto = 0.0f;
    const std::string_view sinMas = v[0] == '+' ? v + 1 : v;
    if (std::from_chars(sinMas.data(), sinMas.data() + sinMas.size(), exacto).ec == std::errc()) {
      Patrones p;
      if (p.readFromTexto(std::string("(") + v + ")") == PatOk) {
        EXPECT_EQ(std::bit_cast<std::uint32_t>(p.getPatron(0)[0]), std::bit_cast<std::uint32_t>(exacto));
      }
    }
    esperaIguales(std::string("(") + v + ")\n");
    esperaIguales(std::string("( ") + v + "   " + v + " )  \r\n(" + v + " " + v + ")");
  }
  // Random values of up to 20 digits, with and without sign and point, in rows of
  // every spacing.
  std::mt19937_64 g(27);
  std::string texto;
  for (int fila = 0; fila < 400; ++fila) {
    texto += '(';
    for (int k = 0; k < 9; ++k) {
      texto.append(1 + g() % 3, ' ');
      if (g() % 3 == 0) texto += (g() % 2) ? '-' : '+';
      const int cifras = 1 + int(g() % 20), punto = int(g() % (cifras + 2));
      for (int c = 0; c < cifras; ++c) {
        if (c == punto) texto += '.';
        texto += char('0' + g() % 10);
      }
    }
    texto.append(g() % 3, ' ');
    texto += (g() % 2) ? ")\r\n" : ")\n";
  }
  esperaIguales(texto);
}

TEST(PatronesUnaPasada, MalformedFilesAreRefusedWithTheSameCode) {
  const std::string muchos = [] {
    std::string r = "(";
    for (int i = 0; i < 16384; ++i) r += " 1";
    return r + ")";
  }();
  const std::string filas128 = [] {
    std::string r;
    for (int i = 0; i < 128; ++i) r += "( 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24 25 26 27 28 29 30 31 32 33 34 35 36 37 38 39 40 41 42 43 44 45 46 47 48 49 50 51 52 53 54 55 56 57 58 59 60 61 62 63 64 65 66 67 68 69 70 71 72 73 74 75 76 77 78 79 80 81 82 83 84 85 86 87 88 89 90 91 92 93 94 95 96 97 98 99 100 101 102 103 104 105 106 107 108 109 110 111 112 113 114 115 116 117 118 119 120 121 122 123 124 125 126 127 128 )\n";
    return r;
  }();
  const std::string casos[] = {
      "", "\n", "\r\n", "\n\n\n", "   ", " \n", "()", "( )", "()\n()\n", "()\n(1)\n", "(1)\n()\n",
      "(", ")", "(1", "1)", " (1)", "(1)x", "(1) )", "((1))", "(1)(2)", "[1]",
      "( 1 2 )\n( 1 )\n", "( 1 )\n( 1 2 )", "( 1 2 )\n\n( 3 4 )\n", "(1)\r", "(1)\r\r\n", "(1\r)",
      "(1\t2)", "(\t1)", "(1,5)", "(1e5)", "(1E5)", "(inf)", "(nan)", "(0x10)", "(-)", "(+)", "(.)",
      "(-.)", "(+-1)", "(--1)", "(1-)", "(1+2)", "(1..2)", "(1.2.3)", "(..)", "(1 . 2)",
      "(340282356779733661637539395458142568448)", "(-1000000000000000000000000000000000000000)",
      "(99999999999999999999999999999999999999999999999999.5)",
      std::string("(1)\n(\0 2)\n(3)", 13), std::string("(1 2\0)", 6), std::string("\0(1)", 4),
      std::string("(1)\n\0\n(2)", 9), "(1)\n(2)\n(x)\n(3)", "(1)\n(2) junk\n", muchos, muchos + "\n(1)",
      filas128 + filas128.substr(0, filas128.find('\n') + 1), filas128 + "( 1 )\n",
      filas128 + filas128.substr(0, filas128.find('\n') + 1) + "( x )\n"};
  for (const std::string& t : casos) esperaIguales(t);
}

TEST(PatronesUnaPasada, DamagedFilesAreRefusedOrReadAsBefore) {
  // A valid file with characters changed, removed or added at random places: every
  // result, refusal or load, is the old one.
  const std::string base = "( 0.5 -1 +.25 3. )\r\n(1 2 3 4)\n(  -0.000001   7  8 9  )\n( 15 -2. 3 .4 )";
  const char alfabeto[] = "0123456789+-. ()\r\n\t\0ex";
  std::mt19937_64 g(7);
  int cargados = 0;
  for (int i = 0; i < 4000; ++i) {
    std::string t = base;
    for (int cambios = 1 + int(g() % 4); cambios > 0; --cambios) {
      const std::size_t en = g() % t.size();
      const char c = alfabeto[g() % (sizeof alfabeto - 1)];
      switch (g() % 3) {
        case 0: t[en] = c; break;
        case 1: t.erase(en, 1); break;
        default: t.insert(t.begin() + std::ptrdiff_t(en), c); break;
      }
      if (t.empty()) t = "(";
    }
    esperaIguales(t);
    cargados += lecturaAntes(t).codigo == PatOk;
  }
  // The damage leaves both outcomes common enough to compare.
  EXPECT_GT(cargados, 400);
  EXPECT_LT(cargados, 3600);
}

}  // namespace
