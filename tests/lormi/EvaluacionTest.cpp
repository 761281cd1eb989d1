// Training that stops at its best and cross-validation: the folds, the kept
// network, the same table whatever the number of processes, and an interrupted
// evaluation that leaves nothing behind.
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <map>
#include <sstream>
#include <thread>

#include "tests/apoyo/CarpetaTemporal.h"
#include "tests/lormi/EjecucionLormi.h"
#include "lormi/Pliegues.h"
#include "lormi/RedEnCapas.h"

using prueba::CarpetaTemporal;
using prueba::leeArchivo;

namespace {

const std::string kEjemplos = RN_EXAMPLES_DIR;

// The final line end gives no extra empty entry. In a CSV with a header, entry 0 is the header and
// entry i is data row i, which the tests below rely on.
std::vector<std::string> lineas(const std::string& texto) {
  std::vector<std::string> v;
  std::istringstream s(texto);
  for (std::string l; std::getline(s, l);) v.push_back(l);
  return v;
}

// Iris as a pattern file, and a 4-6-3 network for it.
void preparaIris(const CarpetaTemporal& c) {
  std::filesystem::copy_file(kEjemplos + "/iris.csv", c.ruta("iris.csv"));
  // The fifth column holds the class and becomes the targets, which is why the networks used with
  // this file have 4 inputs and 3 outputs.
  ASSERT_EQ(ejecutaLormi(c.ruta(), {"importar", "iris.csv", "--clase", "5", "--escala", "0:1", "-o",
                                    "iris.PAT", "-q"}).codigo, 0);
}

}  // namespace

// Checks what a split must keep whatever the shuffle: fold sizes that differ by one at most, each
// class within one pattern of its even share, and the same folds again for the same seed.
TEST(Pliegues, PartitionTheDataAndKeepTheClassesProportions) {
  // 30 of class 0, 60 of class 1, 15 of class 2, interleaved.
  std::vector<std::size_t> clases;
  // Fifteen groups of seven make 105 patterns; each group has two of class 0, four of class 1 and
  // one of class 2.
  for (int i = 0; i < 15; ++i) clases.insert(clases.end(), {0, 1, 1, 0, 2, 1, 1});
  // The fold counts cover even and uneven splits: 5 folds get 21 patterns each, 2 folds get 53 and
  // 52, and 105 folds get one each. With 15 stratified folds, the even share is 2, 4 and 1
  // patterns of the three classes.
  struct Caso {
    std::size_t k;
    bool estratificado;
  } casos[] = {{5, true}, {15, true}, {2, false}, {7, false}, {105, false}};
  for (const Caso& caso : casos) {
    SCOPED_TRACE(caso.k);
    const auto por = caso.estratificado ? std::optional(clases) : std::nullopt;
    const std::vector<std::size_t> pliegue = lormi::repartePliegues(clases.size(), caso.k, 3, por);
    ASSERT_EQ(pliegue.size(), clases.size());  // every pattern in exactly one fold
    std::vector<std::size_t> tam(caso.k, 0);
    std::map<std::pair<std::size_t, std::size_t>, std::size_t> deClase;  // (fold, class) -> patterns
    for (std::size_t p = 0; p < pliegue.size(); ++p) {
      // Guards the index into 'tam' on the next line.
      ASSERT_LT(pliegue[p], caso.k);
      ++tam[pliegue[p]];
      ++deClase[{pliegue[p], clases[p]}];
    }
    const auto [menor, mayor] = std::minmax_element(tam.begin(), tam.end());
    EXPECT_LE(*mayor - *menor, 1u);
    if (caso.estratificado)
      for (std::size_t f = 0; f < caso.k; ++f)
        for (std::size_t cl = 0; cl < 3; ++cl) {
          // For 5 folds the shares are 6, 12 and 3. A fold without patterns of a class reads as 0,
          // since the map creates the missing entry.
          const double esperado = double(cl == 0 ? 30 : cl == 1 ? 60 : 15) / double(caso.k);
          EXPECT_LE(std::abs(double(deClase[{f, cl}]) - esperado), 1.0) << f << " " << cl;
        }
    EXPECT_EQ(lormi::repartePliegues(clases.size(), caso.k, 3, por), pliegue);  // fixed by the seed
  }
  // Another seed must give another split, or the check above would also pass for a function that
  // ignores its seed.
  EXPECT_NE(lormi::repartePliegues(clases.size(), 5, 3, clases), lormi::repartePliegues(clases.size(), 5, 4, clases));
}

