// The neuron and connection records: their text forms byte for byte, reading
// that ignores the line layout, and the activation functions.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <sstream>

#include "core/RedNeu.h"

namespace {

// Checks each record alone, through string streams. Records are printed to text, and those read
// from hand-written input are mostly printed again, so one string comparison covers all fields in
// their order. A failed read shows in the stream's fail state, while the record keeps a mixture of
// new and old fields. The activation tests check the functions' values and then that a code
// selects a function together with its own derivative.
std::string texto(const Neurona& n) {
  std::ostringstream s;
  n.printOn(s);
  return s.str();
}

std::string texto(const Conexion& c) {
  std::ostringstream s;
  c.printOn(s);
  return s.str();
}

TEST(Neurona, DefaultIsAllZeroAndConstructorLeavesThresholdTrainable) {
  Neurona vacia;
  EXPECT_EQ(texto(vacia), "0 0 0 0 0 0 0\r\n");
  Neurona n(3, -0.5, NeuOculta, FunLogistica, PosGrilla{4, 7});
  EXPECT_EQ(n.getFijoUmbral(), 0);
  // The fields are ID, threshold, type, function code, fixed flag, X and Y.
  EXPECT_EQ(texto(n), "3 -0.5 1 0 0 4 7\r\n");
}

TEST(Neurona, TextFormCoversEveryField) {
  // The record does no checking of its own: an unknown function code 7 and a column of -3 are
  // printed as given.
  Neurona n(65535, 1.5e6, NeuSalida, 7, PosGrilla{-3, 29});
  n.putFijoUmbral(1);
  EXPECT_EQ(texto(n), "65535 1.5e+06 2 7 1 -3 29\r\n");
}

TEST(Conexion, WeightsKeepSixSignificantDigits) {
  struct Caso {
    double peso;
    const char* escrito;
  };
  // Rounding comes before the choice of notation: 999999.5 rounds to 1000000, which needs seven
  // digits and so turns into 1e+06, while 123456 fits. Small values switch to an exponent below
  // 0.0001. Negative zero keeps its sign.
  const Caso casos[] = {
      {0.123456789, "0.123457"}, {1e-7, "1e-07"},     {1e6, "1e+06"},
      {123.4567, "123.457"},     {2.0, "2"},          {0.25, "0.25"},
      {-0.1234567, "-0.123457"}, {1e-5, "1e-05"},     {0.0001, "0.0001"},
      {999999.5, "1e+06"},       {123456.0, "123456"}, {-0.0, "-0"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.escrito);
    EXPECT_EQ(texto(Conexion(1, 3, c.peso, 0)), std::string("1 3 ") + c.escrito + " 0\r\n");
    // What is read back is the written value, not the original.
    std::istringstream s(texto(Conexion(1, 3, c.peso, 0)));
    Conexion leida;
    leida.readOn(s);
    ASSERT_FALSE(s.fail());
    EXPECT_EQ(leida.getPeso(), std::stod(c.escrito));
  }
}

TEST(Conexion, FixedFlagIsWrittenAsANumber) {
  EXPECT_EQ(texto(Conexion(2, 5, -3, 1)), "2 5 -3 1\r\n");
  // Any value of the flag is kept as it is, so 255 is not reduced to 1.
  EXPECT_EQ(texto(Conexion(2, 5, -3, 255)), "2 5 -3 255\r\n");
}

TEST(Neurona, ReadingIgnoresTheLineLayout) {
  // Fields are separated by any run of blanks, tabs or line ends, so a record may be spread over
  // several lines or lack a final one.
  const char* formas[] = {
      "3 -0.5 1 0 0 4 7\r\n",
      "3 -0.5 1 0 0 4 7\n",
      "3\n-0.5\r\n1 0\t0\n\n 4\n7",
      "  3   -5e-1 1 0 0 4 7",
      "3 -.5 1 0 0 4 7",
  };
  for (const char* f : formas) {
    SCOPED_TRACE(f);
    std::istringstream s(f);
    Neurona n;
    n.readOn(s);
    EXPECT_FALSE(s.fail());
    EXPECT_EQ(texto(n), "3 -0.5 1 0 0 4 7\r\n");
  }
}

TEST(Conexion, ReadingAcceptsAnyFloatingPointToken) {
  const char* formas[] = {"1 3 0.5 0", "1 3 +0.5 0", "1 3 5e-1 0", "1 3 .5 0", "1\n3\n5E-1\n0"};
  for (const char* f : formas) {
    SCOPED_TRACE(f);
    std::istringstream s(f);
    Conexion c;
    c.readOn(s);
    EXPECT_FALSE(s.fail());
    EXPECT_EQ(texto(c), "1 3 0.5 0\r\n");
  }
}

TEST(Neurona, FailedReadKeepsTheFieldsNotYetRead) {
  struct Caso {
    const char* entrada;
    const char* queda;  // the neuron after the read, starting from 9 9 9 9 9 9 9
  };
  // Reading stops at the first bad field and leaves it and all later ones at 9. A plain stream
  // extraction would store 0 or the type's limit on failure, so an ID of 70000 staying 9 shows
  // that the old value is protected. A column of 40000 exceeds the signed 16-bit maximum of 32767.
  const Caso casos[] = {
      {"", "9 9 9 9 9 9 9\r\n"},
      {"3 -0.5 1", "3 -0.5 1 9 9 9 9\r\n"},
      {"3 x 1 0 0 4 7", "3 9 9 9 9 9 9\r\n"},
      {"3 -0.5 1 0 0 4 seven", "3 -0.5 1 0 0 4 9\r\n"},
      {"70000 -0.5 1 0 0 4 7", "9 9 9 9 9 9 9\r\n"},  // beyond 16 bits
      {"-1 -0.5 1 0 0 4 7", "9 9 9 9 9 9 9\r\n"},
      {"3 -0.5 1 0 0 40000 7", "3 -0.5 1 0 0 9 9\r\n"},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.entrada);
    Neurona n(9, 9, 9, 9, PosGrilla{9, 9});
    n.putFijoUmbral(9);
    std::istringstream s(c.entrada);
    n.readOn(s);
    EXPECT_TRUE(s.fail());
    EXPECT_EQ(texto(n), c.queda);
  }
}

