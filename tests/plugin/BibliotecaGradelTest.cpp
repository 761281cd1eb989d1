// The real shared library, loaded by path and bound without regard to case, the
// way the trainer loads a plug-in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "tests/apoyo/CarpetaTemporal.h"
#include "tests/plugin/EntradasGradel.h"
#include "plugin/motor/ModuloGradel.h"
#include "tests/plugin/RedDePrueba.h"
#include "core/RedEnMemoria.h"
#include "core/VerificaRed.h"
#include "core/Vexdraco.h"

namespace gradel {
namespace {

const std::string kXorRed = std::string(RN_EXAMPLES_DIR) + "/xor.RED";
const std::string kXorPat = std::string(RN_EXAMPLES_DIR) + "/xor.PAT";

// GoogleTest builds a new fixture object for each test, so bindings and scratch folder are not
// handed from one test to the next. Some tests count on this: they expect the answers given before
// a network is loaded.
class BibliotecaGradel : public ::testing::Test {
 protected:
  EntradasGradel e;
  prueba::CarpetaTemporal archivos;
};

TEST_F(BibliotecaGradel, ExportsTheEntryPointsOnly) {
  ASSERT_TRUE(e.completas());
  EXPECT_NE(e.ventana, nullptr);
  // The names are sorted because their order in the library does not matter. The comparison is
  // exact, so one extra exported symbol fails the test just as a missing one does.
  std::vector<std::string> nombres = e.biblioteca->nombresExportados();
  std::sort(nombres.begin(), nombres.end());
  EXPECT_EQ(nombres, (std::vector<std::string>{"COPIAPESOS", "ERRORGENERALIZA", "INICIALIZAPAT", "INICIALIZAPESO",
                                               "INICIALIZAPESOSEMILLA", "INICIALIZARED", "ITERACION",
                                               "LEEPARAMETROS", "PARAMETRO", "PARAMETROS", "PONPARAMETROS",
                                               "SALVAR", "VENTANA"}));
}

// The optional entries: parameters set and read without the dialog, reset by the
// next load like the dialog's; a seeded initialisation that repeats.
TEST_F(BibliotecaGradel, OptionalEntriesSetParametersAndSeedTheWeights) {
  ASSERT_TRUE(e.completas());
  // These entries are checked one by one before use, since a call through a null pointer would
  // bring down the whole test program.
  ASSERT_NE(e.ponParametros, nullptr);
  ASSERT_NE(e.leeParametros, nullptr);
  ASSERT_NE(e.inicializaPesoSemilla, nullptr);
  float eta = 0, alpha = 0;
  EXPECT_EQ(e.ponParametros(0.3f, 0.4f), 1);  // no network yet
  // Reading also answers 1 without a network, yet it still fills both outputs: they go from 0 to
  // 2.0 and 0.9, and the refused 0.3 and 0.4 leave no trace.
  EXPECT_EQ(e.leeParametros(&eta, &alpha), 1);
  EXPECT_EQ(eta, 2.0f);
  EXPECT_EQ(alpha, 0.9f);

  ASSERT_EQ(e.inicializaRed(kXorRed.c_str()), 0);
  EXPECT_EQ(e.ponParametros(0.3f, 0.4f), 0);
  EXPECT_EQ(e.leeParametros(&eta, &alpha), 0);
  EXPECT_EQ(eta, 0.3f);
  EXPECT_EQ(alpha, 0.4f);

  // Seeds the weights of the loaded network, saves it and returns the file's bytes. The calls
  // follow one another without a reload, so the second run with seed 7 starts from seeded weights
  // and must still give the first file again.
  auto pesosConSemilla = [&](std::uint32_t semilla, const char* nombre) {
    e.inicializaPesoSemilla(semilla);
    e.salvar(archivos.ruta(nombre).c_str());
    return prueba::leeArchivo(archivos.ruta(nombre));
  };
  const std::string primera = pesosConSemilla(7, "a.RED");
  EXPECT_EQ(pesosConSemilla(7, "b.RED"), primera);
  EXPECT_NE(pesosConSemilla(8, "c.RED"), primera);
  EXPECT_NE(primera, prueba::leeArchivo(kXorRed));

  ASSERT_EQ(e.inicializaRed(kXorRed.c_str()), 0);
  EXPECT_EQ(e.leeParametros(&eta, &alpha), 0);
  EXPECT_EQ(eta, 2.0f);
  EXPECT_EQ(alpha, 0.9f);
}

// The copy of the network a host shows: the records salvar writes, with the
// weights of the latest iteration; arrays too small get the counts alone.
TEST_F(BibliotecaGradel, CopiaPesosHandsOverTheWeightsOfTheLatestIteration) {
  ASSERT_NE(e.copiaPesos, nullptr);
  std::vector<NeuronaCopiada> n(8);
  std::vector<ConexionCopiada> c(8);
  // 9 is neither of the expected counts, so finding 5 and 6 later proves that the call wrote them.
  std::uint16_t nn = 9, nc = 9;
  ASSERT_EQ(e.inicializaRed(kXorRed.c_str()), 0);
  ASSERT_EQ(e.inicializaPat(kXorPat.c_str(), 0), 0);
  e.inicializaPesoSemilla(3);
  float rms = 0, max = 0;
  e.iteracion(&rms, &max);
  // Room for 4 neurons is one short of the 5 needed, although 8 connections would hold the 6. One
  // short array is enough for code 2, and both counts are still reported so that a host can size
  // its arrays and call again.
  EXPECT_EQ(e.copiaPesos(n.data(), 4, c.data(), 8, &nn, &nc), 2);
  EXPECT_EQ(nn, 5);
  EXPECT_EQ(nc, 6);
  ASSERT_EQ(e.copiaPesos(n.data(), 8, c.data(), 8, &nn, &nc), 0);

  RedEnMemoria guardada;
  const std::string ruta = archivos.ruta("a.RED");
  // No iteration may come between the copy above and this save, or the two would hold different
  // weights.
  e.salvar(ruta.c_str());
  RedNeuDisco archivo(ruta.c_str(), RedNeuDisco::entrada, 0);
  archivo.copiar(guardada);
  // The sizes are asserted first because the loops below index both sides by position, which also
  // requires the copy to follow the file's order.
  ASSERT_EQ(guardada.Neuronas.size(), nn);
  ASSERT_EQ(guardada.Conexiones.size(), nc);
  for (std::size_t i = 0; i < nn; ++i) {
    EXPECT_EQ(n[i].id, guardada.Neuronas[i].getID());
    EXPECT_EQ(n[i].tipo, guardada.Neuronas[i].getTipo());
    EXPECT_EQ(n[i].x, guardada.Neuronas[i].getPOS().X);
    EXPECT_EQ(n[i].y, guardada.Neuronas[i].getPOS().Y);
    // The file holds 6 significant digits.
    EXPECT_NEAR(n[i].umbral, guardada.Neuronas[i].getUmbral(), 1e-5 * std::fabs(n[i].umbral) + 1e-9);
  }
  for (std::size_t k = 0; k < nc; ++k) {
    EXPECT_EQ(c[k].desde, guardada.Conexiones[k].getDesde());
    EXPECT_EQ(c[k].hasta, guardada.Conexiones[k].getHasta());
    // Rounding to 6 digits moves a value by at most 5e-6 of its size, within the 1e-5 allowed:
    // 0.123456789 is saved as 0.123457, about 2.1e-7 away where 1.2e-6 is accepted. The added 1e-9
    // keeps the tolerance above zero for a zero weight.
    EXPECT_NEAR(c[k].peso, guardada.Conexiones[k].getPeso(), 1e-5 * std::fabs(c[k].peso) + 1e-9);
  }
}

// A saved network is already in the plug-in's order: it reloads and saves the same.
TEST_F(BibliotecaGradel, SavedNetworkReloadsAndSavesIdentically) {
  ASSERT_TRUE(e.completas());
  ASSERT_EQ(e.inicializaRed(kXorRed.c_str()), 0);
  std::string primera = archivos.ruta("a.RED"), segunda = archivos.ruta("b.RED");
  e.salvar(primera.c_str());
  ASSERT_EQ(e.inicializaRed(primera.c_str()), 0);
  e.salvar(segunda.c_str());
  EXPECT_EQ(prueba::leeArchivo(segunda), prueba::leeArchivo(primera));
  // This example is refused with code 2, distinct from the 3 given for a missing file.
  std::string recurrente = std::string(RN_EXAMPLES_DIR) + "/recurrente.RED";
  EXPECT_EQ(e.inicializaRed(recurrente.c_str()), 2);
}

TEST_F(BibliotecaGradel, SavedFileHoldsTheOrderedNetwork) {
  ASSERT_TRUE(e.completas());
  std::string cargada =
      "ZE_Lormi\n4 3\n1 0.5 0 0 0 1 1\n2 -0.25 2 0 1 2 2\n3 1e-07 1 2 0 3 3\n4 0 0 0 0 4 4\n"
      "1 3 0.123456789 0\n4 3 -2 1\n3 2 1500000 0\n";
  // Neurons are sorted by their third field and renumbered: old 4 becomes 2, old 2 becomes 4, and
  // 1 and 3 stay. Connections follow the new numbers, so 3 to 2 turns into 3 to 4 and 4 to 3 into
  // 2 to 3; the one into neuron 4 is written before those into 3.
  std::string esperada = "ZE_Lormi\r\n  4   3" + std::string(35, ' ') +
                         "\r\n1 0.5 0 0 0 1 1\r\n2 0 0 0 0 4 4\r\n3 1e-07 1 2 0 3 3\r\n"
                         "4 -0.25 2 0 1 2 2\r\n3 4 1.5e+06 0\r\n1 3 0.123457 0\r\n2 3 -2 1\r\n";
  ASSERT_EQ(e.inicializaRed(archivos.escribe("red.RED", cargada).c_str()), 0);
  e.salvar(archivos.ruta("salida.RED").c_str());
  EXPECT_EQ(prueba::leeArchivo(archivos.ruta("salida.RED")), esperada);
}

// The library's run and the in-process engine's run of the same calls write the
// same bytes.
TEST_F(BibliotecaGradel, TrainedNetworkSavesLikeTheEngine) {
  ASSERT_TRUE(e.completas());
  ASSERT_EQ(e.inicializaRed(kXorRed.c_str()), 0);
  ASSERT_EQ(e.inicializaPat(kXorPat.c_str(), 0), 0);
  // Only the library gets the second pattern set, so the equal results below also show that
  // loading it does not disturb training.
  ASSERT_EQ(e.inicializaPat(kXorPat.c_str(), 1), 0);
  ModuloGradel local;
  ASSERT_EQ(local.inicializaRed(kXorRed.c_str()), 0);
  ASSERT_EQ(local.inicializaPat(kXorPat.c_str(), 0), 0);
  for (int it = 0; it < 25; ++it) {
    float rms = 0, max = 0, rmsLocal = 0, maxLocal = 0;
    e.iteracion(&rms, &max);
    local.iteracion(rmsLocal, maxLocal);
    // Exact equality is meant: both runs start from the weights in the file, with no random
    // initialisation. Asserting inside the loop stops at the first iteration that differs.
    ASSERT_EQ(rms, rmsLocal);
    ASSERT_EQ(max, maxLocal);
  }
  // 0.5 is also the answer when no second set is loaded, so the result must be strictly lower to
  // show that the set was evaluated.
  EXPECT_LT(e.errorGeneraliza(), 0.5f);
  e.salvar(archivos.ruta("lib.RED").c_str());
  local.salvar(archivos.ruta("local.RED").c_str());
  std::string guardada = prueba::leeArchivo(archivos.ruta("lib.RED"));
  EXPECT_EQ(guardada, prueba::leeArchivo(archivos.ruta("local.RED")));
  EXPECT_NE(guardada, prueba::leeArchivo(kXorRed));
}

// XOR from its example file, from a fixed set of initial weights (set on the
// network object of an in-process module and saved for the library to load).
TEST_F(BibliotecaGradel, XorTrainsBelowFivePercentThroughTheEntryPoints) {
  ASSERT_TRUE(e.completas());
  ModuloGradel preparacion;
  ASSERT_EQ(preparacion.inicializaRed(kXorRed.c_str()), 0);
  RedNeuEntBP& red = *preparacion.red();
  // One weight for each of the example's six connections, in the order the loaded network keeps
  // them. The loop is bounded by the network and not by this array, so both must change together.
  const double pesos[] = {0.7, -0.4, -0.6, 0.55, 0.9, -0.8};
  for (std::uint16_t k = 0; k < red.numConexiones(); ++k)
    cambiaConexion(red, k, [&](ConexionEnt& c) { c.putPeso(pesos[k]); });
  const double umbrales[] = {0.3, -0.2, 0.1};
  // Neurons 2, 3 and 4 take 0.3, -0.2 and 0.1; the two before them keep the thresholds they were
  // loaded with.
  for (std::uint16_t i = 2; i < 5; ++i)
    cambiaNeurona(red, i, [&](NeuronaEnt& n) { n.putUmbral(umbrales[i - 2]); });
  std::string inicial = archivos.ruta("xor_inicial.RED");
  preparacion.salvar(inicial.c_str());

  ASSERT_EQ(e.inicializaRed(inicial.c_str()), 0);
  ASSERT_EQ(e.inicializaPat(kXorPat.c_str(), 0), 0);
  float rms = 1.0f, max = 1.0f;
  int iteraciones = 0;
  // The initial rms of 1 lets the loop start. The limit of 1000 turns training that does not
  // converge into a failed expectation instead of an endless run.
  while (rms >= 0.05f && iteraciones < 1000) {
    e.iteracion(&rms, &max);
    ++iteraciones;
  }
  EXPECT_LT(rms, 0.05f) << "after " << iteraciones << " iterations";
  ASSERT_EQ(e.inicializaPat(kXorPat.c_str(), 1), 0);
  EXPECT_LT(e.errorGeneraliza(), 0.05f);
}

TEST_F(BibliotecaGradel, CodesAndCarelessHost) {
  ASSERT_TRUE(e.completas());
  // Marker values: an iteration without a network must leave the host's variables untouched.
  float rms = 3.0f, max = 4.0f;
  e.iteracion(&rms, &max);
  EXPECT_EQ(rms, 3.0f);
  EXPECT_EQ(max, 4.0f);
  EXPECT_EQ(e.errorGeneraliza(), 0.5f);
  EXPECT_EQ(e.inicializaRed(archivos.ruta("missing.RED").c_str()), 3);
  ASSERT_EQ(e.inicializaRed(kXorRed.c_str()), 0);
  // A failed load must not discard the network already held; the pattern load, training and save
  // below depend on it.
  EXPECT_EQ(e.inicializaRed(archivos.ruta("missing.RED").c_str()), 3);
  // The network loaded before is still the one trained and saved.
  EXPECT_EQ(e.inicializaPat(archivos.escribe("solo.PAT", "(0 1)\n").c_str(), 0), 5);
  ASSERT_EQ(e.inicializaPat(kXorPat.c_str(), 0), 0);
  e.inicializaPeso();
  e.iteracion(&rms, &max);
  EXPECT_NE(rms, 3.0f);
  // Only set 0 has been loaded, so the generalisation error is still the fixed 0.5 even after
  // training.
  EXPECT_EQ(e.errorGeneraliza(), 0.5f);
  e.salvar(archivos.ruta("s.RED").c_str());
  EXPECT_TRUE(redBienFormada(archivos.ruta("s.RED").c_str()));
}

}  // namespace
}  // namespace gradel
