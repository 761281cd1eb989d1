// The example files: each loads, passes the well-formedness check, is exactly
// what the writer produces, and holds the network its name promises.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "tests/core/ArchivosDePrueba.h"
#include "core/PATRONES.h"
#include "core/RedEnMemoria.h"
#include "core/VerificaRed.h"
#include "core/Vexdraco.h"

namespace {

namespace fs = std::filesystem;

// The extension is compared exactly, with its dot and its case. Directory iteration has no fixed
// order, so the paths are sorted to keep runs and their failure messages in the same sequence.
std::vector<fs::path> ejemplos(const std::string& extension) {
  std::vector<fs::path> r;
  for (const auto& e : fs::directory_iterator(RN_EXAMPLES_DIR))
    if (e.path().extension() == extension) r.push_back(e.path());
  std::sort(r.begin(), r.end());
  return r;
}

fs::path ejemplo(const std::string& nombre) { return fs::path(RN_EXAMPLES_DIR) / nombre; }

// Failures are recorded with EXPECT, which doesn't stop the caller: after a bad load the test goes
// on with whatever copiar put in the network.
RedEnMemoria carga(const fs::path& p) {
  RedEnMemoria r;
  RedNeuDisco f(p.c_str(), RedNeuDisco::entrada, 0);
  EXPECT_EQ(f.getAbierto(), 1) << p;
  f.copiar(r);
  EXPECT_TRUE(f.getCompleto()) << p;
  return r;
}

// A line feed must follow a carriage return, and the last byte must be a line feed: "a\r\n"
// passes, while "a\n", "a\r\nb" and an empty string fail.
bool soloCRLF(const std::string& bytes) {
  for (std::size_t i = 0; i < bytes.size(); ++i)
    if (bytes[i] == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
  return !bytes.empty() && bytes.back() == '\n';
}

class EjemplosTest : public prueba::ConCarpetaTemporal {};

TEST_F(EjemplosTest, EveryNetworkLoadsIsWellFormedAndIsWhatTheWriterWrites) {
  const auto redes = ejemplos(".RED");
  // A minimum count keeps the loop from passing without having checked a file.
  ASSERT_GE(redes.size(), 4u);
  for (const fs::path& p : redes) {
    SCOPED_TRACE(p.filename().string());
    EXPECT_TRUE(redBienFormada(p.c_str()));
    RedEnMemoria r = carga(p);
    // The same scratch file is written on each pass, so a failed save must stop the test before
    // the comparison reads the previous network's bytes.
    ASSERT_TRUE(guardaRed(r, ruta("otra.RED").c_str(), kCuentaPlugin));
    EXPECT_EQ(prueba::leeArchivo(ruta("otra.RED")), prueba::leeArchivo(p));
  }
}

TEST_F(EjemplosTest, EveryPatternFileLoadsWithCrLfLineEnds) {
  const auto patrones = ejemplos(".PAT");
  ASSERT_GE(patrones.size(), 2u);
  for (const fs::path& p : patrones) {
    SCOPED_TRACE(p.filename().string());
    Patrones pat;
    EXPECT_EQ(pat.readFrom(p.c_str()), PatOk);
    EXPECT_TRUE(soloCRLF(prueba::leeArchivo(p)));
  }
  for (const fs::path& p : ejemplos(".RED")) EXPECT_TRUE(soloCRLF(prueba::leeArchivo(p))) << p;
}

TEST_F(EjemplosTest, TopologiesAndPatternSizes) {
  struct Caso {
    const char* red;
    int entradas, ocultas, salidas, conexiones;
    const char* patrones;  // its pattern file, or null
    int numPatrones;
  };
  // Connection counts match full links between neighbouring layers in the first three rows: 2*2 +
  // 2*1 = 6 for xor and 4*2 + 2*4 = 16 for codificador.
  const Caso casos[] = {
      {"xor.RED", 2, 2, 1, 6, "xor.PAT", 4},
      {"xor_entrenada.RED", 2, 2, 1, 6, "xor.PAT", 4},
      {"codificador.RED", 4, 2, 4, 16, "codificador.PAT", 4},
      {"recurrente.RED", 2, 3, 1, 7, nullptr, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.red);
    RedEnMemoria r = carga(ejemplo(c.red));
    std::map<int, int> porTipo;
    for (const Neurona& n : r.Neuronas) ++porTipo[n.getTipo()];
    EXPECT_EQ(porTipo[NeuEntrada], c.entradas);
    EXPECT_EQ(porTipo[NeuOculta], c.ocultas);
    EXPECT_EQ(porTipo[NeuSalida], c.salidas);
    EXPECT_EQ(r.Conexiones.size(), std::size_t(c.conexiones));
    // Inputs first, outputs last, as the plug-in and the simulator order them.
    EXPECT_TRUE(std::is_sorted(r.Neuronas.begin(), r.Neuronas.end(),
                               [](const Neurona& a, const Neurona& b) {
                                 return a.getTipo() < b.getTipo();
                               }));
    if (c.patrones != nullptr) {
      Patrones p;
      ASSERT_EQ(p.readFrom(ejemplo(c.patrones).c_str()), PatOk);
      EXPECT_EQ(p.getNumPatrones(), c.numPatrones);
      // A pattern row holds inputs and expected outputs together, so xor.PAT has rows of 2 + 1 = 3
      // values.
      EXPECT_EQ(p.getTamPatrones(), c.entradas + c.salidas);
    }
  }
}

TEST_F(EjemplosTest, RecurrentNetworkHasHiddenNeuronsFeedingEachOther) {
  RedEnMemoria r = carga(ejemplo("recurrente.RED"));
  // IDs count from 1, so neuron 3 is found at index 2; at() throws if a connection names an ID
  // outside the list.
  auto oculta = [&](std::uint16_t id) { return r.Neuronas.at(id - 1).getTipo() == NeuOculta; };
  int haciaAtras = 0;
  for (const Conexion& c : r.Conexiones)
    if (oculta(c.getDesde()) && oculta(c.getHasta()) && c.getDesde() > c.getHasta())
      ++haciaAtras;
  EXPECT_GE(haciaAtras, 1);
}

TEST_F(EjemplosTest, TrainedXorSolvesItsPatterns) {
  // The neurons are stored in layer order, so one pass in ID order evaluates it.
  RedEnMemoria r = carga(ejemplo("xor_entrenada.RED"));
  Patrones p;
  ASSERT_EQ(p.readFrom(ejemplo("xor.PAT").c_str()), PatOk);
  for (std::uint32_t j = 0; j < p.getNumPatrones(); ++j) {
    const float* fila = p.getPatron(j);
    // One extra slot lets IDs index the vector directly, leaving slot 0 unused.
    std::vector<float> salida(r.Neuronas.size() + 1, 0.0f);
    salida[1] = fila[0];
    salida[2] = fila[1];
    for (const Neurona& n : r.Neuronas) {
      if (n.getTipo() == NeuEntrada) continue;
      // The threshold is added to the weighted inputs, not subtracted from them.
      double neta = n.getUmbral();
      for (const Conexion& c : r.Conexiones)
        if (c.getHasta() == n.getID()) neta += c.getPeso() * salida[c.getDesde()];
      salida[n.getID()] = funcionDeCodigo(n.getFuncActiva())(static_cast<float>(neta));
    }
    // With 2 inputs and 2 hidden neurons first, the single output has ID 5; fila[2] is its target,
    // after the two inputs.
    EXPECT_NEAR(salida[5], fila[2], 0.01) << "pattern " << j;
  }
}

}  // namespace
