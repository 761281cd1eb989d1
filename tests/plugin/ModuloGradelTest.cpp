/*
 * Loads networks and pattern sets from disk into a module and checks the returned codes together
 * with what the module still holds afterwards. A refused file format keeps the previous network,
 * while a network with a cycle unloads it. Pattern sets depend on the network: without one they
 * are refused, and once a network of another size is loaded the earlier sets are ignored. The
 * faulty files are written to a temporary folder, and the valid xor pair comes from the examples.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "tests/apoyo/CarpetaTemporal.h"
#include "plugin/motor/ModuloGradel.h"

namespace gradel {
namespace {

namespace fs = std::filesystem;

using Archivos = prueba::CarpetaTemporal;

const std::string kXorRed = std::string(RN_EXAMPLES_DIR) + "/xor.RED";
const std::string kXorPat = std::string(RN_EXAMPLES_DIR) + "/xor.PAT";

TEST(ModuloGradel, MalformedNetworkFilesGiveThreeAndKeepTheLoadedNetwork) {
  Archivos a;
  const std::string cabecera = "ZE_Lormi\r\n  2   1\r\n";
  struct Caso {
    const char* nombre;
    std::string texto;
  } casos[] = {
      {"idsOutOfOrder", cabecera + "2 0 0 0 0 0 0\r\n1 0 2 0 0 0 0\r\n1 2 0.5 0\r\n"},
      {"endOutsideNetwork", cabecera + "1 0 0 0 0 0 0\r\n2 0 2 0 0 0 0\r\n1 3 0.5 0\r\n"},
      {"fewerRecords", cabecera + "1 0 0 0 0 0 0\r\n2 0 2 0 0 0 0\r\n"},
      {"badMagic", "ze_lormi\r\n  2   1\r\n"},
      {"blankCountLine", "ZE_Lormi\r\n" + std::string(42, ' ') + "\r\n"},
      {"nanWeight", cabecera + "1 0 0 0 0 0 0\r\n2 0 2 0 0 0 0\r\n1 2 nan 0\r\n"},
  };
  ModuloGradel m;
  ASSERT_EQ(m.inicializaRed(kXorRed.c_str()), RedOk);
  // Unlike the 2.0 and 0.9 that a load installs, so a refused load that reset them would show in
  // the last check.
  m.putParametros({0.5f, 0.25f});
  for (const Caso& caso : casos) {
    EXPECT_EQ(m.inicializaRed(a.escribe(caso.nombre, caso.texto).c_str()), RedFormatoIncompatible)
        << caso.nombre;
  }
  EXPECT_EQ(m.inicializaRed(a.ruta("missing.RED").c_str()), RedFormatoIncompatible);
  ASSERT_NE(m.red(), nullptr);
  EXPECT_EQ(m.red()->numNeuronas(), 5);
  EXPECT_EQ(m.parametros().eta, 0.5f);
}

TEST(ModuloGradel, CycleGivesTwoAndUnloadsTheNetwork) {
  Archivos a;
  // Neuron 2 reads itself through the record "2 2", so no order puts every neuron after its
  // sources. The counts of 3 and 3 match the records, which makes the cycle the only reason to
  // refuse.
  std::string ciclo =
      "ZE_Lormi\r\n  3   3\r\n1 0 0 0 0 0 0\r\n2 0 1 0 0 0 0\r\n3 0 2 0 0 0 0\r\n"
      "1 2 0.5 0\r\n2 2 0.5 0\r\n2 3 0.5 0\r\n";
  ModuloGradel m;
  ASSERT_EQ(m.inicializaRed(kXorRed.c_str()), RedOk);
  EXPECT_EQ(m.inicializaRed(a.escribe("ciclo.RED", ciclo).c_str()), RedNoMulticapa);
  EXPECT_EQ(m.red(), nullptr);
}

TEST(ModuloGradel, PatternCodesAndCarelessCallsWithoutNetworkOrSet) {
  Archivos a;
  ModuloGradel m;
  // Marker values no call here should write: if they survive, the iteration left its outputs
  // alone.
  float rms = 7.0f, max = 8.0f;
  m.iteracion(rms, max);
  m.inicializaPeso();
  m.salvar(a.ruta("nada.RED").c_str());
  EXPECT_EQ(rms, 7.0f);
  EXPECT_EQ(max, 8.0f);
  EXPECT_EQ(m.errorGeneraliza(), 0.5f);
  EXPECT_FALSE(fs::exists(a.ruta("nada.RED")));
  EXPECT_EQ(m.inicializaPat(kXorPat.c_str(), 0), PatNoCorresponde);

  ASSERT_EQ(m.inicializaRed(kXorRed.c_str()), RedOk);
  m.iteracion(rms, max);
  EXPECT_EQ(rms, 7.0f);
  struct Caso {
    std::string texto;
    std::uint16_t codigo;
  } casos[] = {
      {"(0 1 1)\n", 0}, {"0 1 1\n", 1}, {"(0 1, 1)\n", 2}, {"\n", 3}, {"(0 1)\n(1 0)\n", 5}};
  // The valid text runs first, so the refusals after it also prove that a failed load drops the
  // set already held for that type.
  for (std::int16_t tipo : {0, 1}) {
    for (const Caso& caso : casos) {
      EXPECT_EQ(m.inicializaPat(a.escribe("p.PAT", caso.texto).c_str(), tipo), caso.codigo)
          << caso.texto;
      EXPECT_EQ(m.hayPatrones(tipo), caso.codigo == 0);
    }
  }
  EXPECT_EQ(m.errorGeneraliza(), 0.5f);
}

TEST(ModuloGradel, SetsOfAnotherSizeAreNotUsedAfterLoadingAnotherNetwork) {
  Archivos a;
  ModuloGradel m;
  ASSERT_EQ(m.inicializaRed(kXorRed.c_str()), RedOk);
  ASSERT_EQ(m.inicializaPat(kXorPat.c_str(), 0), 0);
  ASSERT_EQ(m.inicializaPat(kXorPat.c_str(), 1), 0);
  // One input and one output make rows of 2 values, while the xor sets hold rows of 3.
  std::string pequena = "ZE_Lormi\r\n  2   1\r\n1 0 0 0 0 0 0\r\n2 0 2 0 0 0 0\r\n1 2 0.5 0\r\n";
  ASSERT_EQ(m.inicializaRed(a.escribe("p.RED", pequena).c_str()), RedOk);
  float rms = 7.0f, max = 8.0f;
  m.iteracion(rms, max);
  EXPECT_EQ(rms, 7.0f);
  EXPECT_EQ(m.errorGeneraliza(), 0.5f);
}

TEST(ModuloGradel, ReloadingResetsLearningParameters) {
  ModuloGradel m;
  ASSERT_EQ(m.inicializaRed(kXorRed.c_str()), RedOk);
  m.putParametros({0.5f, 0.25f});
  ASSERT_EQ(m.inicializaRed(kXorRed.c_str()), RedOk);
  EXPECT_EQ(m.parametros().eta, 2.0f);
  EXPECT_EQ(m.parametros().alpha, 0.9f);
}

}  // namespace
}  // namespace gradel