TEST(CrearPesos, EachNeuronsWeightsScaleWithItsInputs) {
  // Neurons are numbered layer by layer: 1 to 64 are inputs, 65 to 73 hidden, 74 and 75 outputs.
  // The loop below uses this to tell a connection's layer from its destination.
  lormi::FormaRed forma{{64, 9, 2}, {FunLogistica, FunLogistica}, 0.5, 5, true};
  RedEnMemoria red;
  ASSERT_TRUE(lormi::construyeRedEnCapas(forma, red).ok());
  std::map<std::uint16_t, double> mayor;  // destination layer's first ID -> largest |weight|
  for (const Conexion& k : red.Conexiones) {
    const std::uint16_t capa = k.getHasta() <= 73 ? 65 : 74;
    mayor[capa] = std::max(mayor[capa], std::abs(double(k.getPeso())));
  }
  EXPECT_LE(mayor[65], 1.0 / 8.0);  // 64 inputs
  // The lower bounds show that the weights fill their range and are not merely small. The first
  // layer has 64 x 9 = 576 weights, so the largest should come close to 1/8; the second has only
  // 18, hence the looser 0.25 against 1/3.
  EXPECT_GT(mayor[65], 0.9 / 8.0);
  EXPECT_LE(mayor[74], 1.0 / 3.0);  // 9 inputs
  EXPECT_GT(mayor[74], 0.25);
  // Without the scaling, the limit of 0.5 holds for both layers, whatever their number of inputs.
  forma.porEntradas = false;
  ASSERT_TRUE(lormi::construyeRedEnCapas(forma, red).ok());
  double fijo = 0;
  for (const Conexion& k : red.Conexiones) fijo = std::max(fijo, std::abs(double(k.getPeso())));
  EXPECT_GT(fijo, 0.45);
  EXPECT_LE(fijo, 0.5);
}

