// Pattern files through a feed-forward network into .SAL text.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/apoyo/CarpetaTemporal.h"
#include "tests/simulator/RedesDePrueba.h"
#include "simulator/model/SalidaPatrones.h"
#include "core/TextoNumeros.h"

using namespace kelto;

namespace {

// Values take six significant digits, so 0.0123456789 becomes 0.0123457, and very small or large
// ones switch to an exponent. Each value brings its own blank on both sides, which puts two blanks
// between neighbours; no values leave a bare line end.
TEST(SalidaPatrones, WritesEachValueBetweenBlanksInTheGeneralForm) {
  struct Caso {
    std::vector<float> valores;
    const char* linea;
  };
  const Caso casos[] = {
      {{0.5f, 0.0123456789f}, " 0.5  0.0123457 \r\n"},
      {{1.5e-05f}, " 1.5e-05 \r\n"},
      {{1234567.0f, -2.0f}, " 1.23457e+06  -2 \r\n"},
      {{}, "\r\n"},
  };
  for (const auto& caso : casos) {
    std::ostringstream s;
    escribeLineaSalida(s, caso.valores.data(), static_cast<std::uint16_t>(caso.valores.size()));
    EXPECT_EQ(s.str(), caso.linea);
  }
}

TEST(SalidaPatrones, PropagatesEveryPatternOfTheXorFile) {
  std::unique_ptr<RedNeuSim> red;
  ASSERT_EQ(cargaRedSim(ejemplo("xor_entrenada.RED").c_str(), 1, red), CargaOk);
  Patrones pat;
  ASSERT_EQ(cargaPatrones(ejemplo("xor.PAT").c_str(), pat, red->getNumEntradas()), 0);
  // The cast is unchecked; it relies on the mode 1 given to cargaRedSim above.
  auto& bp = static_cast<RedNeuSimBP&>(*red);
  std::string texto = propagaPatrones(bp, pat);

  // Each line is what one pass gives for that pattern's inputs.
  std::string esperado;
  for (std::uint16_t p = 0; p < 4; ++p) {
    float salida = 0.0f;
    bp.propaga(pat.getPatron(p));
    bp.salidas(&salida);
    esperado += " " + formatoGeneral(salida) + " \r\n";
    // Index 2 is the desired output, stored after the two inputs.
    EXPECT_EQ(salida > 0.5f, pat.getPatron(p)[2] > 0.5f) << "the trained network solves XOR";
  }
  EXPECT_EQ(texto, esperado);
}

TEST(SalidaPatrones, AcceptsLongerPatternsAndRefusesShorterOnes) {
  prueba::CarpetaTemporal carpeta;
  struct Caso {
    const char* contenido;
    int codigo;
  };
  const Caso casos[] = {
      {"(1 0 1 5)\r\n(0 0 0 6)\r\n", 0},
      {"(1 0 1)\r\n", 0},
      {"(1)\r\n(0)\r\n", PatNoCorresponde},
      {"1 0 1\r\n", PatSintaxisLinea},
      {"", PatVacio},
  };
  // The network size given is 2 inputs: (1 0 1 5) has values to spare, (1) is one short. Values
  // without parentheses are a syntax error, and an empty file has its own code.
  for (const auto& caso : casos) {
    Patrones pat;
    EXPECT_EQ(cargaPatrones(carpeta.escribe("p.PAT", caso.contenido).c_str(), pat, 2), caso.codigo)
        << caso.contenido;
  }
}

}  // namespace
