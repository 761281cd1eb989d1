/*
 * Checks that a designer network survives the trip to a .RED file and back, down to the bytes
 * written. Networks are built in memory, or files are written by hand in the fixture's temporary
 * folder; then guardaRedDis, cargaRedDis or incluyeRed runs and the result code, file and network
 * are compared. Saving also renumbers the network in memory, so a comparison with a loaded one has
 * to come after the save. Loading reverses the row order, which is why one comparison sorts the
 * connection lines.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "designer/model/ArchivoRedDis.h"
#include "tests/apoyo/ConCarpetaTemporal.h"
#include "tests/designer/RegistroRed.h"

using namespace vexdra;

namespace {

namespace fs = std::filesystem;

using prueba::escribeArchivo;
using prueba::leeArchivo;

// The designer's count line: a blank, N, a blank, C, blanks up to 42 bytes.
std::string lineaCuenta(int n, int c) {
  // For 3 neurons and 2 connections the text takes 4 bytes, a blank before each digit, so 38
  // blanks bring it to 42 before the CR LF.
  std::string l = " " + std::to_string(n) + " " + std::to_string(c);
  return l + std::string(42 - l.size(), ' ') + "\r\n";
}

// Header and neuron lines exactly, connection lines as a set: a load hands the
// connections back in another matrix order.
std::vector<std::string> comparable(const std::string& bytes, int neuronas) {
  // The bytes must hold at least 2 + neuronas lines, or the sort would start past the end.
  // Splitting at the line feed leaves the carriage return on each line, so a changed line ending
  // still shows.
  std::vector<std::string> lineas;
  std::istringstream s(bytes);
  for (std::string l; std::getline(s, l);) lineas.push_back(l);
  std::sort(lineas.begin() + 2 + neuronas, lineas.end());
  return lineas;
}

class ArchivoRedDisTest : public prueba::ConCarpetaTemporal {
 protected:
  // Neurons 1, 2, 4 (3 deleted) with connections 1 -> 2 and 4 -> 1.
  void redConHueco(RedNeuDis& red) {
    // add hands out the IDs itself, so the 0 given here becomes 1, 2, 3 and 4 in turn. The third
    // neuron is there only to be deleted, which leaves 4 above a gap that the save has to close.
    red.add(Neurona(0, 0.5, 0, 0, {1, 1}));
    Neurona segunda(0, -0.25, 1, 1, {2, 3});
    segunda.putFijoUmbral(1);
    red.add(segunda);
    red.add(Neurona(0, 9.0, 1, 0, {5, 5}));
    red.add(Neurona(0, 2.0, 2, 2, {29, 0}));
    red.del(3);
    red.add(Conexion(1, 2, 0.123456789, 0));
    red.add(Conexion(4, 1, -1e-7, 1));
  }
};

TEST_F(ArchivoRedDisTest, SaveCompactsAndWritesTheDesignersLayoutByteForByte) {
  RedNeuDis red;
  redConHueco(red);
  ASSERT_TRUE(guardaRedDis(red, ruta("a.RED").c_str()));
  // Old neuron 4 is written as 3, and its connection 4 -> 1 follows as 3 1. Weights carry six
  // significant digits, so 0.123456789 becomes 0.123457.
  const std::string esperado = "ZE_Lormi\r\n" + lineaCuenta(3, 2) +
                               "1 0.5 0 0 0 1 1\r\n"
                               "2 -0.25 1 1 1 2 3\r\n"
                               "3 2 2 2 0 29 0\r\n"
                               // the newest row first
                               "3 1 -1e-07 1\r\n"
                               "1 2 0.123457 0\r\n";
  EXPECT_EQ(leeArchivo(carpeta / "a.RED"), esperado);
  EXPECT_EQ(red.consulta(3).getPOS().X, 29);  // the network itself is compacted
}

TEST_F(ArchivoRedDisTest, EmptyNetworkFile) {
  RedNeuDis red;
  ASSERT_TRUE(guardaRedDis(red, ruta("v.RED").c_str()));
  EXPECT_EQ(leeArchivo(carpeta / "v.RED"), "ZE_Lormi\r\n" + lineaCuenta(0, 0));
  RedNeuDis leida;
  EXPECT_EQ(cargaRedDis(ruta("v.RED").c_str(), leida), CargaRed::cargada);
  EXPECT_EQ(leida.numNeuronas(), 0);
}

TEST_F(ArchivoRedDisTest, LoadKeepsTheIdsAndSavingAgainGivesTheSameFile) {
  RedNeuDis red;
  redConHueco(red);
  ASSERT_TRUE(guardaRedDis(red, ruta("a.RED").c_str()));
  RedNeuDis leida;
  ASSERT_EQ(cargaRedDis(ruta("a.RED").c_str(), leida), CargaRed::cargada);
  // The save above already renumbered red to 1, 2, 3, so both sides list the same IDs.
  EXPECT_EQ(registro(leida).Neuronas, registro(red).Neuronas);
  EXPECT_EQ(leida.consulta(3, 1).getFija(), 1);
  ASSERT_TRUE(guardaRedDis(leida, ruta("b.RED").c_str()));
  EXPECT_EQ(comparable(leeArchivo(carpeta / "b.RED"), 3),
            comparable(leeArchivo(carpeta / "a.RED"), 3));
  // Each load hands the rows back newest first, so a second round restores the
  // first file's connection order exactly.
  RedNeuDis otraVez;
  ASSERT_EQ(cargaRedDis(ruta("b.RED").c_str(), otraVez), CargaRed::cargada);
  ASSERT_TRUE(guardaRedDis(otraVez, ruta("c.RED").c_str()));
  EXPECT_EQ(leeArchivo(carpeta / "c.RED"), leeArchivo(carpeta / "a.RED"));
}

TEST_F(ArchivoRedDisTest, LineFeedOnlyFileLoadsTheSame) {
  escribeArchivo(carpeta / "lf.RED", "ZE_Lormi\n 2 1\n1 0.5 0 0 0 1 1\n2 1 2 0 0 3 4\n1 2 0.25 0\n");
  RedNeuDis red;
  ASSERT_EQ(cargaRedDis(ruta("lf.RED").c_str(), red), CargaRed::cargada);
  EXPECT_EQ(registro(red).Neuronas, (std::vector<std::string>{"1 0.5 0 0 0 1 1", "2 1 2 0 0 3 4"}));
  EXPECT_EQ(red.consulta(1, 2).getPeso(), 0.25);
}

TEST_F(ArchivoRedDisTest, MalformedFilesAreRefusedAndTheNetworkStaysEmpty) {
  struct Caso {
    const char* nombre;
    const char* bytes;  // nullptr: no such file
  };
  const Caso casos[] = {
      {"missing", nullptr},
      {"magic", "ze_lormi\r\n 1 0\r\n1 0 0 0 0 1 1\r\n"},
      {"no counts", "ZE_Lormi\r\n"},
      {"ids out of order", "ZE_Lormi\r\n 2 0\r\n2 0 0 0 0 1 1\r\n1 0 0 0 0 2 2\r\n"},
      {"dangling end", "ZE_Lormi\r\n 2 1\r\n1 0 0 0 0 1 1\r\n2 0 0 0 0 2 2\r\n1 9 0.5 0\r\n"},
      {"cell off grid", "ZE_Lormi\r\n 1 0\r\n1 0 0 0 0 30 1\r\n"},
      {"truncated", "ZE_Lormi\r\n 2 1\r\n1 0 0 0 0 1 1\r\n2 0 0 0 0 2 2\r\n"},
      {"infinite weight",
       "ZE_Lormi\r\n 2 1\r\n1 0 0 0 0 1 1\r\n2 0 0 0 0 2 2\r\n1 2 -inf 0\r\n"},
  };
  for (const Caso& c : casos) {
    const fs::path p = carpeta / "m.RED";
    // Removing the previous case's file keeps a case without bytes truly without a file, wherever
    // it stands in the table.
    fs::remove(p);
    if (c.bytes != nullptr) escribeArchivo(p, c.bytes);
    RedNeuDis red;
    EXPECT_EQ(cargaRedDis(p.string().c_str(), red), CargaRed::formatoIncompatible) << c.nombre;
    EXPECT_EQ(red.numNeuronas(), 0) << c.nombre;
    EXPECT_EQ(red.numConexiones(), 0) << c.nombre;
  }
}

TEST_F(ArchivoRedDisTest, MoreNeuronsThanIdsIsRefused) {
  // Apart from its size the file is well formed: the IDs ascend and the connection joins two
  // announced neurons. The count alone must therefore cause the refusal, with its own result code
  // instead of formatoIncompatible.
  std::string bytes = "ZE_Lormi\r\n 16000 1\r\n";
  for (int i = 1; i <= 16000; ++i) bytes += std::to_string(i) + " 0 0 0 0 1 1\r\n";
  bytes += "16000 1 0.5 0\r\n";
  escribeArchivo(carpeta / "g.RED", bytes);
  RedNeuDis red;
  EXPECT_EQ(cargaRedDis(ruta("g.RED").c_str(), red), CargaRed::demasiadasNeuronas);
  EXPECT_EQ(red.numNeuronas(), 0);
}

TEST_F(ArchivoRedDisTest, IncluirRedFillsTheClipboardAndItsCorners) {
  escribeArchivo(carpeta / "i.RED",
               "ZE_Lormi\r\n 2 1\r\n1 0.5 0 0 0 5 7\r\n2 1 2 0 0 2 9\r\n2 1 0.25 0\r\n");
  RNClipBoard clip;
  ASSERT_EQ(incluyeRed(ruta("i.RED").c_str(), clip), CargaRed::cargada);
  EXPECT_EQ(clip.numNeuronas(), 2);
  EXPECT_EQ(clip.consulta(2, 1).getPeso(), 0.25);
  // The corners are taken per axis: cells (5, 7) and (2, 9) give the smallest X and Y, (2, 7), and
  // the largest, (5, 9), though no neuron stands on either.
  EXPECT_EQ(clip.getInicial().X, 2);
  EXPECT_EQ(clip.getInicial().Y, 7);
  EXPECT_EQ(clip.getFinal().X, 5);
  EXPECT_EQ(clip.getFinal().Y, 9);
  RNClipBoard otro;
  EXPECT_EQ(incluyeRed(ruta("nada.RED").c_str(), otro), CargaRed::formatoIncompatible);
}

TEST_F(ArchivoRedDisTest, SaveToAnUnwritablePlaceFailsAndSaysSo) {
  RedNeuDis red;
  red.add(Neurona());
  EXPECT_FALSE(guardaRedDis(red, ruta("no/such/dir/x.RED").c_str()));
}

}  // namespace
