// End to end with the real back-propagation plug-in and the XOR example.
#include <filesystem>

#include "core/Vexdraco.h"
#include "tests/trainer/VentanaPrueba.h"
#include "core/VerificaRed.h"

using namespace murvo;

namespace {

const std::string kGradel = RN_ALGORITMOS_DIR "/libGradel.so";
const std::string kEjemplos = RN_EXAMPLES_DIR;

using MurvoConGradel = VentanaPrueba;

}  // namespace

TEST_F(MurvoConGradel, TrainsXorToTheErrorLimitSavesAndLoadsTheResultBack) {
  if (!std::filesystem::exists(kGradel)) GTEST_SKIP() << "the plug-in is not built: " << kGradel;
  eligeAlgoritmo(kGradel);
  ASSERT_EQ(w->estado().HayAlgoritmo, 1);
  cargaRed(kEjemplos + "/xor.RED", plat::IdNo);  // the file's own weights: a fixed run
  ASSERT_EQ(w->estado().HayRed, 1);
  cargaPatrones(kEjemplos + "/xor.PAT");
  ASSERT_EQ(w->estado().HayPatron, 1);
  EXPECT_TRUE(guion.cajas.size() == 1u);  // only the weights question

  guion.respondeDialogo(plat::RespuestaDialogo().conTexto(1902, "5000"));
  w->ejecutaComando(CM_LIMITES);
  const int iteraciones = entrena();
  EXPECT_EQ(w->estado().Iterando, 0);
  EXPECT_LT(iteraciones, 5000);
  EXPECT_LE(w->estado().error2, w->estado().ErrorMax);
  EXPECT_GT(w->estado().error1, 0.0f);

  const std::string ruta = rutaTemporal("xor-entrenada.RED");
  guion.respondeArchivo(ruta);
  guion.respondeCaja(plat::IdSi);
  EXPECT_EQ(w->CMSalvarComoArchivo(), plat::IdSi);
  EXPECT_EQ(w->estado().Modif, 0);
  ASSERT_TRUE(redBienFormada(ruta.c_str()));
  RedNeuDisco archivo(ruta.c_str(), RedNeuDisco::entrada, 0);
  EXPECT_EQ(archivo.numNeuronas(), 5);
  EXPECT_EQ(archivo.numConexiones(), 6);

  guion.cajas.clear();
  cargaRed(ruta, plat::IdNo);
  EXPECT_EQ(w->estado().HayRed, 1);
  EXPECT_EQ(w->estado().NombreArchivo, ruta);
  ASSERT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.cajas[0].texto, "Inicializar pesos?");
  // The trained weights came back: training on from them stops at once.
  cargaPatrones(kEjemplos + "/xor.PAT");
  EXPECT_EQ(entrena(), 1);
}

// "Murvo red.RED patrones.PAT [generalizacion.PAT]": the plug-in that comes with the
// toolkit, then each file as its command loads it, in that order whatever the order given.
TEST_F(MurvoConGradel, TheCommandLineLoadsThePlugInTheNetworkAndBothPatternSets) {
  if (!std::filesystem::exists(kGradel)) GTEST_SKIP() << "the plug-in is not built: " << kGradel;
  guion.respondeCaja(plat::IdNo);  // "Inicializar pesos?"
  w->abreArchivos({kEjemplos + "/xor.PAT", kEjemplos + "/xor.RED", kEjemplos + "/xor.PAT"});
  EXPECT_EQ(w->estado().HayAlgoritmo, 1);
  EXPECT_EQ(w->estado().HayRed, 1);
  EXPECT_EQ(w->estado().HayPatron, 1);
  EXPECT_EQ(w->estado().HayGenera, 1);
  EXPECT_EQ(w->estado().NombreArchivo, kEjemplos + "/xor.RED");
  ASSERT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.cajas[0].texto, "Inicializar pesos?");
}

TEST_F(MurvoConGradel, TheCommandLineRefusesWhatItsCommandsRefuse) {
  if (!std::filesystem::exists(kGradel)) GTEST_SKIP() << "the plug-in is not built: " << kGradel;
  // A pattern file given as the network: refused, and the patterns have no network.
  w->abreArchivos({kGradel, kEjemplos + "/xor.PAT", kEjemplos + "/xor.PAT.RED"});
  EXPECT_EQ(w->estado().HayAlgoritmo, 1);
  EXPECT_EQ(w->estado().HayRed, 0);
  EXPECT_EQ(w->estado().HayPatron, 0);
  ASSERT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.cajas[0].texto, "Formato de Red no Compatible...!!!");
  // A library that is no plug-in.
  guion.cajas.clear();
  w->abreArchivos({kEjemplos + "/xor.RED.so"});
  EXPECT_EQ(w->estado().HayAlgoritmo, 0);
  ASSERT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.cajas[0].texto, "No se pudo cargar la libreria..!!");
}

// A copy of the plug-in in a folder without its dialog library: the command tells
// the user why no dialog opens, and the values stay as they were.
TEST_F(MurvoConGradel, ParametersWithoutTheDialogLibrarySaySo) {
  if (!std::filesystem::exists(kGradel)) GTEST_SKIP() << "the plug-in is not built: " << kGradel;
  const std::string copia = rutaTemporal("libGradel.so");
  std::filesystem::copy_file(kGradel, copia, std::filesystem::copy_options::overwrite_existing);
  eligeAlgoritmo(copia);
  ASSERT_EQ(w->estado().HayAlgoritmo, 1);
  cargaRed(kEjemplos + "/xor.RED", plat::IdNo);
  guion.cajas.clear();
  guion.respondeCaja(plat::IdOk);
  w->ejecutaComando(CM_PARAMETROS);
  EXPECT_TRUE(guion.dialogos.empty());
  ASSERT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.cajas[0].titulo, "Parámetros del Algoritmo");
  EXPECT_EQ(guion.cajas[0].texto,
            "El algoritmo no pudo abrir su diálogo de parámetros: falta su biblioteca de diálogos "
            "(libDialogosAlgoritmos.so.1) en la carpeta del algoritmo.");
  EXPECT_EQ(guion.cajas[0].icono, plat::Icono::Exclamacion);
}
