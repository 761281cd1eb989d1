// The pattern set: the grammar with its codes 1 to 4, the value limit, reading
// files with either line end, row access and the text form.
#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "tests/core/ArchivosDePrueba.h"
#include "core/PATRONES.h"

namespace {

// Feeds pattern text and fixture files to Patrones and checks the returned code, the table size
// and the stored floats. Loading takes two passes: the first checks the grammar and sizes the
// table, the second stores the values, and both must agree on what counts as a line. After a
// refused load the tests expect no rows at all, so getPatron gives null. This helper flattens the
// table row after row, so one comparison covers both the values and their order.
std::vector<float> valores(Patrones& p) {
  std::vector<float> v;
  for (std::uint32_t j = 0; j < p.getNumPatrones(); ++j)
    v.insert(v.end(), p.getPatron(j), p.getPatron(j) + p.getTamPatrones());
  return v;
}

std::string repite(const std::string& trozo, int veces) {
  std::string r;
  for (int i = 0; i < veces; ++i) r += trozo;
  return r;
}

// One pattern line holding 'dentro' between its parentheses.
std::string linea(const std::string& dentro) {
  std::string r = "(";
  r.append(dentro).append(")\n");
  return r;
}

TEST(Patrones, GrammarCodes) {
  struct Caso {
    const char* nombre;
    std::string texto;
    int codigo;
    int filas, columnas;  // when loaded
  };
  // Empty parentheses count as a line of zero values: alone they give PatVacio, but next to a line
  // of two values the sizes differ and the result is PatSintaxisValor. What is wrong between the
  // parentheses gives PatSintaxisValor, what is wrong around them PatSintaxisLinea. Only blanks
  // separate values, so a tab is refused on either side of the closing parenthesis, with a
  // different code.
  const Caso casos[] = {
      {"one line then an empty line", "(0.5 1)\n\n", PatOk, 1, 2},
      {"blanks after ( and before )", "( 1   2 )\n", PatOk, 1, 2},
      {"trailing blanks", "(1 2)   \n", PatOk, 1, 2},
      {"no line end at the end", "(1 2)\n(3 4)", PatOk, 2, 2},
      {"empty lines between", "(1 2)\n\n\r\n(3 4)\n", PatOk, 2, 2},
      {"comma", "(1, 2)\n", PatSintaxisValor, 0, 0},
      {"exponent", "(1e-3 2)\n", PatSintaxisValor, 0, 0},
      {"two points", "(1.2.3 4)\n", PatSintaxisValor, 0, 0},
      {"sign inside a value", "(1 +2-3)\n", PatSintaxisValor, 0, 0},
      {"tab between values", "(1\t2)\n", PatSintaxisValor, 0, 0},
      {"nested parentheses", "((1 2))\n", PatSintaxisValor, 0, 0},
      {"sign alone", "(1 + 2)\n", PatSintaxisValor, 0, 0},
      {"minus alone", "(-)\n", PatSintaxisValor, 0, 0},
      {"point alone", "(1 .)\n", PatSintaxisValor, 0, 0},
      {"sizes differ", "(1 2 3)\n(4 5)\n", PatSintaxisValor, 0, 0},
      {"() after values", "(1 2)\n()\n", PatSintaxisValor, 0, 0},
      {"() before values", "()\n(1 2)\n", PatSintaxisValor, 0, 0},
      {"blank before (", " (1 2)\n", PatSintaxisLinea, 0, 0},
      {"three blanks", "   \n", PatSintaxisLinea, 0, 0},
      {"no closing", "(1 2\n", PatSintaxisLinea, 0, 0},
      {"text after )", "(1 2)x\n", PatSintaxisLinea, 0, 0},
      {"tab after )", "(1 2)\t\n", PatSintaxisLinea, 0, 0},
      {"bad line after good ones", "(1 2)\n(3 4)\n5 6\n", PatSintaxisLinea, 0, 0},
      {"empty file", "", PatVacio, 0, 0},
      {"only empty lines", "\n\r\n\n", PatVacio, 0, 0},
      {"only ()", "()\n", PatVacio, 0, 0},
      {"only empty parentheses", "( )\n(   )\n", PatVacio, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Patrones p;
    EXPECT_EQ(p.readFromTexto(c.texto), c.codigo);
    // A refused text must report 0 rows and 0 columns, even when good lines came before the bad
    // one.
    EXPECT_EQ(p.getNumPatrones(), c.filas);
    EXPECT_EQ(p.getTamPatrones(), c.columnas);
    if (c.codigo != PatOk) {
      EXPECT_EQ(p.getPatron(0), nullptr);
    }
  }
}

TEST(Patrones, ValuesAreStoredRowAfterRow) {
  Patrones p;
  // A point may open or close a number, a plus sign is allowed, and leading zeros do not make 007
  // octal.
  ASSERT_EQ(p.readFromTexto("( 0 1 0.5 )\n(1 -1 +.25)\n(5. -.5 007)\n"), PatOk);
  EXPECT_EQ(valores(p), (std::vector<float>{0, 1, 0.5f, 1, -1, 0.25f, 5, -0.5f, 7}));
}

TEST(Patrones, ValuesBeyondFloatRangeAreMalformedAndTinyOnesStay) {
  // The largest float is 2^128 - 2^104; from halfway to 2^128 up a value rounds to
  // infinity, as strtof gives it.
  const std::string bajoLaMitad = "340282356779733661637539395458142568447";
  // This is 2^128 - 2^103, exactly between the largest float and 2^128. The tie rounds up to
  // infinity, so the value is refused; the number one lower still rounds down to FLT_MAX, even
  // with .99 added.
  const std::string mitad = "340282356779733661637539395458142568448";
  struct Caso {
    const char* nombre;
    std::string valor;
    int codigo;
    float esperado;  // when loaded
  };
  // Magnitude decides, not the count of digits: sixty leading zeros before 1.5 are fine, and 1
  // with 38 zeros fits under FLT_MAX (about 3.4e38) while 39 zeros do not. At the small end,
  // 1.4e-45 is the smallest denormal and anything far below becomes zero without an error.
  const Caso casos[] = {
      {"1 and 39 zeros", "1" + std::string(39, '0'), PatSintaxisValor, 0},
      {"negative, with decimals", "-1" + std::string(45, '0') + ".5", PatSintaxisValor, 0},
      {"halfway to 2^128", mitad, PatSintaxisValor, 0},
      {"just below halfway", "+" + bajoLaMitad + ".99", PatOk, FLT_MAX},
      {"1 and 38 zeros", "1" + std::string(38, '0'), PatOk, 1e38f},
      {"leading zeros", std::string(60, '0') + "1.5", PatOk, 1.5f},
      {"rounds to 0", "0." + std::string(60, '0') + "1", PatOk, 0.0f},
      {"a denormal", "0." + std::string(44, '0') + "14", PatOk, 1.4e-45f},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Patrones p;
    // In a later line too: the first pass refuses before any value is stored.
    ASSERT_EQ(p.readFromTexto(linea("1 2") + linea("3 " + c.valor)), c.codigo);
    if (c.codigo != PatOk) {
      EXPECT_EQ(p.getPatron(0), nullptr);
      continue;
    }
    EXPECT_EQ(p.getPatron(1)[1], c.esperado);
    // Plain equality cannot tell 0 from -0, so the sign is checked apart; the negative case
    // follows the loop.
    EXPECT_FALSE(std::signbit(p.getPatron(1)[1]));
  }
  Patrones negativo;
  ASSERT_EQ(negativo.readFromTexto(linea("-0." + std::string(60, '0') + "1")), PatOk);
  EXPECT_TRUE(std::signbit(negativo.getPatron(0)[0])) << "a zero of the value's sign";
}

// Every value is the float nearest to it, whatever the number of its digits, the
// place of its point and its sign: the ones a single division settles, the longer
// ones, and floats halfway between two others (ties go to the even one).
TEST(Patrones, ValuesAreTheNearestFloat) {
  std::mt19937_64 g(31);
  std::vector<std::string> textos = {"16777217", "16777219", "-33554434", "0.000000059604644775390625",
                                     "1.00000005960464477539062", "999999999999999", "0.000000000000001",
                                     "-0.0", "123456789012345.6"};
  for (int i = 0; i < 15000; ++i) {
    std::string t = (g() % 2) ? "-" : "";
    const int cifras = 1 + int(g() % 17), punto = int(g() % (cifras + 1));
    for (int c = 0; c < cifras; ++c) {
      if (c == punto) t += '.';
      t += char('0' + g() % 10);
    }
    textos.push_back(t);
  }
  // Floats of 24 bits and the halves between them, written out whole: 2^24 + odd.
  for (int i = 0; i < 200; ++i) textos.push_back(std::to_string((1u << 24) + 2 * (g() % 100000) + 1));
  std::string texto;
  for (const std::string& t : textos) texto += linea(t);
  Patrones p;
  ASSERT_EQ(p.readFromTexto(texto), PatOk);
  for (std::size_t i = 0; i < textos.size(); ++i) {
    float esperado = 0;
    std::from_chars(textos[i].data(), textos[i].data() + textos[i].size(), esperado);
    ASSERT_EQ(std::bit_cast<std::uint32_t>(p.getPatron(std::uint32_t(i))[0]), std::bit_cast<std::uint32_t>(esperado))
        << textos[i];
  }
}

TEST(Patrones, EitherLineEndAndNoFinalLineEndLoadTheSame) {
  for (const char* nombre :
       {"dos_patrones_crlf.PAT", "dos_patrones_lf.PAT", "dos_patrones_sin_fin.PAT"}) {
    SCOPED_TRACE(nombre);
    Patrones p;
    ASSERT_EQ(p.readFrom(prueba::fixture(nombre).c_str()), PatOk);
    // All three fixtures must give the same six floats, so neither a stray CR nor a missing last
    // line end may change a value or drop the last row.
    EXPECT_EQ(valores(p), (std::vector<float>{0, 1, 0.5f, 1, -1, 0.25f}));
  }
}

TEST(Patrones, FileThatCannotBeOpenedGivesANonzeroCode) {
  Patrones p;
  EXPECT_NE(p.readFrom(prueba::fixture("no_existe.PAT").c_str()), PatOk);
  // The first pass can be called on its own with a path, so it has to report the missing file
  // itself.
  EXPECT_NE(p.setNumTamPatrones(prueba::fixture("no_existe.PAT").c_str()), PatOk);
  EXPECT_EQ(p.getPatron(0), nullptr);
}

TEST(Patrones, FirstPassAloneSizesTheSet) {
  Patrones p;
  EXPECT_EQ(p.setNumTamPatrones(prueba::fixture("dos_patrones_crlf.PAT").c_str()), PatOk);
  EXPECT_EQ(p.getNumPatrones(), 2);
  EXPECT_EQ(p.getTamPatrones(), 3);
  // The first pass already provides the rows, so the last one can be reached; their contents are
  // not checked, since no values have been read yet.
  EXPECT_NE(p.getPatron(1), nullptr);
}

TEST(Patrones, AtMost16383ValuesInAll) {
  struct Caso {
    const char* nombre;
    std::string texto;
    int codigo;
  };
  const std::string uno = "(1)\n";
  // The limit applies to rows times columns, whatever the shape: 8191 lines of two make 16382
  // values and load, 8192 lines make 16384 and do not. In the last case the size mismatch is
  // reported rather than the limit; a count cut to 16 bits would be 65538 - 65536 = 2 and would
  // wrongly match the first line.
  const Caso casos[] = {
      {"one line of 16383", linea(repite("1 ", 16383)), PatOk},
      {"one line of 16384", linea(repite("1 ", 16384)), PatSinMemoria},
      {"16383 lines of one", repite(uno, 16383), PatOk},
      {"16384 lines of one", repite(uno, 16384), PatSinMemoria},
      {"8191 lines of two", repite("(1 2)\n", 8191), PatOk},
      {"8192 lines of two", repite("(1 2)\n", 8192), PatSinMemoria},
      // 65538 values would wrap a 16-bit count round to 2.
      {"one line of 65538", linea(repite("1 ", 65538)), PatSinMemoria},
      {"65538 after a line of 2", "(1 2)\n" + linea(repite("1 ", 65538)), PatSintaxisValor},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Patrones p;
    EXPECT_EQ(p.readFromTexto(c.texto), c.codigo);
    if (c.codigo == PatOk) {
      const std::uint32_t n = p.getNumPatrones(), t = p.getTamPatrones();
      // The bound is 16382 because two columns cannot reach the odd 16383.
      EXPECT_GE(n * t, 16382u);
      // The very last cell is read to show that the second pass filled the table to its end.
      EXPECT_EQ(p.getPatron(n - 1)[t - 1], t == 2 ? 2.0f : 1.0f);
    } else {
      EXPECT_EQ(p.getPatron(0), nullptr);
    }
  }
}

TEST(Patrones, LinesLongerThan1022CharactersAreReadWhole) {
  Patrones p;
  // 600 values in 1799 characters, and a line padded past 1022 with blanks.
  const std::string largo = linea(repite("0.5 ", 450) + repite("1 ", 150));
  ASSERT_GT(largo.size(), 1022u);
  // The 3 stands behind more than 3000 characters, so it arrives as value 600 only if the line is
  // not cut or split on the way.
  ASSERT_EQ(p.readFromTexto(largo + linea(repite("2 ", 599) + std::string(2000, ' ') + "3")),
            PatOk);
  EXPECT_EQ(p.getNumPatrones(), 2);
  EXPECT_EQ(p.getTamPatrones(), 600);
  EXPECT_EQ(p.getPatron(0)[449], 0.5f);
  EXPECT_EQ(p.getPatron(0)[599], 1.0f);
  EXPECT_EQ(p.getPatron(1)[599], 3.0f);
}

TEST(Patrones, LineIsCutAtANulByteInBothPasses) {
  // The first pass sees "\0(3 4)" as an empty line; the second must not store it.
  Patrones p;
  // The NUL is added as a single char because a string literal holding it would end there when
  // converted.
  const std::string texto = std::string("(1 2)\n") + '\0' + "(3 4)\n(5 6)\n";
  ASSERT_EQ(p.readFromTexto(texto), PatOk);
  EXPECT_EQ(valores(p), (std::vector<float>{1, 2, 5, 6}));
}

TEST(Patrones, ReloadingReleasesTheOldValues) {
  Patrones p;
  ASSERT_EQ(p.readFromTexto("(1 2)\n(3 4)\n"), PatOk);
  ASSERT_EQ(p.readFromTexto("(9)\n"), PatOk);
  EXPECT_EQ(valores(p), std::vector<float>{9});
  // A failed reload does not fall back to the earlier set: the 9 is gone and the count returns to
  // 0.
  EXPECT_EQ(p.readFromTexto("(1 x)\n"), PatSintaxisValor);
  EXPECT_EQ(p.getPatron(0), nullptr);
  EXPECT_EQ(p.getNumPatrones(), 0);
}

TEST(Patrones, RowAccessStaysInsideTheTable) {
  Patrones p;
  EXPECT_EQ(p.getPatron(0), nullptr);  // a new set has no rows
  const float fila[] = {7, 8};
  // setPatron returns 1 when the row does not exist, here because the set is still empty, and 0
  // once the row is replaced.
  EXPECT_EQ(p.setPatron(0, fila), 1);
  ASSERT_EQ(p.readFromTexto("(1 2)\n(3 4)\n"), PatOk);
  EXPECT_EQ(p.getPatron(2), nullptr);
  EXPECT_EQ(p.getPatron(1)[0], 3.0f);
  // With two rows the valid indexes are 0 and 1, so row 2 is the first one outside; the refused
  // call must leave the table as it was.
  EXPECT_EQ(p.setPatron(2, fila), 1);
  EXPECT_EQ(valores(p), (std::vector<float>{1, 2, 3, 4}));
  EXPECT_EQ(p.setPatron(1, fila), 0);
  EXPECT_EQ(valores(p), (std::vector<float>{1, 2, 7, 8}));
}

TEST(Patrones, PrintOnWritesEachRowAsAParenthesisedLine) {
  Patrones p;
  ASSERT_EQ(p.readFromTexto("(0.5 1)\n(-0.125 123456789)\n(0.00001 2)\n"), PatOk);
  std::ostringstream s;
  p.printOn(s);
  // Each value is followed by a blank and the closing parenthesis brings its own, hence the two
  // blanks. Values keep six significant digits, so 123456789 is written as 1.23457e+08.
  EXPECT_EQ(s.str(), "( 0.5 1  )\r\n( -0.125 1.23457e+08  )\r\n( 1e-05 2  )\r\n");
  // Rows written without an exponent read back; one with an exponent does not.
  Patrones q;
  EXPECT_EQ(q.readFromTexto("( 0.5 1  )\r\n( -0.125 3  )\r\n"), PatOk);
  EXPECT_EQ(valores(q), (std::vector<float>{0.5f, 1, -0.125f, 3}));
  EXPECT_EQ(q.readFromTexto(s.str()), PatSintaxisValor);
}

// Every form a value takes in the text, byte for byte against printf's %g: each
// decimal exponent of the fixed form and beyond it on both sides, every count of
// trailing zeros, roundings that carry into a new digit, signs, zeros, the float
// range's ends and what setPatron can hold that no file gives (infinities, nans);
// in rows long enough that a block of values ends inside a row.
TEST(Patrones, PrintOnWritesEveryValueAsPrintfG) {
  std::vector<float> v{0.0f, -0.0f, FLT_MIN, -FLT_MAX, FLT_MAX, std::numeric_limits<float>::denorm_min(),
                       INFINITY, -INFINITY, NAN};
  for (int x = -7; x <= 8; ++x)
    for (double c : {100000.0, 120000.0, 123000.0, 123400.0, 123450.0, 123456.0, 999999.0, 999999.6})
      for (double signo : {1.0, -1.0}) v.push_back(static_cast<float>(signo * c * std::pow(10.0, x - 5)));
  std::mt19937 azar(5);
  std::uniform_real_distribution<float> cualquiera(-2.0f, 2.0f);
  while (v.size() % 37 != 0) v.push_back(cualquiera(azar));
  const std::size_t tam = 37, filas = v.size() / tam;
  Patrones p;
  ASSERT_EQ(p.readFromTexto(repite(linea(repite("0 ", tam)), static_cast<int>(filas))), PatOk);
  std::string esperado;
  for (std::size_t j = 0; j < filas; ++j) {
    ASSERT_EQ(p.setPatron(static_cast<std::uint32_t>(j), v.data() + j * tam), 0);
    esperado += "( ";
    for (std::size_t k = 0; k < tam; ++k) {
      char b[64];
      std::snprintf(b, sizeof b, "%g ", static_cast<double>(v[j * tam + k]));
      esperado += b;
    }
    esperado += " )\r\n";
  }
  std::ostringstream s;
  p.printOn(s);
  EXPECT_EQ(s.str(), esperado);
}

}  // namespace