TEST(Conexion, FailedReadKeepsTheFieldsNotYetRead) {
  Conexion c(9, 9, 9, 9);
  std::istringstream s("1 3 peso 0");
  c.readOn(s);
  EXPECT_TRUE(s.fail());
  // The two ends are already replaced when the weight fails; the weight and the flag keep their 9.
  EXPECT_EQ(texto(c), "1 3 9 9\r\n");
}

TEST(Activacion, FunctionsAndDerivatives) {
  EXPECT_FLOAT_EQ(funcSigmoide(0.0f), 0.5f);
  EXPECT_FLOAT_EQ(funcSigmoide(2.0f), static_cast<float>(1.0 / (1.0 + std::exp(-2.0))));
  EXPECT_FLOAT_EQ(funcTanh(0.5f), static_cast<float>(std::tanh(0.5)));
  EXPECT_FLOAT_EQ(funcLineal(-3.25f), -3.25f);
  // Derivatives take the function's output, not its input: 0.5 * (1 - 0.5) gives 0.25 here, and 1
  // - 0.5 * 0.5 gives 0.75 for the hyperbolic tangent.
  EXPECT_FLOAT_EQ(derivSigmoide(0.5f), 0.25f);
  EXPECT_FLOAT_EQ(derivTanh(0.0f), 1.0f);
  EXPECT_FLOAT_EQ(derivTanh(0.5f), 0.75f);
  EXPECT_FLOAT_EQ(derivLineal(123.0f), 1.0f);
  // Saturation, not overflow, far out.
  EXPECT_FLOAT_EQ(funcSigmoide(-1000.0f), 0.0f);
  EXPECT_FLOAT_EQ(funcSigmoide(1000.0f), 1.0f);
}

TEST(Activacion, EveryCodeButOneAndTwoIsLogistic) {
  // Unknown codes fall back to the logistic function in both lookups, so a new code has to be
  // added to both or the pair no longer matches.
  for (std::uint16_t codigo : {0, 3, 4, 5, 6, 7, 8, 65535}) {
    SCOPED_TRACE(codigo);
    EXPECT_EQ(funcionDeCodigo(codigo), &funcSigmoide);
    EXPECT_EQ(derivadaDeCodigo(codigo), &derivSigmoide);
  }
  EXPECT_EQ(funcionDeCodigo(FunTangh), &funcTanh);
  EXPECT_EQ(derivadaDeCodigo(FunTangh), &derivTanh);
  EXPECT_EQ(funcionDeCodigo(FunLineal), &funcLineal);
  EXPECT_EQ(derivadaDeCodigo(FunLineal), &derivLineal);
}

}  // namespace
