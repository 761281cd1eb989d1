// The number forms every file shares: printf's %g and token reading.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <sstream>
#include <vector>

#include "core/TextoNumeros.h"

namespace {

std::string conPrintf(double v) {
  char b[64];
  std::snprintf(b, sizeof b, "%g", v);
  return b;
}

TEST(FormatoGeneral, MatchesPrintfG) {
  const double fijos[] = {0.0, -0.0, 1.0, -1.0, 0.5, 1e-5, 1e-4, 123456.0, 1234567.0,
                          999999.5, 9.999995e-5, 1e100, -1e-300, 5e-324,
                          std::numeric_limits<double>::max(),
                          std::numeric_limits<double>::infinity(),
                          -std::numeric_limits<double>::infinity()};
  for (double v : fijos) EXPECT_EQ(formatoGeneral(v), conPrintf(v)) << v;
  // Fixed seed: the same values every run, spread over many magnitudes.
  std::mt19937_64 azar(12345);
  std::uniform_real_distribution<double> mantisa(-10.0, 10.0);
  std::uniform_int_distribution<int> exponente(-12, 12);
  for (int i = 0; i < 20000; ++i) {
    double v = mantisa(azar) * std::pow(10.0, exponente(azar));
    ASSERT_EQ(formatoGeneral(v), conPrintf(v)) << v;
  }
}

// The fast path of escribeGeneral against the exact conversion it falls back on,
// where a wrong digit would hide: random bit patterns over the whole range, every
// float in steps, and each rounding boundary of six digits with its neighbours.
TEST(FormatoGeneral, EqualsTheExactConversionEverywhere) {
  auto exacto = [](double v) {
    char b[64];
    return std::string(b, std::to_chars(b, b + sizeof b, v, std::chars_format::general, 6).ptr);
  };
  std::size_t distintos = 0;
  auto compara = [&](double v) {
    if (formatoGeneral(v) != exacto(v) && ++distintos <= 10)
      ADD_FAILURE() << std::hexfloat << v << ": " << formatoGeneral(v) << " != " << exacto(v);
  };
  std::mt19937_64 azar(2024);
  for (int i = 0; i < 1000000; ++i) {
    double v = std::bit_cast<double>(azar());
    if (!std::isnan(v)) compara(v);
  }
  for (std::uint32_t bits = 0; bits < 0x7f800000u; bits += 4099) {
    compara(std::bit_cast<float>(bits));
    compara(-std::bit_cast<float>(bits));
  }
  // Six digits and a half, and six digits exactly, at every decimal exponent the
  // fast path takes and a little beyond; each with its neighbours.
  std::uniform_int_distribution<std::int64_t> cifras(100000, 999999);
  for (int x = -25; x <= 32; ++x) {
    for (int i = 0; i < 2000; ++i) {
      const double c = static_cast<double>(cifras(azar));
      for (double centro : {(c + 0.5) * std::pow(10.0, x - 5), c * std::pow(10.0, x - 5)}) {
        double v = centro;
        for (int k = 0; k < 3; ++k) v = std::nextafter(v, 0.0);
        for (int k = 0; k < 7; ++k, v = std::nextafter(v, INFINITY)) compara(v);
      }
    }
  }
  EXPECT_EQ(distintos, 0u);
}

// A row of floats, written the way the pattern files write them, with the digits
// worked out by 512-bit vectors and without: both the same bytes as each value's
// escribeGeneral with its blank. Every float in steps, both signs, the floats beside
// each six-digit rounding boundary, and the values no vector lane takes (zeros,
// infinities, nans, the smallest), in rows whose lengths leave every tail.
TEST(FormatoGeneral, RowsAreWrittenAlikeWithAndWithoutVectors) {
  std::vector<float> v{0.0f, -0.0f, INFINITY, -INFINITY, NAN, -NAN, 1e-45f, -FLT_MAX, FLT_MAX};
  for (std::uint32_t bits = 0; bits < 0x7f800000u; bits += 4099) {
    v.push_back(std::bit_cast<float>(bits));
    v.push_back(-std::bit_cast<float>(bits));
  }
  std::mt19937_64 azar(77);
  std::uniform_int_distribution<std::int64_t> cifras(100000, 999999);
  for (int x = -8; x <= 9; ++x)
    for (int i = 0; i < 500; ++i) {
      float f = static_cast<float>((static_cast<double>(cifras(azar)) + 0.5) * std::pow(10.0, x - 5));
      for (int k = 0; k < 3; ++k) f = std::nextafter(f, 0.0f);
      for (int k = 0; k < 7; ++k, f = std::nextafter(f, INFINITY)) v.push_back(f);
    }
  auto fila = [](const float* desde, std::size_t n) {
    std::string texto(n * (kLargoMaxGeneral + 1), '\0');
    texto.resize(static_cast<std::size_t>(escribeGeneralesConBlanco(texto.data(), desde, n) - texto.data()));
    return texto;
  };
  const bool hayVectores = formatoConVectores();
  std::size_t distintos = 0;
  for (std::size_t desde = 0, n = 1; desde < v.size(); desde += n, n = n % 75 + 1) {
    n = std::min(n, v.size() - desde);
    std::string esperado;
    for (std::size_t k = 0; k < n; ++k) esperado += formatoGeneral(v[desde + k]) + " ";
    permiteVectoresFormato(false);
    const std::string escalar = fila(&v[desde], n);
    permiteVectoresFormato(true);
    const std::string vectorial = fila(&v[desde], n);
    if ((escalar != esperado || vectorial != esperado) && ++distintos <= 5)
      ADD_FAILURE() << "from value " << desde << ":\n" << esperado << "\n" << escalar << "\n" << vectorial;
  }
  EXPECT_EQ(distintos, 0u);
  if (!hayVectores) GTEST_SKIP() << "this processor has no AVX-512F: only the plain way was compared";
}

TEST(LeeNumeros, RefusedTokensSetFailbitAndKeepTheValue) {
  struct Caso {
    const char* texto;
    bool acepta;
  };
  const Caso enteros[] = {{"0", true},  {"65535", true}, {"65536", false}, {"-1", false},
                          {"1.5", false}, {"x", false},  {"", false},      {"007", true}};
  for (const Caso& c : enteros) {
    SCOPED_TRACE(c.texto);
    std::istringstream s(c.texto);
    std::uint32_t v = 77;
    EXPECT_EQ(leeEntero(s, UINT16_MAX, v), c.acepta);
    EXPECT_EQ(s.fail(), !c.acepta);
    if (!c.acepta) {
      EXPECT_EQ(v, 77u);
    }
  }
  const Caso reales[] = {{"1e-3", true},   {"+2.5", true},      {"-.5", true},   {"+", false},
                         {"+-1", false},   {"1,5", false},      {"0x10", false}, {"--1", false},
                         {"1e308", true},  {"1e400", false},    {"nan", false},  {"-nan", false},
                         {"NaN(1)", false}, {"inf", false},     {"+inf", false}, {"-Infinity", false}};
  for (const Caso& c : reales) {
    SCOPED_TRACE(c.texto);
    std::istringstream s(c.texto);
    double v = 77;
    EXPECT_EQ(leeReal(s, v), c.acepta);
    if (!c.acepta) {
      EXPECT_EQ(v, 77.0);
    }
  }
}

TEST(FormatoFijo, MatchesPrintfWithItsDecimals) {
  for (double v : {0.0, -0.0, 0.5, -0.25, 2.0, double(0.9f), 1e10, -0.000004, 123.4567895, 1e300,
                   std::numeric_limits<double>::max()})
    for (int decimales : {0, 5, 6, 7}) {
      char b[400];
      std::snprintf(b, sizeof b, "%.*f", decimales, v);
      EXPECT_EQ(formatoFijo(v, decimales), b) << v << " " << decimales;
    }
}

// What the dialogs' edit fields read: the number the old conversion found at the
// start, never an infinity or a nan it did not know.
TEST(DecimalAlInicio, ReadsTheLeadingNumberAsTheOldConversionDid) {
  struct Caso {
    const char* texto;
    double valor;
  };
  for (Caso c : {Caso{"1e-3", 0.001}, Caso{"  -2.5xyz", -2.5}, Caso{"+4", 4.0}, Caso{".5", 0.5},
                 Caso{"\t.5e1", 5.0}, Caso{"7e", 7.0}, Caso{"1,5", 1.0}, Caso{"0x10", 0.0},
                 Caso{"", 0.0}, Caso{"-", 0.0}, Caso{"abc", 0.0}, Caso{"+-1", 0.0},
                 Caso{"--1", 0.0}, Caso{"- 1", 0.0}, Caso{"1e999", 0.0}, Caso{"1e-400", 0.0},
                 Caso{"inf", 0.0}, Caso{"-Infinity", 0.0}, Caso{"nan", 0.0}, Caso{"+nan", 0.0}})
    EXPECT_EQ(decimalAlInicio(c.texto), c.valor) << c.texto;
  EXPECT_TRUE(std::signbit(decimalAlInicio("-0")));
}

// A float field reads the same number, narrowed; one beyond float range is no number.
TEST(DecimalFloatAlInicio, ReadsAsTheDoubleDoesAndRefusesWhatNoFloatHolds) {
  struct Caso {
    const char* texto;
    float valor;
  };
  for (Caso c : {Caso{"0.9", 0.9f}, Caso{"  -1.5e1", -15.0f}, Caso{"3.4e38", 3.4e38f},
                 Caso{"1e39", 0.0f}, Caso{"-1e39", 0.0f}, Caso{"1e300", 0.0f}, Caso{"1e-50", 0.0f},
                 Caso{"inf", 0.0f}, Caso{"abc", 0.0f}})
    EXPECT_EQ(decimalFloatAlInicio(c.texto), c.valor) << c.texto;
}

}  // namespace
