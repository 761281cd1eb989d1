// The simulator's file commands: .SAL output, pattern errors, the C++ program.
#include <filesystem>
#include <functional>
#include <sstream>
#include <vector>

#include "simulator/model/GeneradorPrograma.h"
#include "simulator/model/SalidaPatrones.h"
#include "core/TextoNumeros.h"
#include "tests/simulator/VentanaKelto.h"

using namespace kelto;

namespace {

using TKeltoWindowArchivos = VentanaKelto;

// Answers queued in guion are used in the order the dialogs open, so the pattern file must be
// queued before the output file.
TEST_F(TKeltoWindowArchivos, PropagatesTheFourXorPatternsIntoASalFile) {
  carga(ejemplo("xor_entrenada.RED"));
  // Loading goes through the same scripted dialogs; forgetting them here lets the counts below
  // cover the pattern command alone.
  olvida();
  // The output file already exists with other text, so the exact comparison below also proves that
  // it is replaced, not appended to.
  const std::string sal = carpeta.escribe("xor.SAL", "viejo");
  guion.respondeArchivo(ejemplo("xor.PAT"));
  guion.respondeArchivo(sal);
  w->ejecutaComando(CM_PROPAGAR_PATRONES);
  ASSERT_EQ(guion.archivos.size(), 2u);
  EXPECT_EQ(guion.archivos[0].titulo, "Patrones a propagar...");
  EXPECT_EQ(guion.archivos[0].rutaInicial, "*.PAT");
  EXPECT_EQ(guion.archivos[0].tipo, plat::TipoArchivo::Abrir);
  EXPECT_EQ(guion.archivos[1].titulo, "Archivo de salida...");
  EXPECT_EQ(guion.archivos[1].rutaInicial, "*.SAL");
  EXPECT_EQ(guion.archivos[1].tipo, plat::TipoArchivo::Guardar);
  EXPECT_TRUE(guion.cajas.empty());

  // Four lines, each a blank, the output and a blank, as a separate network computes.
  std::unique_ptr<RedNeuSim> referencia;
  // A second network computes the expected text, so that the window's own outputs stay as the
  // command left them for the last check.
  ASSERT_EQ(cargaRedSim(ejemplo("xor_entrenada.RED").c_str(), 1, referencia), CargaOk);
  Patrones pat;
  ASSERT_EQ(pat.readFrom(ejemplo("xor.PAT").c_str()), 0);
  std::string esperado = propagaPatrones(static_cast<RedNeuSimBP&>(*referencia), pat);
  EXPECT_EQ(prueba::leeArchivo(sal), esperado);
  std::istringstream lineas(esperado);
  int n = 0;
  for (std::string l; std::getline(lineas, l); ++n) {
    EXPECT_EQ(l.front(), ' ');
    // getline removes the \n but keeps the \r, so a line ends in the blank after the value and
    // then \r.
    EXPECT_EQ(l.substr(l.size() - 2), " \r");
  }
  EXPECT_EQ(n, 4);
  // Exact float equality holds because both networks ran the same patterns in the same order.
  EXPECT_EQ(salida(5), referencia->consultaSalida(5)) << "the outputs of the last pattern stay";
}

// The steps form a chain: each one starts from the folder that the step before it left behind, so
// they can't be reordered or run alone.
TEST_F(TKeltoWindowArchivos, EveryFileDialogOpensWhereTheLastFileWasTakenOrSaved) {
  // Before a file has been chosen, dialogs open in the working directory.
  const std::string trabajo = std::filesystem::current_path().string();
  const std::string red = ejemplo("xor_entrenada.RED");
  const std::string ejemplos = std::filesystem::path(red).parent_path().string();
  std::filesystem::create_directories(carpeta.ruta("salidas"));
  // The output goes to a folder other than the examples, so a dialog that follows the last save
  // can be told from one that follows the last opened file.
  const std::string sal = carpeta.ruta("salidas/xor.SAL");
  struct Paso {
    const char* que;
    std::function<void()> abre;
    std::vector<std::string> carpetas;  // where its dialogs opened
  };
  const std::vector<Paso> pasos{
      {"load", [&] { carga(red); }, {trabajo}},
      {"propagate", [&] {
         guion.respondeArchivo(ejemplo("xor.PAT"));
         // Both dialogs of this step open in the examples folder: the first after the network
         // load, the second after the pattern file was picked there. Saving here then moves the
         // next dialog to "salidas".
         guion.respondeArchivo(sal);
         w->ejecutaComando(CM_PROPAGAR_PATRONES);
       }, {ejemplos, ejemplos}},
      {"generate", [&] {
         guion.respondeArchivo(std::nullopt);  // cancelled: the folder stays
         w->ejecutaComando(CM_GENERAR);
       }, {carpeta.ruta("salidas")}},
      {"load again", [&] { carga(red); }, {carpeta.ruta("salidas")}},
  };
  for (const Paso& p : pasos) {
    // Dialogs of earlier steps are dropped, so index i below matches the i-th dialog of this step.
    guion.archivos.clear();
    p.abre();
    // The size must match before the loop indexes both lists; a missing dialog would otherwise be
    // read out of range.
    ASSERT_EQ(guion.archivos.size(), p.carpetas.size()) << p.que;
    for (std::size_t i = 0; i < p.carpetas.size(); ++i)
      EXPECT_EQ(guion.archivos[i].carpeta, p.carpetas[i]) << p.que << " " << i;
  }
}

// The pattern file is read right after its dialog, before an output name is asked for. A failure
// therefore shows one box and ends the command with a single file dialog.
TEST_F(TKeltoWindowArchivos, PatternErrorsEndTheCommandWithTheirMessage) {
  carga(ejemplo("xor.RED"));
  struct Caso {
    const char* contenido;
    const char* mensaje;
  };
  // The network has two inputs, so one value per pattern is too few. Missing parentheses and a
  // letter among the numbers share the syntax message.
  const Caso casos[] = {
      {"(1)\r\n(0)\r\n", "Archivo de patrones no \n posee suficientes datos...!!"},
      {"1 0 1\r\n", "Error de sintaxis...!!"},
      {"(1 x 1)\r\n", "Error de sintaxis...!!"},
      {"", "Archivo de patrones vacio...!!"},
  };
  for (const auto& caso : casos) {
    // Clears the load's question on the first round and the previous error box on later ones, so
    // cajas[0] is this case's message.
    olvida();
    guion.respondeArchivo(carpeta.escribe("p.PAT", caso.contenido));
    w->ejecutaComando(CM_PROPAGAR_PATRONES);
    EXPECT_EQ(guion.archivos.size(), 1u) << "no output file is asked for";
    ASSERT_EQ(guion.cajas.size(), 1u);
    EXPECT_EQ(guion.cajas[0].texto, caso.mensaje);
    EXPECT_EQ(guion.cajas[0].titulo, "Error en Archivo de Patrones");
    EXPECT_EQ(guion.cajas[0].icono, plat::Icono::Exclamacion);
  }
}

TEST_F(TKeltoWindowArchivos, LongerPatternsAreAcceptedAndExtraValuesIgnored) {
  carga(ejemplo("xor_entrenada.RED"));
  olvida();
  // Five values for a network with two inputs: 1 and 0 are used, and the remaining 1, 7 and 7 must
  // not change the result.
  guion.respondeArchivo(carpeta.escribe("p.PAT", "(1 0 1 7 7)\r\n"));
  guion.respondeArchivo(carpeta.ruta("p.SAL"));
  w->ejecutaComando(CM_PROPAGAR_PATRONES);
  EXPECT_TRUE(guion.cajas.empty());
  float entrada[] = {1.0f, 0.0f};
  auto& bp = static_cast<RedNeuSimBP&>(*w->simulacion().RedNeuronal);
  // Runs the same two inputs through the window's own network after the command, which gives the
  // value the file should hold.
  bp.propaga(entrada);
  EXPECT_EQ(prueba::leeArchivo(carpeta.ruta("p.SAL")),
            " " + formatoGeneral(bp.consultaSalida(5)) + " \r\n");
}

TEST_F(TKeltoWindowArchivos, OutputsThatCannotBeWrittenAreReported) {
  carga(ejemplo("xor.RED"));
  // A folder that already has the output's name makes creating the file fail without needing
  // special permissions.
  std::filesystem::create_directory(carpeta.ruta("ocupado"));
  for (int comando : {CM_PROPAGAR_PATRONES, CM_GENERAR}) {
    olvida();
    // Propagating asks for two files and generating for one, so the extra answer is queued for the
    // pattern command alone; otherwise the answers would reach the wrong dialogs.
    if (comando == CM_PROPAGAR_PATRONES) guion.respondeArchivo(ejemplo("xor.PAT"));
    guion.respondeArchivo(carpeta.ruta("ocupado"));
    w->ejecutaComando(comando);
    ASSERT_EQ(guion.cajas.size(), 1u) << comando;
    EXPECT_EQ(guion.cajas[0].texto, "No se pudo crear el archivo de salida...!!");
    EXPECT_EQ(guion.cajas[0].titulo, "Error...");
    // The failed write must leave the folder in place, neither removed nor replaced.
    EXPECT_TRUE(std::filesystem::is_directory(carpeta.ruta("ocupado")));
  }
  olvida();
  guion.respondeArchivo(ejemplo("xor.PAT"));
  // An empty answer stands for a cancelled dialog.
  guion.respondeArchivo(std::nullopt);
  w->ejecutaComando(CM_PROPAGAR_PATRONES);
  EXPECT_TRUE(guion.cajas.empty()) << "a cancelled save writes and says nothing";
}

TEST_F(TKeltoWindowArchivos, PatternCommandNeedsAFeedForwardNetwork) {
  w->ejecutaComando(CM_PROPAGAR_PATRONES);
  w->ejecutaComando(CM_GENERAR);
  // Answering no loads the same file as a general network, the mode in which the pattern command
  // must not open a dialog.
  carga(ejemplo("xor.RED"), plat::IdNo);
  olvida();
  w->ejecutaComando(CM_PROPAGAR_PATRONES);
  EXPECT_TRUE(guion.archivos.empty());
}

TEST_F(TKeltoWindowArchivos, GeneratesTheProgramForTheLoadedNetwork) {
  // The answer to the load question reaches the generated program as 1 or 0. Both rounds write the
  // same path, so the second must replace the first program completely.
  for (int respuesta : {plat::IdSi, plat::IdNo}) {
    carga(ejemplo("xor.RED"), respuesta);
    olvida();
    const std::string cpp = carpeta.ruta("XOR.CPP");
    guion.respondeArchivo(cpp);
    w->ejecutaComando(CM_GENERAR);
    ASSERT_EQ(guion.archivos.size(), 1u);
    EXPECT_EQ(guion.archivos[0].titulo, "Archivo de salida código C++...");
    EXPECT_EQ(guion.archivos[0].rutaInicial, "*.CPP");
    EXPECT_EQ(guion.archivos[0].tipo, plat::TipoArchivo::Guardar);
    std::ostringstream esperado;
    // The expected program is generated from the path of the network file, not from the network
    // held by the window.
    escribePrograma(esperado, ejemplo("xor.RED"), respuesta == plat::IdSi ? 1 : 0);
    EXPECT_EQ(prueba::leeArchivo(cpp), esperado.str());
    EXPECT_TRUE(guion.cajas.empty());
  }
}

}  // namespace