// XOR learned on its patterns and measured on the opposite targets: the better
// the network learns, the worse its generalization error, which therefore rises.
TEST(EntrenarParadaTemprana, KeepsTheNetworkOfTheBestIterationByteForByte) {
  CarpetaTemporal c;
  std::filesystem::copy_file(kEjemplos + "/xor.RED", c.ruta("xor.RED"));
  std::filesystem::copy_file(kEjemplos + "/xor.PAT", c.ruta("xor.PAT"));
  c.escribe("contraria.PAT", "(0 0 1)\r\n(0 1 0)\r\n(1 0 0)\r\n(1 1 1)\r\n");
  // Shared by the three trainings below. The same seed, rates and patterns make their files
  // comparable byte for byte, and an error limit of 0 leaves the stop to the patience or the
  // iteration limit.
  const std::vector<std::string> comun{"xor.RED", "xor.PAT", "-e", "0", "--eta", "0.7", "--alfa", "0.6",
                                       "-s", "42", "-g", "contraria.PAT"};
  // The limit of 100000 is there only as a backstop: the run is expected to end through its
  // patience of 40.
  std::vector<std::string> temprana{"entrenar", "-o", "a.RED", "-n", "100000", "--paciencia", "40", "-r", "a.csv"};
  temprana.insert(temprana.end(), comun.begin(), comun.end());
  const Ejecucion e = ejecutaLormi(c.ruta(), temprana);
  ASSERT_EQ(e.codigo, 0) << e.errores;

  // The registro: the lowest generalization error, and the iterations after it.
  const std::vector<std::string> filas = lineas(leeArchivo(c.ruta("a.csv")));
  ASSERT_GT(filas.size(), 2u);
  std::size_t mejor = 0;
  float menor = 1e9f, ultima = 0;
  // Starts at 1 to skip the header, so i is also the iteration number. The generalization error is
  // the last column, hence the search for the last comma.
  for (std::size_t i = 1; i < filas.size(); ++i) {
    ultima = std::stof(filas[i].substr(filas[i].rfind(',') + 1));
    // The strict comparison keeps the earliest of equal errors; a later tie does not count as an
    // improvement.
    if (ultima < menor) {
      menor = ultima;
      mejor = i;
    }
  }
  EXPECT_GT(ultima, menor);  // the fixture's error did rise
  // With the best at iteration 120, for example, the registro would end at row 160.
  EXPECT_EQ(filas.size() - 1, mejor + 40);  // stopped 40 iterations after the best
  EXPECT_NE(e.salida.find("el error de generalización no mejoró en 40 iteraciones"), std::string::npos) << e.salida;
  EXPECT_NE(e.salida.find("la red guardada es la de la iteración " + std::to_string(mejor) + ","),
            std::string::npos) << e.salida;

  // The picture of the registro marks that iteration.
  ASSERT_EQ(ejecutaLormi(c.ruta(), {"dibujar", "a.csv", "-o", "a.svg"}).codigo, 0);
  // The closing «<» of the SVG text ends the number, so that 12 cannot match a label of 120.
  EXPECT_NE(leeArchivo(c.ruta("a.svg")).find("mejor: " + std::to_string(mejor) + "<"), std::string::npos);
  // Removed so that the exact listing at the end of the test holds.
  std::filesystem::remove(c.ruta("a.svg"));

  // The same run stopped at that iteration by the iteration limit saves the same bytes.
  std::vector<std::string> hasta{"entrenar", "-o", "b.RED", "-n", std::to_string(mejor)};
  hasta.insert(hasta.end(), comun.begin(), comun.end());
  ASSERT_EQ(ejecutaLormi(c.ruta(), hasta).codigo, 0);
  EXPECT_EQ(leeArchivo(c.ruta("a.RED")), leeArchivo(c.ruta("b.RED")));

  // --guardar-mejor keeps it too, without stopping early.
  std::vector<std::string> sinParar{"entrenar", "-o", "m.RED", "-n", std::to_string(mejor + 100), "--guardar-mejor"};
  sinParar.insert(sinParar.end(), comun.begin(), comun.end());
  const Ejecucion m = ejecutaLormi(c.ruta(), sinParar);
  ASSERT_EQ(m.codigo, 0) << m.errores;
  EXPECT_NE(m.salida.find("se llegó al límite de " + std::to_string(mejor + 100)), std::string::npos) << m.salida;
  EXPECT_EQ(leeArchivo(c.ruta("m.RED")), leeArchivo(c.ruta("b.RED")));
  // The exact list also proves that none of the runs left a scratch file beside its output.
  EXPECT_EQ(archivosEn(c.ruta()), (std::set<std::string>{"a.RED", "a.csv", "b.RED", "contraria.PAT", "m.RED",
                                                          "xor.PAT", "xor.RED"}));
}

