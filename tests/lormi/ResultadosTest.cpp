// What each command writes, byte for byte where the programs fix the bytes, and
// compared with the programs' own code run in this process.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <sstream>
#include <thread>

#include "designer/model/ArchivoRedDis.h"
#include "tests/apoyo/CarpetaTemporal.h"
#include "simulator/model/CargaSimulacion.h"
#include "tests/lormi/EjecucionLormi.h"
#include "simulator/model/GeneradorPrograma.h"
#include "plugin/motor/ModuloGradel.h"
#include "core/RedEnMemoria.h"
#include "simulator/model/SalidaPatrones.h"
#include "lormi/TextoCorto.h"
#include "core/VerificaRed.h"
#include "core/Vexdraco.h"

using prueba::CarpetaTemporal;
using prueba::leeArchivo;

namespace {

using gradel::ModuloGradel;
using gradel::RedOk;
using kelto::CargaOk;
using kelto::cargaPatrones;
using kelto::cargaRedSim;
using kelto::escribePrograma;
using kelto::propagaPatrones;
using vexdra::CargaRed;
using vexdra::cargaRedDis;
using vexdra::RedNeuDis;

// The sample networks and patterns live in a folder named by a macro from the build. Tests copy
// what they need into their own CarpetaTemporal and run on the copies, so outputs and leftovers
// can be checked there without touching the samples.
const std::string kEjemplos = RN_EXAMPLES_DIR;

TEST(ImportarResultado, WritesThePatternGrammarFromAnyCommonCsv) {
  CarpetaTemporal c;
  // A header, semicolons with decimal commas, an exponent, quotes and a comment.
  c.escribe("d.csv", "# medidas\r\n\"largo\";\"ancho\";clase\r\n5,1;3,5e-2;b\r\n4,9;-3;a\r\n\r\n7;0,00001;b\r\n");
  const Ejecucion e = ejecutaLormi(c.ruta(), {"importar", "d.csv", "--clase", "clase", "-o", "d.PAT"});
  ASSERT_EQ(e.codigo, 0) << e.errores;
  // The target columns stand for «a» then «b», although b is met first in the data: the rows b, a,
  // b become 0 1, 1 0, 0 1. Numbers come out with a decimal point and no exponent, so 3,5e-2 gives
  // 0.035 and 0,00001 keeps its zeros. The comment, the header and the blank line leave no row
  // behind.
  EXPECT_EQ(leeArchivo(c.ruta("d.PAT")),
            "(5.1 0.035 0 1)\r\n(4.9 -3 1 0)\r\n(7 0.00001 0 1)\r\n");
  EXPECT_NE(e.salida.find("(cabecera: sí; separador: «;»; coma decimal)"), std::string::npos) << e.salida;
  EXPECT_NE(e.salida.find("2 clases: «a» «b»"), std::string::npos) << e.salida;
}

// Imports eight rows with a split, then imports the held-out rows alone with the options the first
// run printed. Equal files prove that those options are enough to repeat the scaling on new data.
TEST(ImportarResultado, PrintedFactorsTreatHeldOutDataLikeTheSplitDid) {
  CarpetaTemporal c;
  std::string todas = "x,y,clase\n", apartadas = "x,y,clase\n";
  for (int i = 0; i < 8; ++i) {
    // x runs from -4 to 17 and y from 100 down to 51. Row 8 (17, 51) is held out, so the training
    // rows span only -4 to 14 and 64 to 100. Scaling apartadas.csv by its own extremes would
    // therefore give other numbers than g.PAT holds. Both held-out rows are also of class si, so a
    // match needs the same class columns from a file in which no does not appear.
    const std::string fila = std::to_string(i * 3 - 4) + "," + std::to_string(100 - i * i) + "," +
                             (i % 2 ? "si" : "no") + "\n";
    todas += fila;
    if (i % 4 == 3) apartadas += fila;  // a quarter held out, spread evenly: rows 4 and 8
  }
  c.escribe("todas.csv", todas);
  c.escribe("apartadas.csv", apartadas);
  const Ejecucion e = ejecutaLormi(c.ruta(), {"importar", "todas.csv", "--clase", "3", "--escala", "-1:1",
                                     "-d", "0.75", "-o", "e.PAT", "-g", "g.PAT"});
  ASSERT_EQ(e.codigo, 0) << e.errores;
  const std::string marca = "para tratar igual otros datos: ";
  const std::size_t donde = e.salida.find(marca);
  ASSERT_NE(donde, std::string::npos) << e.salida;
  // Everything after the marker, to the end of the output, is taken as options and split at white
  // space. Text printed after them would end up in the second command line.
  std::istringstream opciones(e.salida.substr(donde + marca.size()));
  // The same columns as before, and the options the first import printed.
  std::vector<std::string> argumentos{"importar", "apartadas.csv", "--clase", "3", "-o", "a.PAT"};
  for (std::string palabra; opciones >> palabra;) argumentos.push_back(palabra);
  // Six arguments were given by hand, at 0 to 5, so index 6 is the first word taken from the
  // printed text.
  EXPECT_EQ(argumentos[6], "--escala");
  const Ejecucion otra = ejecutaLormi(c.ruta(), argumentos);
  ASSERT_EQ(otra.codigo, 0) << otra.errores;
  EXPECT_EQ(leeArchivo(c.ruta("a.PAT")), leeArchivo(c.ruta("g.PAT")));
  // The training rows reach both ends of the range; held-out rows may pass them.
  EXPECT_NE(leeArchivo(c.ruta("e.PAT")).find("(-1 "), std::string::npos);
}

TEST(CrearResultado, LaysTheLayersOutInColumnsAndOpensInEveryProgram) {
  CarpetaTemporal c;
  ASSERT_EQ(ejecutaLormi(c.ruta(), {"crear", "4-6-3", "-s", "11", "-o", "n.RED", "-q"}).codigo, 0);
  RedEnMemoria leida;
  {
    // The reader lives only in this block, while leida outlives it: archivo is destroyed before
    // the three programs' loaders open the same file below.
    RedNeuDisco archivo(c.ruta("n.RED").c_str(), RedNeuDisco::entrada, 0);
    ASSERT_TRUE(copiaVerificada(archivo, leida));
  }
  // 27 free columns around three one-column layers: 6, 7, 7 and 7 of them.
  const int columnas[] = {6, 6, 6, 6, 14, 14, 14, 14, 14, 14, 22, 22, 22};
  // Neurons sit two rows apart and the layers share a centre, row 14: four take 11 to 17, six take
  // 9 to 19 and three take 12 to 16. In the columns above, 6 + 1 + 7 gives 14 and 14 + 1 + 7 gives
  // 22.
  const int filas[] = {11, 13, 15, 17, 9, 11, 13, 15, 17, 19, 12, 14, 16};
  ASSERT_EQ(leida.Neuronas.size(), 13u);
  for (std::size_t i = 0; i < 13; ++i) {
    EXPECT_EQ(leida.Neuronas[i].getPOS().X, columnas[i]) << i;
    EXPECT_EQ(leida.Neuronas[i].getPOS().Y, filas[i]) << i;
    // Neurons are stored layer by layer: 0 to 3 are inputs, 4 to 9 hidden and 10 to 12 outputs.
    // The two position tables rely on the same order.
    EXPECT_EQ(leida.Neuronas[i].getTipo(), i < 4 ? NeuEntrada : i < 10 ? NeuOculta : NeuSalida);
    EXPECT_LE(std::abs(leida.Neuronas[i].getUmbral()), 0.5);
  }
  // Full connection between neighbouring layers: 4 × 6 + 6 × 3 = 42, with no link from input
  // straight to output.
  ASSERT_EQ(leida.Conexiones.size(), 42u);
  for (const Conexion& k : leida.Conexiones) EXPECT_LE(std::abs(k.getPeso()), 0.5);

  // The designer, the trainer and the simulator have separate loaders, so the file has to satisfy
  // the three of them.
  RedNeuDis disenada;
  EXPECT_EQ(cargaRedDis(c.ruta("n.RED").c_str(), disenada), CargaRed::cargada);
  ModuloGradel entrenador;
  EXPECT_EQ(entrenador.inicializaRed(c.ruta("n.RED").c_str()), RedOk);
  std::unique_ptr<RedNeuSim> simulada;
  EXPECT_EQ(cargaRedSim(c.ruta("n.RED").c_str(), 1, simulada), CargaOk);

  // With the same layers and seed the whole file repeats, random weights and thresholds included.
  ASSERT_EQ(ejecutaLormi(c.ruta(), {"crear", "4-6-3", "-s", "11", "-o", "otra.RED", "-q"}).codigo, 0);
  EXPECT_EQ(leeArchivo(c.ruta("otra.RED")), leeArchivo(c.ruta("n.RED")));
}

TEST(CrearResultado, WideLayersTakeSeveralColumns) {
  CarpetaTemporal c;
  ASSERT_EQ(ejecutaLormi(c.ruta(), {"crear", "200-200-10", "-s", "1", "-o", "g.RED", "-q"}).codigo, 0);
  RedEnMemoria leida;
  RedNeuDisco archivo(c.ruta("g.RED").c_str(), RedNeuDisco::entrada, 0);
  ASSERT_TRUE(copiaVerificada(archivo, leida));
  // The set keeps one entry per position, so neurons placed on top of each other would bring the
  // count below 200 + 200 + 10 = 410.
  std::set<std::pair<int, int>> celdas;
  for (const Neurona& n : leida.Neuronas) celdas.insert({n.getPOS().X, n.getPOS().Y});
  EXPECT_EQ(celdas.size(), 410u);  // no two neurons share a cell
}

// The whole program trains as the plug-in's engine does in this process.
TEST(EntrenarResultado, SeededRunSavesWhatTheEngineComputesAndRepeats) {
  CarpetaTemporal c;
  std::filesystem::copy_file(kEjemplos + "/xor.RED", c.ruta("xor.RED"));
  std::filesystem::copy_file(kEjemplos + "/xor.PAT", c.ruta("xor.PAT"));
  // An error limit of 0 leaves the iteration limit to end the run. The training patterns also
  // serve as the -g file, which adds the fourth column to the log.
  const std::vector<std::string> linea{"entrenar", "xor.RED", "xor.PAT", "-o", "a.RED", "-n", "300",
                                       "-e", "0", "--eta", "0.7", "--alfa", "0.6", "-s", "42",
                                       "-r", "a.csv", "-g", "xor.PAT"};
  const Ejecucion e = ejecutaLormi(c.ruta(), linea);
  ASSERT_EQ(e.codigo, 0) << e.errores;
  EXPECT_EQ(e.errores, "");  // no progress line off a terminal
  EXPECT_NE(e.salida.find("terminado en la iteración 300: se llegó al límite de 300 iteraciones"),
            std::string::npos) << e.salida;
  EXPECT_NE(e.salida.find("eta 0.7, alfa 0.6"), std::string::npos);

  // The engine is prepared as the command line asks: network, eta and alfa, weights from seed 42,
  // then the same patterns loaded once under 0 and once under 1 for training and generalization.
  // Both sides start from xor.RED, which the command leaves alone by writing to a.RED.
  ModuloGradel motor;
  ASSERT_EQ(motor.inicializaRed(c.ruta("xor.RED").c_str()), RedOk);
  motor.putParametros({0.7f, 0.6f});
  motor.inicializaPeso(42);
  ASSERT_EQ(motor.inicializaPat(c.ruta("xor.PAT").c_str(), 0), PatOk);
  ASSERT_EQ(motor.inicializaPat(c.ruta("xor.PAT").c_str(), 1), PatOk);
  std::istringstream registro(leeArchivo(c.ruta("a.csv")));
  std::string fila;
  std::getline(registro, fila);
  EXPECT_EQ(fila, "iteracion,error_medio,error_max,error_generalizacion");
  for (int it = 1; it <= 300; ++it) {
    float rms = 0, max = 0;
    motor.iteracion(rms, max);
    // The log and the engine advance in step, one row for one iteration. An assertion ends the
    // test at the first difference, since weights carry over and later rows would differ too.
    ASSERT_TRUE(std::getline(registro, fila)) << it;
    std::ostringstream esperada;
    esperada << it << ',' << lormi::textoCorto(rms) << ',' << lormi::textoCorto(max) << ','
             << lormi::textoCorto(motor.errorGeneraliza());
    ASSERT_EQ(fila, esperada.str());
  }
  // No row may follow the 300th.
  EXPECT_FALSE(std::getline(registro, fila));
  motor.salvar(c.ruta("motor.RED").c_str());
  EXPECT_EQ(leeArchivo(c.ruta("a.RED")), leeArchivo(c.ruta("motor.RED")));

  std::vector<std::string> otra = linea;
  // Index 4 is the name after -o. The second run writes b.RED, so a.RED stays available for the
  // comparison.
  otra[4] = "b.RED";
  otra.back() = "xor.PAT";
  ASSERT_EQ(ejecutaLormi(c.ruta(), otra).codigo, 0);
  EXPECT_EQ(leeArchivo(c.ruta("b.RED")), leeArchivo(c.ruta("a.RED")));
}

TEST(EntrenarResultado, StopsAtTheErrorLimitLikeTheTrainer) {
  CarpetaTemporal c;
  std::filesystem::copy_file(kEjemplos + "/xor.RED", c.ruta("xor.RED"));
  std::filesystem::copy_file(kEjemplos + "/xor.PAT", c.ruta("xor.PAT"));
  const Ejecucion e = ejecutaLormi(c.ruta(), {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "-n",
                                     "100000", "-e", "0.2", "-r", "r.csv"});
  ASSERT_EQ(e.codigo, 0) << e.errores;
  EXPECT_NE(e.salida.find("el error máximo llegó al límite"), std::string::npos) << e.salida;
  // The last row is the first whose largest error is at or under the limit.
  std::istringstream registro(leeArchivo(c.ruta("r.csv")));
  std::string fila;
  std::getline(registro, fila);
  std::vector<float> maximos;
  while (std::getline(registro, fila)) {
    // The largest error is the third field: in "12,0.1,0.3" the text after the second comma is
    // 0.3. stof stops at the first character that is not part of the number, so a further column
    // would do no harm.
    const std::size_t primera = fila.find(','), segunda = fila.find(',', primera + 1);
    maximos.push_back(std::stof(fila.substr(segunda + 1)));
  }
  ASSERT_FALSE(maximos.empty());
  EXPECT_LE(maximos.back(), 0.2f);
  for (std::size_t i = 0; i + 1 < maximos.size(); ++i) ASSERT_GT(maximos[i], 0.2f) << i;
  // The log has one row per iteration, so the number of rows must be the iteration that the
  // message names.
  EXPECT_NE(e.salida.find("terminado en la iteración " + std::to_string(maximos.size()) + ":"),
            std::string::npos) << e.salida;
  EXPECT_TRUE(redBienFormada(c.ruta("s.RED").c_str()));
}

// Thirty inputs between 0 and 1 (a fixed pseudo-random draw), two one-hot targets:
// with a learning rate of 2 the first iterations drive every output to 0 or 1 and
// keep it there.
std::string patronesDeTreintaEntradas() {
  std::ostringstream pat;
  std::uint64_t s = 12345;
  for (int i = 0; i < 140; ++i) {
    // The classes alternate, which gives 70 patterns to each.
    const int clase = i % 2;
    pat << '(';
    for (int j = 0; j < 30; ++j) {
      // A linear congruential step modulo 2^31. The state stays below 2^31, so the product fits in
      // 64 bits without overflow and the draw is the same on any platform. From 12345 the first
      // state is 1406932606, whose last three digits give 0.606 and so an input of 0.3636.
      s = (s * 1103515245 + 12345) % 2147483648;
      // The draw covers 0 to just under 0.6. Class 1 adds 0.4 to the 20 inputs whose index is not
      // a multiple of 3, moving them to between 0.4 and 1; the other ten have the same range in
      // both classes. That shift is what a network can learn.
      pat << (s % 1000) / 1000.0 * 0.6 + (clase == 1 && j % 3 != 0 ? 0.4 : 0.0) << ' ';
    }
    pat << (clase == 0 ? "1 0)" : "0 1)") << '\n';
  }
  return pat.str();
}

TEST(EntrenarResultado, ASaturatedStartIsToldOnceWithItsLikelyCause) {
  CarpetaTemporal c;
  ASSERT_EQ(ejecutaLormi(c.ruta(), {"crear", "30-10-2", "-o", "n.RED", "--semilla", "7"}).codigo, 0);
  prueba::escribeArchivo(c.ruta("n.PAT"), patronesDeTreintaEntradas());
  const Ejecucion e = ejecutaLormi(c.ruta(), {"entrenar", "n.RED", "n.PAT", "-o", "s.RED", "-n", "60",
                                              "--eta", "2", "--alfa", "0.9", "-s", "7"});
  ASSERT_EQ(e.codigo, 0) << e.errores;  // a warning, not a failure: the network is saved
  // The second search starts one character past the first hit, so a repeated warning would be
  // found.
  const std::size_t primera = e.errores.find("saturada");
  ASSERT_NE(primera, std::string::npos) << e.errores;
  EXPECT_EQ(e.errores.find("saturada", primera + 1), std::string::npos) << e.errores;
  EXPECT_NE(e.errores.find("lormi entrenar: n.RED: aviso: "), std::string::npos) << e.errores;
  // The warning names the rate in use, the number of inputs and a rate to try, a tenth of the one
  // given: 2 becomes 0.2, which the second run below uses.
  for (const char* parte : {"tasa de aprendizaje demasiado alta", "eta 2, 30 entradas", "--eta 0.2"})
    EXPECT_NE(e.errores.find(parte), std::string::npos) << parte << "\n" << e.errores;
  EXPECT_TRUE(std::filesystem::exists(c.ruta("s.RED")));

  // The same data at a tenth of the rate learns: not a word.
  const Ejecucion lenta = ejecutaLormi(c.ruta(), {"entrenar", "n.RED", "n.PAT", "-o", "l.RED", "-n",
                                                  "60", "--eta", "0.2", "--alfa", "0.9", "-s", "7"});
  ASSERT_EQ(lenta.codigo, 0) << lenta.errores;
  EXPECT_EQ(lenta.errores, "");
}

// Ctrl+C, and a hang-up (the terminal or the remote login closing), alike.
TEST(EntrenarResultado, AnInterruptStopsTheRunAndSavesTheNetwork) {
  for (int senal : {SIGINT, SIGHUP}) {
    SCOPED_TRACE(senal);
    CarpetaTemporal c;
    std::filesystem::copy_file(kEjemplos + "/xor.RED", c.ruta("xor.RED"));
    std::filesystem::copy_file(kEjemplos + "/xor.PAT", c.ruta("xor.PAT"));
    // The captured output goes to a folder of its own, so the listing at the end shows only what
    // the run left in its working folder.
    const CarpetaTemporal flujos;
    // 4294967295 is 2^32 - 1 iterations, and the error limit is 0: the signal has to be what ends
    // the run.
    const pid_t pid = iniciaEn(c.ruta(), RN_BIN_DIR "/lormi",
                               {"entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "-n", "4294967295",
                                "-e", "0", "-r", "r.csv"},
                               "", flujos.ruta());
    // Wait until iterations are done (the registro beside its target has received
    // its first buffer of rows), then interrupt.
    for (int i = 0; i < 2000; ++i) {
      bool corriendo = false;
      std::error_code ec;
      for (const auto& a : std::filesystem::directory_iterator(c.ruta()))
        corriendo = corriendo || (a.path().filename().string().rfind("r.csv.~", 0) == 0 &&
                                  std::filesystem::file_size(a.path(), ec) > 0);
      if (corriendo) break;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ::kill(pid, senal);
    const Ejecucion e = espera(pid, flujos.ruta());
    // The status is 130 for both signals, the shell's 128 + 2 for SIGINT. A hang-up does not get a
    // number of its own.
    EXPECT_EQ(e.codigo, 130) << e.errores;
    EXPECT_NE(e.errores.find("la red entrenada hasta ahí quedó guardada"), std::string::npos) << e.errores;
    EXPECT_TRUE(redBienFormada(c.ruta("s.RED").c_str()));
    EXPECT_EQ(leeArchivo(c.ruta("r.csv")).rfind("iteracion,", 0), 0u);
    // The exact listing also proves that the temporary r.csv.~ file is gone and that the log
    // stands under its final name.
    EXPECT_EQ(archivosEn(c.ruta()), (std::set<std::string>{"r.csv", "s.RED", "xor.PAT", "xor.RED"}));
  }
}

// «lormi entrenar -r - | head -2»: the reader goes away, the run does not die with it.
TEST(EntrenarResultado, AClosedStandardOutputEndsTheLogAndTheRunSavesItsNetwork) {
  CarpetaTemporal c;
  std::filesystem::copy_file(kEjemplos + "/xor.RED", c.ruta("xor.RED"));
  std::filesystem::copy_file(kEjemplos + "/xor.PAT", c.ruta("xor.PAT"));
  // The log goes into a pipe whose reading end this test holds, so it can play the reader that
  // leaves early.
  int tubo[2];
  ASSERT_EQ(::pipe(tubo), 0);
  const CarpetaTemporal flujos;
  const pid_t pid = ::fork();
  if (pid == 0) {
    ::close(tubo[0]);
    // The child leaves through _exit when a step fails, so it does not run the test program's exit
    // handlers or flush its copied buffers. 126 and 127 differ from the status expected below.
    if (::chdir(c.ruta().c_str()) != 0) ::_exit(126);
    ::dup2(tubo[1], 1);
    const int err = ::open((flujos.ruta() / "errores").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(err, 2);
    ::execl(RN_BIN_DIR "/lormi", "lormi", "entrenar", "xor.RED", "xor.PAT", "-o", "s.RED", "-n",
            "200000", "-e", "0", "-r", "-", static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(tubo[1]);
  char inicio[64];
  // Blocks until the first rows arrive. The parent has already closed its own writing end, so a
  // child that died early would give 0 here instead of a wait without end. Closing the reading end
  // next makes later writes by the child fail.
  EXPECT_GT(::read(tubo[0], inicio, sizeof inicio), 0);
  ::close(tubo[0]);
  int estado = 0;
  ::waitpid(pid, &estado, 0);
  // By default a write to a pipe without readers kills the process with SIGPIPE, and that would
  // show here as an end by signal.
  ASSERT_TRUE(WIFEXITED(estado)) << "terminated by signal " << WTERMSIG(estado);
  // Losing the reader counts as success, unlike an interrupt, which ends with 130.
  EXPECT_EQ(WEXITSTATUS(estado), 0);
  EXPECT_NE(leeArchivo(flujos.ruta() / "errores").find("la salida estándar se cerró en la iteración"),
            std::string::npos);
  EXPECT_TRUE(redBienFormada(c.ruta("s.RED").c_str()));
  EXPECT_EQ(archivosEn(c.ruta()), (std::set<std::string>{"s.RED", "xor.PAT", "xor.RED"}));
}

// Out of memory anywhere: status 1 and a message, no uncaught exception, no file
// left. Run under an address-space limit, which the sanitizers' shadow memory
// cannot live with.
TEST(SinMemoria, EndsWithStatus1AndLeavesNothingBehind) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "an address-space limit and AddressSanitizer do not mix";
#else
  CarpetaTemporal c;
  std::filesystem::copy_file(kEjemplos + "/xor.PAT", c.ruta("xor.PAT"));
  // Within a network file's bound, and more than the limit leaves room to read.
  c.escribe("grande.RED", "ZE_Lormi\r\n  5   6\r\n" + std::string(60u << 20, ' '));
  const CarpetaTemporal flujos;
  const pid_t pid = ::fork();
  if (pid == 0) {
    if (::chdir(c.ruta().c_str()) != 0) ::_exit(126);
    const int err = ::open((flujos.ruta() / "errores").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(err, 2);
    // 120 MiB of address space for a file of 60 MiB. The limit is set in the child after the fork
    // and survives execl, so lormi runs under it and the test process does not. A failure to set
    // it gives 125, which cannot pass for the expected 1.
    rlimit limite{120u << 20, 120u << 20};
    if (::setrlimit(RLIMIT_AS, &limite) != 0) ::_exit(125);
    ::execl(RN_BIN_DIR "/lormi", "lormi", "propagar", "grande.RED", "xor.PAT", "-o", "g.SAL",
            static_cast<char*>(nullptr));
    ::_exit(127);
  }
  int estado = 0;
  ::waitpid(pid, &estado, 0);
  ASSERT_TRUE(WIFEXITED(estado)) << "terminated by signal " << WTERMSIG(estado);
  EXPECT_EQ(WEXITSTATUS(estado), 1);
  EXPECT_NE(leeArchivo(flujos.ruta() / "errores").find("lormi propagar: memoria insuficiente"),
            std::string::npos);
  // Neither g.SAL nor a partial file under another name may remain.
  EXPECT_EQ(archivosEn(c.ruta()), (std::set<std::string>{"grande.RED", "xor.PAT"}));
#endif
}

TEST(PropagarResultado, TheSalFileIsTheSimulatorsAndTheCsvHoldsEveryColumn) {
  CarpetaTemporal c;
  std::filesystem::copy_file(kEjemplos + "/xor_entrenada.RED", c.ruta("x.RED"));
  std::filesystem::copy_file(kEjemplos + "/xor.PAT", c.ruta("x.PAT"));
  const Ejecucion e = ejecutaLormi(c.ruta(), {"propagar", "x.RED", "x.PAT", "-o", "x.SAL", "--csv", "x.csv"});
  ASSERT_EQ(e.codigo, 0) << e.errores;
  // The expected text comes from the simulator's own functions, fed with the same two files, so
  // the .SAL is compared whole and no numbers are written into the test.
  std::unique_ptr<RedNeuSim> red;
  ASSERT_EQ(cargaRedSim(c.ruta("x.RED").c_str(), 1, red), CargaOk);
  Patrones pat;
  ASSERT_EQ(cargaPatrones(c.ruta("x.PAT").c_str(), pat, red->getNumEntradas()), PatOk);
  EXPECT_EQ(leeArchivo(c.ruta("x.SAL")), propagaPatrones(static_cast<RedNeuSimBP&>(*red), pat));
  const std::string csv = leeArchivo(c.ruta("x.csv"));
  // The first line is compared up to the line feed, so a carriage return before it would fail.
  EXPECT_EQ(csv.substr(0, csv.find('\n')), "entrada1,entrada2,objetivo1,salida1");
  // One header and four patterns.
  EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 5);
  // One output: errors but no classes to count.
  EXPECT_NE(e.salida.find("error medio por patrón"), std::string::npos);
  EXPECT_EQ(e.salida.find("aciertos"), std::string::npos);
}

// The command propagates on the registers the simulator chooses; forced onto each
// path it writes the same .SAL and the same shortest texts of every output.
TEST(PropagarResultado, EveryVectorPathWritesTheSameBytes) {
  CarpetaTemporal c;
  // The layer sizes are odd, so none divides evenly into registers of 2, 4, 8 or 16 numbers, and
  // the leftover elements are compared as well.
  ASSERT_EQ(ejecutaLormi(c.ruta(), {"crear", "23-37-11", "-s", "5", "-o", "n.RED", "-q"}).codigo, 0);
  std::string patrones;
  for (int p = 0; p < 40; ++p) {
    patrones += "(";
    // Inputs run from -4 to 4 in steps of 0.25, which binary floating point holds exactly. For p =
    // 0 and k = 5, 35 % 33 = 2 and (2 - 16) / 4 = -3.5.
    for (int k = 0; k < 23; ++k) patrones += " " + std::to_string(((p * 13 + k * 7) % 33 - 16) / 4.0);
    patrones += " )\r\n";
  }
  c.escribe("n.PAT", patrones);
  std::string sal, csv;
  for (const char* vectores : {"0", "256", "512"}) {
    ::setenv("KELTO_VECTORES", vectores, 1);
    const Ejecucion e = ejecutaLormi(c.ruta(), {"propagar", "n.RED", "n.PAT", "-o", "n.SAL", "--csv", "n.csv"});
    ::unsetenv("KELTO_VECTORES");
    // The variable is inherited by the program just run and removed before this check, because a
    // failed assertion returns at once and would leave it set for later tests.
    ASSERT_EQ(e.codigo, 0) << e.errores;
    // The first pass, with "0", provides the reference for the other two.
    if (sal.empty()) {
      sal = leeArchivo(c.ruta("n.SAL"));
      csv = leeArchivo(c.ruta("n.csv"));
      continue;
    }
    EXPECT_EQ(leeArchivo(c.ruta("n.SAL")), sal) << vectores << " bits";
    EXPECT_EQ(leeArchivo(c.ruta("n.csv")), csv) << vectores << " bits";
  }
  // One line per pattern. This also rules out an empty .SAL, which would have been taken as a new
  // reference on each pass.
  EXPECT_EQ(std::count(sal.begin(), sal.end(), '\n'), 40);
}

TEST(GenerarResultado, WritesTheSimulatorsBytesForTheNetworksFullPath) {
  CarpetaTemporal c;
  std::filesystem::copy_file(kEjemplos + "/xor_entrenada.RED", c.ruta("x.RED"));
  for (bool general : {false, true}) {
    // Both passes write X.CPP, the second over the first, and each is compared before the next
    // begins.
    std::vector<std::string> linea{"generar", "x.RED", "-o", "X.CPP"};
    if (general) linea.push_back("--general");
    ASSERT_EQ(ejecutaLormi(c.ruta(), linea).codigo, 0);
    std::ostringstream esperado;
    // The command receives the relative name x.RED, but the expected program is written from the
    // full path, so the bytes match only if the command resolves the name first. The last argument
    // is 0 with --general and 1 without it.
    escribePrograma(esperado, c.ruta("x.RED"), general ? 0 : 1);
    EXPECT_EQ(leeArchivo(c.ruta("X.CPP")), esperado.str());
  }
}

}  // namespace
