// Loading network files into simulation networks and onto the grid.
#include <gtest/gtest.h>

#include <random>
#include <string>

#include "tests/apoyo/CarpetaTemporal.h"
#include "tests/simulator/RedesDePrueba.h"
#include "core/SinPath.h"
#include "core/VerificaRed.h"

using namespace kelto;

namespace {

// The signature line and the counts: two neurons and one connection must follow.
const char* const kCabecera = "ZE_Lormi\r\n  2   1\r\n";

TEST(CargaSimulacion, LoadsTheExamplesInBothModes) {
  struct Caso {
    const char* archivo;
    int feedForw;
    int codigo;
  };
  // The recurrent network loads only in general mode. As feed-forward it is refused with a code of
  // its own, because the file itself is well formed.
  const Caso casos[] = {
      {"xor.RED", 1, CargaOk},        {"xor.RED", 0, CargaOk},
      {"recurrente.RED", 0, CargaOk}, {"recurrente.RED", 1, CargaNoFeedForward},
      {"codificador.RED", 1, CargaOk},
  };
  for (const auto& caso : casos) {
    std::unique_ptr<RedNeuSim> red;
    EXPECT_EQ(cargaRedSim(ejemplo(caso.archivo).c_str(), caso.feedForw, red), caso.codigo)
        << caso.archivo << " " << caso.feedForw;
    // The pointer is set exactly when the load succeeds.
    EXPECT_EQ(red != nullptr, caso.codigo == CargaOk);
  }
}

TEST(CargaSimulacion, RefusesFilesThatAreNoWellFormedNetwork) {
  prueba::CarpetaTemporal carpeta;
  // Besides the unusable headers, each body breaks one rule: it stops after the first neuron,
  // connects to a neuron 9 that does not exist, numbers the second neuron 3, places it at column
  // 40, or gives it a threshold that is no number. The last case announces 65535 neurons and
  // connections but brings a single line.
  const std::string casos[] = {
      "",
      "no es una red\r\n",
      "ZE_Lormi\r\n",
      std::string(kCabecera) + "1 0 0 0 0 2 3\r\n",                                   // short
      std::string(kCabecera) + "1 0 0 0 0 2 3\r\n2 0 2 0 0 4 3\r\n1 9 0.5 0\r\n",     // endpoint
      std::string(kCabecera) + "1 0 0 0 0 2 3\r\n3 0 2 0 0 4 3\r\n1 2 0.5 0\r\n",     // numbering
      std::string(kCabecera) + "1 0 0 0 0 2 3\r\n2 0 2 0 0 40 3\r\n1 2 0.5 0\r\n",    // cell
      std::string(kCabecera) + "1 0 0 0 0 2 3\r\n2 nan 2 0 0 4 3\r\n1 2 0.5 0\r\n",   // nan
      "ZE_Lormi\r\n  65535   65535\r\n1 0 0 0 0 2 3\r\n",
  };
  for (const auto& contenido : casos) {
    std::unique_ptr<RedNeuSim> red;
    EXPECT_EQ(cargaRedSim(carpeta.escribe("r.RED", contenido).c_str(), 1, red), CargaArchivoErroneo)
        << contenido;
    EXPECT_EQ(red, nullptr);
  }
  std::unique_ptr<RedNeuSim> red;
  EXPECT_EQ(cargaRedSim(carpeta.ruta("falta.RED").c_str(), 0, red), CargaArchivoErroneo);
  EXPECT_EQ(cargaRedSim(carpeta.ruta().c_str(), 0, red), CargaArchivoErroneo) << "a folder";
}

TEST(CargaSimulacion, GridHoldsOnlyTheNewNetwork) {
  Grilla grilla;
  grilla.Contenido[20][20] = 17;  // left by an earlier, larger network
  // The output is listed first and the input second, so ordering has to swap their identifiers:
  // the input at (1,2) becomes 1 and the output at (5,6) becomes 2.
  auto red = llena<RedNeuSimBP>(registros(
      {neurona(1, NeuSalida, 0, 0, 5, 6), neurona(2, NeuEntrada, 0, 0, 1, 2)}, {conexion(2, 1, 1.0)}));
  // Ordering must come before placing, since the grid stores the identifiers.
  ASSERT_EQ(red->ordena(), 0);
  colocaEnGrilla(*red, grilla);
  EXPECT_EQ(grilla.Contenido[20][20], 0);
  EXPECT_EQ(grilla.Contenido[1][2], 1) << "the identifier after ordering";
  EXPECT_EQ(grilla.Contenido[5][6], 2);
  EXPECT_EQ(neuronaEnCelda(grilla, *red, PosGrilla{5, 6}), 2);
  EXPECT_EQ(neuronaEnCelda(grilla, *red, PosGrilla{0, 0}), 0);
  EXPECT_EQ(neuronaEnCelda(grilla, *red, PosGrilla{30, 0}), 0);
  EXPECT_EQ(neuronaEnCelda(grilla, *red, PosGrilla{0, -1}), 0);
  // A cell can name a neuron that the network does not have; the lookup must answer 0 instead of
  // passing the 3 on.
  grilla.Contenido[7][7] = 3;
  EXPECT_EQ(neuronaEnCelda(grilla, *red, PosGrilla{7, 7}), 0) << "no neuron 3 in this network";
}

// Damaged copies of the examples either load into a network that can be placed
// and propagated, or are refused: exactly the files that are no well-formed
// network are refused as such, a loaded network is numbered 1..N with every grid
// cell naming a neuron standing there, and identifiers out of range reach nothing.
TEST(CargaSimulacion, DamagedFilesLoadSafelyOrAreRefused) {
  prueba::CarpetaTemporal carpeta;
  // The fixed seed repeats the same damage on every run, so a failure can be reproduced.
  std::mt19937 azar(20261222);
  const char sustitutos[] = "0123456789 -.e\r\nZ";
  int cargadas = 0, rechazadas = 0;
  for (const char* nombre : {"xor.RED", "recurrente.RED", "codificador.RED"}) {
    const std::string original = prueba::leeArchivo(ejemplo(nombre));
    // Three files, 150 copies and two modes make 900 loads in all.
    for (int intento = 0; intento < 150; ++intento) {
      std::string danado = original;
      // Draws may hit the same place twice or write the character already there, so a copy has at
      // most three changed bytes and may even equal the example. The "- 1" keeps the string's
      // closing zero out of the draw.
      for (int k = 0; k < 3; ++k)
        danado[azar() % danado.size()] = sustitutos[azar() % (sizeof sustitutos - 1)];
      std::string ruta = carpeta.escribe("d.RED", danado);
      // Being well formed does not depend on the mode, so one verdict serves both loads.
      const bool bienFormada = redBienFormada(ruta.c_str());
      for (int feedForw : {0, 1}) {
        SCOPED_TRACE(std::string(nombre) + " damaged as:\n" + danado);
        std::unique_ptr<RedNeuSim> red;
        const int codigo = cargaRedSim(ruta.c_str(), feedForw, red);
        ASSERT_EQ(red != nullptr, codigo == CargaOk);
        // Checked in both directions: a well-formed file refused as feed-forward must get another
        // code than CargaArchivoErroneo.
        EXPECT_EQ(codigo == CargaArchivoErroneo, !bienFormada);
        if (!feedForw && bienFormada) {
          EXPECT_EQ(codigo, CargaOk) << "a general network refused";
        }
        if (codigo != CargaOk) {
          ++rechazadas;
          continue;
        }
        ++cargadas;
        Grilla grilla;
        colocaEnGrilla(*red, grilla);
        const std::uint16_t n = red->numNeuronas();
        for (std::uint16_t id = 1; id <= n; ++id) {
          const NeuronaSim neurona = red->consulta(id);
          ASSERT_EQ(neurona.getID(), id);
          // Asks only that the cell is not empty, not that it holds this id, so two neurons
          // sharing a cell would pass.
          EXPECT_NE(neuronaEnCelda(grilla, *red, neurona.getPOS()), 0);
        }
        // The reverse direction: whatever a cell names must have that cell as its position.
        // Together with the loop above, no neuron is left out and no cell points elsewhere.
        for (std::int16_t x = 0; x < kLadoGrilla; ++x)
          for (std::int16_t y = 0; y < kLadoGrilla; ++y)
            if (std::uint16_t id = neuronaEnCelda(grilla, *red, PosGrilla{x, y}); id != 0) {
              EXPECT_EQ(red->consulta(id).getPOS().X, x);
              EXPECT_EQ(red->consulta(id).getPOS().Y, y);
            }
        red->propaga();
        // Identifiers run from 1 to n, so 0 and n + 1 are the nearest ones outside on either side.
        EXPECT_EQ(red->consultaSalida(0), 0.0f);
        EXPECT_EQ(red->consultaSalida(static_cast<std::uint16_t>(n + 1)), 0.0f);
      }
    }
  }
  // Three changed bytes keep some copies loadable and break others: both paths ran.
  EXPECT_GT(cargadas, 0);
  EXPECT_GT(rechazadas, 0);
}

TEST(SinPath, TakesThePartAfterTheLastSeparatorOfEitherKind) {
  // Both separators count, whichever comes last: a backslash inside a slash path is passed over
  // when a slash follows it, and ends the folder part when none does.
  EXPECT_EQ(sinPath("C:\\REDES\\XOR.RED"), "XOR.RED");
  EXPECT_EQ(sinPath("/home/a\\b/xor.RED"), "xor.RED");
  EXPECT_EQ(sinPath("a/b\\c.RED"), "c.RED");
  EXPECT_EQ(sinPath("XOR.RED"), "XOR.RED");
}

}  // namespace
