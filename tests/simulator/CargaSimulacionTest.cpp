// Loading network files into simulation networks and onto the grid.
#include <gtest/gtest.h>

#include <random>

#include "CarpetaTemporal.h"
#include "RedesDePrueba.h"
#include "SinPath.h"

namespace {

const char* const kCabecera = "ZE_Lormi\r\n  2   1\r\n";

TEST(CargaSimulacion, LoadsTheExamplesInBothModes) {
  struct Caso {
    const char* archivo;
    int feedForw;
    int codigo;
  };
  const Caso casos[] = {
      {"xor.RED", 1, CargaOk},        {"xor.RED", 0, CargaOk},
      {"recurrente.RED", 0, CargaOk}, {"recurrente.RED", 1, CargaNoFeedForward},
      {"codificador.RED", 1, CargaOk},
  };
  for (const auto& caso : casos) {
    std::unique_ptr<RedNeuSim> red;
    EXPECT_EQ(cargaRedSim(ejemplo(caso.archivo).c_str(), caso.feedForw, red), caso.codigo)
        << caso.archivo << " " << caso.feedForw;
    EXPECT_EQ(red != nullptr, caso.codigo == CargaOk);
  }
}

TEST(CargaSimulacion, RefusesFilesThatAreNoWellFormedNetwork) {
  prueba::CarpetaTemporal carpeta;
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
  auto red = llena<RedNeuSimBP>(registros(
      {neurona(1, NeuSalida, 0, 0, 5, 6), neurona(2, NeuEntrada, 0, 0, 1, 2)}, {conexion(2, 1, 1.0)}));
  ASSERT_EQ(red->ordena(), 0);
  colocaEnGrilla(*red, grilla);
  EXPECT_EQ(grilla.Contenido[20][20], 0);
  EXPECT_EQ(grilla.Contenido[1][2], 1) << "the identifier after ordering";
  EXPECT_EQ(grilla.Contenido[5][6], 2);
  EXPECT_EQ(neuronaEnCelda(grilla, *red, PosGrilla{5, 6}), 2);
  EXPECT_EQ(neuronaEnCelda(grilla, *red, PosGrilla{0, 0}), 0);
  EXPECT_EQ(neuronaEnCelda(grilla, *red, PosGrilla{30, 0}), 0);
  EXPECT_EQ(neuronaEnCelda(grilla, *red, PosGrilla{0, -1}), 0);
  grilla.Contenido[7][7] = 3;
  EXPECT_EQ(neuronaEnCelda(grilla, *red, PosGrilla{7, 7}), 0) << "no neuron 3 in this network";
}

// Damaged copies of the examples either load into a network that can be placed
// and propagated, or are refused; none may read or write outside its arrays.
TEST(CargaSimulacion, DamagedFilesLoadSafelyOrAreRefused) {
  prueba::CarpetaTemporal carpeta;
  std::mt19937 azar(20261222);
  const char sustitutos[] = "0123456789 -.e\r\nZ";
  for (const char* nombre : {"xor.RED", "recurrente.RED", "codificador.RED"}) {
    const std::string original = prueba::leeArchivo(ejemplo(nombre));
    for (int intento = 0; intento < 150; ++intento) {
      std::string danado = original;
      for (int k = 0; k < 3; ++k)
        danado[azar() % danado.size()] = sustitutos[azar() % (sizeof sustitutos - 1)];
      std::string ruta = carpeta.escribe("d.RED", danado);
      for (int feedForw : {0, 1}) {
        std::unique_ptr<RedNeuSim> red;
        if (cargaRedSim(ruta.c_str(), feedForw, red) != CargaOk) continue;
        Grilla grilla;
        colocaEnGrilla(*red, grilla);
        red->propaga();
        for (std::uint16_t id = 0; id <= red->numNeuronas() + 1; ++id) red->consultaSalida(id);
      }
    }
  }
}

TEST(SinPath, TakesThePartAfterTheLastSeparatorOfEitherKind) {
  EXPECT_EQ(sinPath("C:\\REDES\\XOR.RED"), "XOR.RED");
  EXPECT_EQ(sinPath("/home/a\\b/xor.RED"), "xor.RED");
  EXPECT_EQ(sinPath("a/b\\c.RED"), "c.RED");
  EXPECT_EQ(sinPath("XOR.RED"), "XOR.RED");
}

}  // namespace