namespace {

// "Kelto red.RED": the network as "Cargar Red" loads it, the same question first; a
// file that is no network leaves the window without one, told in the same box.
TEST_F(TKeltoWindowArchivos, TheCommandLineNetworkLoadsAsItsCommandLoadsIt) {
  olvida();
  // Two answers are queued because a refused file shows two boxes: first the simulation question,
  // then the error. A file that loads needs just the first.
  guion.respondeCaja(plat::IdSi);
  guion.respondeCaja(plat::IdSi);
  // A pattern file stands in for a file that exists but holds no network.
  w->abreRed(ejemplo("xor.PAT"));
  EXPECT_EQ(w->simulacion().HayRed, 0);
  ASSERT_EQ(guion.cajas.size(), 2u);
  EXPECT_EQ(guion.cajas[1].texto, "Archivo de Red Neuronal erroneo o inexistente..!");
  olvida();
  guion.respondeCaja(plat::IdSi);
  w->abreRed(ejemplo("xor_entrenada.RED"));
  EXPECT_EQ(w->simulacion().HayRed, 1);
  EXPECT_EQ(w->simulacion().NombreArchivo, ejemplo("xor_entrenada.RED"));
  ASSERT_EQ(guion.cajas.size(), 1u);
  EXPECT_EQ(guion.cajas[0].texto, "Simular como red FeedForward?");
}

}  // namespace