TEST(EvaluarResultado, TheSameSeedGivesTheSameTableWithOneOrEightProcesses) {
  CarpetaTemporal c;
  preparaIris(c);
  // Four folds by three repetitions make 12 runs. Only the number of processes and the output
  // names change between calls, and the network kept takes its name from the CSV: uno.csv.RED.
  auto evalua = [&](const std::string& hilos, const std::string& csv) {
    return ejecutaLormi(c.ruta(), {"evaluar", "4-3-3", "iris.PAT", "-k", "4", "-r", "3", "-s", "5", "-n", "150",
                                   "-e", "0.05", "--eta", "0.5", "--alfa", "0.5", "-j", hilos, "--csv", csv,
                                   "--guardar-mejor", csv + ".RED"});
  };
  const Ejecucion uno = evalua("1", "uno.csv");
  ASSERT_EQ(uno.codigo, 0) << uno.errores;
  const Ejecucion ocho = evalua("8", "ocho.csv");
  ASSERT_EQ(ocho.codigo, 0) << ocho.errores;
  // The runs may finish in any order with eight processes, so equal files mean that neither the
  // table nor the choice of the best run depends on that order.
  EXPECT_EQ(leeArchivo(c.ruta("uno.csv")), leeArchivo(c.ruta("ocho.csv")));
  EXPECT_EQ(leeArchivo(c.ruta("uno.csv.RED")), leeArchivo(c.ruta("ocho.csv.RED")));
  EXPECT_NE(uno.salida.find("12 corridas en 1 proceso\n"), std::string::npos) << uno.salida;
  EXPECT_NE(ocho.salida.find("12 corridas en 8 procesos\n"), std::string::npos) << ocho.salida;
  EXPECT_NE(ocho.salida.find("estratificados por clase"), std::string::npos);
  EXPECT_NE(ocho.salida.find("aciertos prueba %"), std::string::npos);
  EXPECT_NE(ocho.salida.find("mejor semilla: "), std::string::npos);

  // One row per run, repetition by repetition, each with its seed and a held-out quarter.
  const std::vector<std::string> filas = lineas(leeArchivo(c.ruta("uno.csv")));
  // The header and 12 runs.
  ASSERT_EQ(filas.size(), 13u);
  for (std::size_t i = 1; i < filas.size(); ++i) {
    const std::size_t rep = (i - 1) / 4;
    // For i = 6 this gives "6,2,2,6,": run 6, repetition 2, fold 2, seed 6. The seed is 5 plus the
    // repetition's index, so the four folds of a repetition share it.
    const std::string inicio = std::to_string(i) + "," + std::to_string(rep + 1) + "," +
                               std::to_string((i - 1) % 4 + 1) + "," + std::to_string(5 + rep) + ",";
    EXPECT_EQ(filas[i].rfind(inicio, 0), 0u) << filas[i];
    EXPECT_NE(filas[i].find(",150,150,"), std::string::npos);  // iterations run and kept
  }
  // Different seeds give different runs.
  EXPECT_NE(filas[1].substr(filas[1].find(",150,150,")), filas[5].substr(filas[5].find(",150,150,")));
}

TEST(EvaluarResultado, AnInterruptEndsEveryRunAndLeavesNoOutput) {
  // At once, while the folds are still being written, and once the runs are under way.
  for (const int demora : {0, 100}) {
    SCOPED_TRACE(demora);
    CarpetaTemporal c;
    preparaIris(c);
    // 'temporal' becomes the child's TMPDIR and 'flujos' takes its streams, so that anything new
    // in the data folder can only be lormi's own output.
    const CarpetaTemporal temporal, flujos;
    const std::set<std::string> antes = archivosEn(c.ruta());
    ::setenv("TMPDIR", temporal.ruta().c_str(), 1);
    // The child gets TMPDIR through the environment copied by the fork, so it can be unset here as
    // soon as iniciaEn returns. With an error limit of 0 and 4294967295 iterations, the runs will
    // not end before the signal.
    const pid_t pid = iniciaEn(c.ruta(), RN_BIN_DIR "/lormi",
                               {"evaluar", "4-6-3", "iris.PAT", "-k", "3", "-r", "2", "-s", "1", "-n",
                                "4294967295", "-e", "0", "-j", "2", "--csv", "t.csv", "--guardar-mejor", "m.RED"},
                               "", flujos.ruta());
    ::unsetenv("TMPDIR");
    // The scratch folder appears as the folds are written.
    for (int i = 0; i < 20000 && archivosEn(temporal.ruta()).empty(); ++i)
      std::this_thread::sleep_for(std::chrono::microseconds(500));
    // The wait above gives up after 20000 turns of half a millisecond, at least 10 seconds, so a
    // child that never makes its folder cannot hang the test.
    std::this_thread::sleep_for(std::chrono::milliseconds(demora));
    ::kill(pid, SIGTERM);
    const Ejecucion e = espera(pid, flujos.ruta());
    // espera gives -1 for a process killed by a signal. A 130 therefore shows that lormi caught
    // SIGTERM, cleaned up and exited by itself.
    EXPECT_EQ(e.codigo, 130) << e.errores;
    EXPECT_NE(e.errores.find("interrumpido; no se escribió nada"), std::string::npos) << e.errores;
    EXPECT_EQ(archivosEn(c.ruta()), antes);
    EXPECT_TRUE(archivosEn(temporal.ruta()).empty());
  }
}

