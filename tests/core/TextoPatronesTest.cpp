// The free text functions of the pattern reader and its value check.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/PATRONES.h"

namespace {

TEST(EliminaParentesis, StripsTrailingBlanksThenBlanksTheParentheses) {
  struct Caso {
    const char* entrada;
    int resultado;
    const char* queda;
  };
  const Caso casos[] = {
      {"(1 2)", 0, " 1 2 "},
      {"(1 2)   ", 0, " 1 2 "},
      {"()", 0, "  "},
      {"( )", 0, "   "},
      {" (1 2)", 1, " (1 2)"},
      {"(1 2", 1, "(1 2"},
      {"1 2)", 1, "1 2)"},
      {"   ", 1, " "},  // the first character always stays
      {" ", 1, " "},
      {"(", 1, "("},
      {")", 1, ")"},
      {"", 1, ""},
      {"(1)\t", 1, "(1)\t"},  // a tab is not a blank
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.entrada)));
    char linea[32];
    std::strcpy(linea, c.entrada);
    EXPECT_EQ(eliminaParentesis(linea), c.resultado);
    EXPECT_STREQ(linea, c.queda);
  }
}

TEST(EliminaBlancos, ShortensEveryRunOfBlanksToOne) {
  struct Caso {
    const char* entrada;
    const char* queda;
  };
  const Caso casos[] = {
      {"", ""},           {" ", " "},          {"    ", " "},
      {"  1   2  ", " 1 2 "}, {"1 2", "1 2"},  {"1\t\t2", "1\t\t2"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.entrada)));
    char linea[32];
    std::strcpy(linea, c.entrada);
    eliminaBlancos(linea);
    EXPECT_STREQ(linea, c.queda);
  }
}

TEST(Strsub, CopiesASliceAndTerminates) {
  struct Caso {
    int inicial, longitud;
    const char* queda;
  };
  const Caso casos[] = {{0, 3, "abc"}, {2, 4, "cdef"}, {5, 1, "f"}, {0, 6, "abcdef"},
                        {3, 0, ""},    {1, -2, ""},
                        // past the end of the source: stops there, never beyond
                        {4, 10, "ef"}, {6, 2, ""},      {9, 2, ""},  {-1, 3, ""}};
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.queda);
    char destino[16];
    std::memset(destino, 'x', sizeof destino);
    strsub(destino, "abcdef", c.inicial, c.longitud);
    EXPECT_STREQ(destino, c.queda);
  }
}

TEST(AnalizaPatron, ChecksEachValueAndCountsThem) {
  struct Caso {
    const char* linea;  // as the first pass prepares it
    int resultado;
    int cuenta;  // tamPatrones afterwards, when accepted
  };
  const Caso casos[] = {
      {" ", 0, 0},
      {"", 0, 0},
      {" 1 ", 0, 1},
      {" 0 1 0.5 ", 0, 3},
      {" 1 -1 +.25 ", 0, 3},
      {" 5. -.5 007 ", 0, 3},
      {" 1", 0, 1},  // no closing blank: the last value still counts
      {" 1.2.3 ", 1, 0},
      {" 1 +2-3 ", 1, 0},
      {" 1e-3 ", 1, 0},
      {" 1, ", 1, 0},
      {" 1\t2 ", 1, 0},
      {" a ", 1, 0},
      {" + ", 1, 0},  // a sign or a point alone is no number
      {" - ", 1, 0},
      {" . ", 1, 0},
      {" +. ", 1, 0},
      {" 1 . ", 1, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.linea)));
    Patrones p;
    std::string linea = c.linea;
    EXPECT_EQ(p.analizaPatron(linea.data(), 0), c.resultado);
    if (c.resultado == 0) {
      EXPECT_EQ(p.getTamPatrones(), c.cuenta);
    }
  }
}

TEST(AnalizaPatron, CountsOnFromTheValuesAlreadySeen) {
  Patrones p;
  std::string linea = " 4 5 ";
  EXPECT_EQ(p.analizaPatron(linea.data(), 3), 0);
  EXPECT_EQ(p.getTamPatrones(), 5);
}

}  // namespace