TEST(PropagarResultado, ClassTargetsGiveTheConfusionMatrix) {
  CarpetaTemporal c;
  // One input; three classes; the outputs copy fixed thresholds, so the highest
  // output is always class 2: a column of every pattern.
  c.escribe("fija.RED",
            "ZE_Lormi\r\n  4   3\r\n1 0 0 0 0 2 3\r\n2 -1 2 0 0 6 2\r\n3 1 2 0 0 6 3\r\n4 -2 2 0 0 6 4\r\n"
            "1 2 0 0\r\n1 3 0 0\r\n1 4 0 0\r\n");
  // After the input come three targets, and the one set to 1 is the class: 1, 2, 2, 3, 3, 3. All
  // weights are 0, so the input changes nothing and the threshold of 1 makes class 2 win each
  // time. The matrix rows thus hold 1, 2 and 3 patterns in the middle column, and only the two of
  // class 2 are right.
  c.escribe("c.PAT", "(0 1 0 0)\r\n(0 0 1 0)\r\n(1 0 1 0)\r\n(1 0 0 1)\r\n(0 0 0 1)\r\n(1 0 0 1)\r\n");
  const Ejecucion e = ejecutaLormi(c.ruta(), {"propagar", "fija.RED", "c.PAT"});
  ASSERT_EQ(e.codigo, 0) << e.errores;
  EXPECT_NE(e.salida.find("aciertos: 2 de 6 (33.3 %)\n"
                          "matriz de confusión (filas: clase de los objetivos; columnas: salida más alta):\n"
                          "         1   2   3\n"
                          "  1      0   1   0\n"
                          "  2      0   2   0\n"
                          "  3      0   3   0\n"),
            std::string::npos)
      << e.salida;
}

TEST(EntrenarParadaTemprana, AnInterruptSavesTheBestNetworkSoFarAndLeavesNoScratchFiles) {
  CarpetaTemporal c;
  std::filesystem::copy_file(kEjemplos + "/xor.RED", c.ruta("xor.RED"));
  std::filesystem::copy_file(kEjemplos + "/xor.PAT", c.ruta("xor.PAT"));
  // Apart from the data folder, so that scratch files and captured streams cannot be taken for
  // output.
  const CarpetaTemporal temporal, flujos;
  ::setenv("TMPDIR", temporal.ruta().c_str(), 1);
  const pid_t pid = iniciaEn(c.ruta(), RN_BIN_DIR "/lormi",
                             {"entrenar", "xor.RED", "xor.PAT", "-g", "xor.PAT", "-o", "s.RED", "-n",
                              "4294967295", "-e", "0", "--guardar-mejor", "-r", "r.csv"},
                             "", flujos.ruta());
  ::unsetenv("TMPDIR");
  // Wait until iterations are done: the registro beside its target has received rows.
  auto corriendo = [&] {
    // The error_code form of file_size does not throw if the file is renamed or removed between
    // the listing and the query.
    std::error_code ec;
    for (const auto& d : std::filesystem::directory_iterator(c.ruta()))
      if (d.path().filename().string().rfind("r.csv.~", 0) == 0 && std::filesystem::file_size(d.path(), ec) > 0)
        return true;
    return false;
  };
  // Gives up after 2000 turns of 5 ms, at least 10 seconds, and then sends the signal anyway; the
  // checks below tell whether the run had got anywhere.
  for (int i = 0; i < 2000 && !corriendo(); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  ::kill(pid, SIGINT);
  const Ejecucion e = espera(pid, flujos.ruta());
  EXPECT_EQ(e.codigo, 130) << e.errores;
  EXPECT_NE(e.errores.find("; la mejor red hasta ahí quedó guardada (la de la iteración "), std::string::npos)
      << e.errores;
  // The file must begin with the network format's first word, so an empty or headless file fails.
  EXPECT_EQ(leeArchivo(c.ruta("s.RED")).rfind("ZE_Lormi", 0), 0u);
  // Unlike evaluar, an interrupted training keeps its outputs: the network and the registro are
  // there under their final names, and the "r.csv.~" file watched above is gone.
  EXPECT_EQ(archivosEn(c.ruta()), (std::set<std::string>{"r.csv", "s.RED", "xor.PAT", "xor.RED"}));
  EXPECT_TRUE(archivosEn(temporal.ruta()).empty());
}
