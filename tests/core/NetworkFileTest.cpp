// The network file: its exact bytes in both count layouts, the header checks,
// reading any line layout, and round trips.
#include <gtest/gtest.h>

#include <limits>
#include <sstream>
#include <string>
#include <vector>

#include "tests/core/ArchivosDePrueba.h"
#include "core/RedEnMemoria.h"
#include "core/VerificaRed.h"
#include "core/Vexdraco.h"

namespace {

using prueba::fixture;
using prueba::leeArchivo;

// Drives RedNeuDisco as writer and as reader, by path and by stream. A writer takes records one at
// a time, counts them, and delivers its output only when terminar or the destructor completes it.
// A reader judges the first line and the two counts on construction, and copiar then hands records
// on until one fails. A good header therefore proves nothing about the records, which is why tests
// ask getAbierto first and getCompleto after copying. RedEnMemoria stands at either end, so
// results can be compared with fixtures byte for byte or as record text.
class RedNeuDiscoTest : public prueba::ConCarpetaTemporal {};

// The network of the two cinco_siete fixtures: every number form of a record.
RedEnMemoria cincoSiete() {
  // Insertion order is file order, and later tests rely on it: Neuronas[2] is neuron 3 and
  // Conexiones[3] is the connection from 2 to 4.
  RedEnMemoria r;
  Neurona n1(1, 0, NeuEntrada, FunLogistica, PosGrilla{1, 1});
  Neurona n2(2, 0, NeuEntrada, FunLogistica, PosGrilla{1, 4});
  // The constructor leaves the threshold trainable, so the fixed flag has to be set separately
  // before the neuron is added.
  n2.putFijoUmbral(1);
  Neurona n5(5, 1.5e6, NeuSalida, FunLineal, PosGrilla{8, 4});
  n5.putFijoUmbral(1);
  r.add(n1);
  r.add(n2);
  r.add(Neurona(3, -0.5, NeuOculta, FunLogistica, PosGrilla{4, 7}));
  r.add(Neurona(4, 0.25, NeuOculta, FunTangh, PosGrilla{4, 2}));
  r.add(n5);
  r.add(Conexion(1, 3, 0.123456789, 0));
  r.add(Conexion(1, 4, 1e-7, 0));
  r.add(Conexion(2, 3, 1e6, 1));
  r.add(Conexion(2, 4, 123.4567, 0));
  r.add(Conexion(3, 5, -2, 0));
  r.add(Conexion(4, 5, 2, 1));
  r.add(Conexion(3, 4, -0.1, 0));
  return r;
}

// Every record of a network in its text form, neurons first.
std::string registros(RedEnMemoria& r) {
  // Comparing this text covers every printed field at once, but numbers only to the six
  // significant digits that printOn keeps.
  std::ostringstream s;
  for (const Neurona& n : r.Neuronas) n.printOn(s);
  for (const Conexion& c : r.Conexiones) c.printOn(s);
  return s.str();
}

// The value com is added to the IDs read. The check on opening is an EXPECT because ASSERT macros
// cannot be used in a function that returns a value; if opening fails, the caller gets an empty
// network.
RedEnMemoria carga(const std::string& arch, std::uint16_t com = 0) {
  RedEnMemoria r;
  RedNeuDisco f(arch.c_str(), RedNeuDisco::entrada, com);
  EXPECT_EQ(f.getAbierto(), 1) << arch;
  f.copiar(r);
  return r;
}

struct Disposicion {
  const char* nombre;
  LineaCuenta cuenta;
  const char* fixture;
};
const Disposicion kDisposiciones[] = {
    {"plug-in", kCuentaPlugin, "cinco_siete_plugin.RED"},
    {"designer", kCuentaDisenador, "cinco_siete_disenador.RED"},
};

TEST_F(RedNeuDiscoTest, BothCountLayoutsByteForByte) {
  for (const Disposicion& d : kDisposiciones) {
    SCOPED_TRACE(d.nombre);
    RedEnMemoria red = cincoSiete();
    {
      RedNeuDisco f(ruta("red.RED").c_str(), RedNeuDisco::salida, 0, d.cuenta);
      ASSERT_EQ(f.getAbierto(), 1);
      red.copiar(f);
      EXPECT_EQ(f.numNeuronas(), 5);
      EXPECT_EQ(f.numConexiones(), 7);
    }  // the destructor completes the file
    EXPECT_EQ(leeArchivo(ruta("red.RED")), leeArchivo(fixture(d.fixture)));
    // guardaRed must give the same bytes as feeding a writer by hand, and its result tells whether
    // the save succeeded.
    EXPECT_TRUE(guardaRed(red, ruta("guardada.RED").c_str(), d.cuenta));
    EXPECT_EQ(leeArchivo(ruta("guardada.RED")), leeArchivo(fixture(d.fixture)));
  }
}

TEST_F(RedNeuDiscoTest, EmptyNetworkWrittenByPluginIs54Bytes) {
  RedEnMemoria vacia;
  ASSERT_TRUE(guardaRed(vacia, ruta("vacia.RED").c_str(), kCuentaPlugin));
  // The 54 bytes are 10 for the first line, 7 for the two counts, 35 blanks of padding and 2 for
  // the line end.
  EXPECT_EQ(leeArchivo(ruta("vacia.RED")), "ZE_Lormi\r\n  0   0" + std::string(35, ' ') + "\r\n");
  RedNeuDisco f(ruta("vacia.RED").c_str(), RedNeuDisco::entrada, 0);
  EXPECT_EQ(f.getAbierto(), 1);
  RedEnMemoria destino;
  f.copiar(destino);
  EXPECT_TRUE(destino.Neuronas.empty());
  EXPECT_TRUE(destino.Conexiones.empty());
  // Zero records announced and zero read counts as complete, which sets an empty network apart
  // from a file that failed to open.
  EXPECT_TRUE(f.getCompleto());
}

TEST_F(RedNeuDiscoTest, TargetKeepsItsOldContentUntilTheFileIsCompleted) {
  prueba::escribeArchivo(ruta("red.RED"), "antes");
  {
    RedNeuDisco f(ruta("red.RED").c_str(), RedNeuDisco::salida, 0);
    RedEnMemoria red = cincoSiete();
    red.copiar(f);
    // The writer is still alive here and all records have been handed over, yet a reader of the
    // target sees the previous content.
    EXPECT_EQ(leeArchivo(ruta("red.RED")), "antes");
  }
  EXPECT_EQ(leeArchivo(ruta("red.RED")), leeArchivo(fixture("cinco_siete_plugin.RED")));
  // A single file in the folder shows that the save leaves no helper file beside its target.
  EXPECT_EQ(cuantosArchivos(), 1u);
}

TEST_F(RedNeuDiscoTest, ReaderDoesNotCareAboutCountLayoutOrLineEnds) {
  // Line ends here are CRLF even for the LF fixture, since the records are printed anew from
  // memory.
  const std::string esperado =
      "1 0 0 0 0 0 0\r\n2 0.5 1 0 0 3 0\r\n3 -1.25 2 1 1 29 29\r\n1 2 0.75 0\r\n2 3 -3 1\r\n";
  for (const char* nombre : {"tres_dos.RED", "tres_dos_lf.RED", "tres_dos_disenador.RED"}) {
    SCOPED_TRACE(nombre);
    RedNeuDisco f(fixture(nombre).c_str(), RedNeuDisco::entrada, 0);
    ASSERT_EQ(f.getAbierto(), 1);
    EXPECT_EQ(f.numNeuronas(), 3);
    EXPECT_EQ(f.numConexiones(), 2);
    RedEnMemoria r;
    f.copiar(r);
    EXPECT_TRUE(f.getCompleto());
    EXPECT_EQ(registros(r), esperado);
  }
}

TEST_F(RedNeuDiscoTest, MagicComparisonIsExactAndCaseSensitive) {
  struct Caso {
    const char* primeraLinea;
    int abierto;
  };
  // One carriage return before the line feed is tolerated, a second is not. Blanks around the word
  // are part of the comparison, so they refuse the file.
  const Caso casos[] = {
      {"ZE_Lormi\r\n", 1},  {"ZE_Lormi\n", 1},   {"ZE_Lormi \r\n", 0}, {"ze_lormi\r\n", 0},
      {" ZE_Lormi\r\n", 0}, {"ZE_Lorm\r\n", 0},  {"ZE_Lormix\r\n", 0}, {"ZE_Lormi\r\r\n", 0},
      {"\r\n", 0},          {"ZE_LORMI\r\n", 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.primeraLinea)));
    // The count line is valid in every case, so the first line alone decides the outcome.
    prueba::escribeArchivo(ruta("m.RED"), std::string(c.primeraLinea) + "  0   0  \r\n");
    RedNeuDisco f(ruta("m.RED").c_str(), RedNeuDisco::entrada, 0);
    EXPECT_EQ(f.getAbierto(), c.abierto);
  }
}

TEST_F(RedNeuDiscoTest, HeaderMustHoldTwoUnsignedCountsBeforeTheEnd) {
  struct Caso {
    const char* contenido;
    int abierto;
  };
  // Each count must fit 16 bits: 65535 is accepted, 65536 is refused, and -1 is refused rather
  // than wrapped round. The 65535 case opens with no records behind it because opening looks only
  // at the header.
  const Caso casos[] = {
      {"ZE_Lormi\r\n0 0\r\n", 1},
      {"ZE_Lormi\r\n\r\n\r\n 2\t\r\n 1 \r\n", 1},  // any whitespace before each count
      {"", 0},
      {"ZE_Lormi", 0},
      {"ZE_Lormi\r\n", 0},
      {"ZE_Lormi\r\n5\r\n", 0},
      {"ZE_Lormi\r\n5 7", 0},  // end of file met right after the counts
      {"ZE_Lormi\r\n5 x\r\n", 0},
      {"ZE_Lormi\r\n-1 0\r\n", 0},
      {"ZE_Lormi\r\n65536 0\r\n", 0},
      {"ZE_Lormi\r\n65535 65535\r\n", 1},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::PrintToString(std::string(c.contenido)));
    prueba::escribeArchivo(ruta("h.RED"), c.contenido);
    RedNeuDisco f(ruta("h.RED").c_str(), RedNeuDisco::entrada, 0);
    EXPECT_EQ(f.getAbierto(), c.abierto);
  }
}

TEST_F(RedNeuDiscoTest, MissingFileIsNotUsableAndHandsNothing) {
  RedNeuDisco f(ruta("no_existe.RED").c_str(), RedNeuDisco::entrada, 0);
  EXPECT_EQ(f.getAbierto(), 0);
  EXPECT_EQ(f.numNeuronas(), 0);
  EXPECT_EQ(f.numConexiones(), 0);
  RedEnMemoria r;
  // Copying from an unusable reader is allowed and does nothing; getCompleto stays false although
  // zero records were both counted and delivered.
  f.copiar(r);
  EXPECT_EQ(r.numNeuronas() + r.numConexiones(), 0);
  EXPECT_FALSE(f.getCompleto());
}

TEST_F(RedNeuDiscoTest, CopiarStopsAtTheFirstRecordThatFailsToRead) {
  const std::string cabecera = "ZE_Lormi\r\n  3   2\r\n";
  struct Caso {
    const char* nombre;
    std::string contenido;
    std::size_t neuronas, conexiones;
  };
  // The header announces 3 neurons and 2 connections. A record cut short or holding a bad token is
  // not delivered, even in part: the second neuron with three of its seven fields leaves one
  // neuron in the target.
  const Caso casos[] = {
      {"one connection short", leeArchivo(fixture("corta.RED")), 3, 1},
      {"ends inside a neuron", cabecera + "1 0 0 0 0 0 0\r\n2 0.5 1", 1, 0},
      {"bad token in a neuron", cabecera + "1 0 0 0 0 0 0\r\n2 x 1 0 0 3 0\r\n", 1, 0},
      {"bad token in a connection", cabecera + "1 0 0 0 0 0 0\r\n2 0 0 0 0 0 1\r\n"
                                               "3 0 0 0 0 0 2\r\n1 2 0.5 0\r\n2 3 w 0\r\n", 3, 1},
      {"no records at all", cabecera, 0, 0},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    prueba::escribeArchivo(ruta("c.RED"), c.contenido);
    RedNeuDisco f(ruta("c.RED").c_str(), RedNeuDisco::entrada, 0);
    ASSERT_EQ(f.getAbierto(), 1);
    RedEnMemoria r;
    // Records read before the failure stay in the target, so a caller must consult getCompleto
    // before using the network.
    f.copiar(r);
    EXPECT_EQ(r.Neuronas.size(), c.neuronas);
    EXPECT_EQ(r.Conexiones.size(), c.conexiones);
    EXPECT_FALSE(f.getCompleto());
  }
}

TEST_F(RedNeuDiscoTest, NonFiniteNumbersStopTheReadAtTheirRecord) {
  // As a number beyond double range does, a nan or an infinity in a threshold or
  // a weight fails its record, so no loader takes the file.
  const std::string cabecera = "ZE_Lormi\r\n  2   1\r\n1 0 0 0 0 0 0\r\n";
  for (const std::string t : {"nan", "-nan", "NaN", "nan(7)", "inf", "+inf", "-INF", "infinity",
                              "1e400", "-1e400"}) {
    // The place of the bad number decides how much arrives. In a threshold it stops the read after
    // neuron 1; in a weight both neurons have already been delivered and only the connection is
    // lost.
    for (bool enPeso : {false, true}) {
      SCOPED_TRACE(t + (enPeso ? " as a weight" : " as a threshold"));
      prueba::escribeArchivo(
          ruta("n.RED"), cabecera + (enPeso ? "2 0.5 2 0 0 1 1\r\n1 2 " + t + " 0\r\n"
                                            : "2 " + t + " 2 0 0 1 1\r\n1 2 0.5 0\r\n"));
      RedEnMemoria r = carga(ruta("n.RED"));
      EXPECT_EQ(r.Neuronas.size(), enPeso ? 2u : 1u);
      EXPECT_TRUE(r.Conexiones.empty());
      EXPECT_FALSE(redBienFormada(ruta("n.RED").c_str()));
    }
  }
}

TEST_F(RedNeuDiscoTest, StreamFormsGiveThePathFormsBytesAndRecords) {
  for (const Disposicion& d : kDisposiciones) {
    SCOPED_TRACE(d.nombre);
    std::ostringstream escrito;
    {
      // The writer refers to the caller's stream, and the inner block ends its life so that the
      // text is there to compare afterwards.
      RedNeuDisco f(escrito, d.cuenta);
      ASSERT_EQ(f.getAbierto(), 1);
      RedEnMemoria red = cincoSiete();
      red.copiar(f);
      EXPECT_EQ(escrito.str(), "") << "nothing goes out before the file is complete";
    }
    EXPECT_EQ(escrito.str(), leeArchivo(fixture(d.fixture)));
    // What is left of a stream: here, after a line its owner read first.
    std::istringstream origen("otra cosa\n" + escrito.str());
    std::string antes;
    std::getline(origen, antes);
    // The offset 10 is used here and in the path form below, so the comparison also covers the
    // shifted IDs.
    RedNeuDisco f(origen, 10);
    ASSERT_EQ(f.getAbierto(), 1);
    RedEnMemoria leida;
    f.copiar(leida);
    EXPECT_TRUE(f.getCompleto());
    RedEnMemoria porRuta = carga(fixture(d.fixture).string(), 10);
    EXPECT_EQ(registros(leida), registros(porRuta));
  }
}

TEST_F(RedNeuDiscoTest, AFailingStreamFailsTheSaveAndGetsNothing) {
  std::ostringstream roto;
  roto.setstate(std::ios::badbit);
  // A stream that is already bad gives a writer that is unusable from the start, like a path that
  // cannot be created.
  RedNeuDisco deEntrada(roto, kCuentaPlugin);
  EXPECT_EQ(deEntrada.getAbierto(), 0);
  EXPECT_EQ(deEntrada.add(Neurona()), 0);

  std::ostringstream s;
  RedNeuDisco f(s, kCuentaPlugin);
  EXPECT_EQ(f.add(Neurona(1, 0, NeuEntrada, 0, PosGrilla{})), 1);
  // Breaking the stream between two records makes the next add answer 0, although that record is
  // still counted. The earlier success does not rescue the save: terminar fails and not even the
  // first neuron goes out.
  s.setstate(std::ios::badbit);
  EXPECT_EQ(f.add(Conexion(1, 1, 0.5, 0)), 0);
  EXPECT_EQ(f.numConexiones(), 1);
  EXPECT_FALSE(f.terminar());
  EXPECT_EQ(s.str(), "");

  // An empty input has no first line to compare, so the reader is refused at construction.
  std::istringstream vacio("");
  RedNeuDisco sinNada(vacio, 0);
  EXPECT_EQ(sinNada.getAbierto(), 0);
}

TEST_F(RedNeuDiscoTest, LastRecordNeedsNoLineEnd) {
  // The rule differs from the header's, where meeting the end of the file right after the second
  // count is a refusal.
  prueba::escribeArchivo(ruta("r.RED"), "ZE_Lormi\r\n1 1\r\n1 0 0 0 0 0 0\r\n1 1 0.5 0");
  RedEnMemoria r = carga(ruta("r.RED"));
  EXPECT_EQ(r.Conexiones.size(), 1u);
}

TEST_F(RedNeuDiscoTest, InterruptedSaveLeavesAFileThatDoesNotLoad) {
  // Only blanks in the count line: the reader takes the first two numbers of the
  // first neuron line as the counts.
  RedNeuDisco f(fixture("sin_cuentas.RED").c_str(), RedNeuDisco::entrada, 0);
  // Opening succeeds because the borrowed numbers are valid counts, 1 and 0. The read then goes on
  // from the middle of the neuron's line, its fields are out of step, and the first record fails.
  ASSERT_EQ(f.getAbierto(), 1);
  EXPECT_EQ(f.numNeuronas(), 1);
  EXPECT_EQ(f.numConexiones(), 0);
  RedEnMemoria r;
  f.copiar(r);
  EXPECT_TRUE(r.Neuronas.empty());
  EXPECT_FALSE(f.getCompleto());
}

TEST_F(RedNeuDiscoTest, StartOffsetIsAddedToEveryIdRead) {
  // IDs 1 to 3 become 11 to 13. Both ends of a connection shift by the same amount, so 2 to 3
  // becomes 12 to 13 and still joins the same neurons.
  RedEnMemoria r = carga(fixture("tres_dos.RED"), 10);
  ASSERT_EQ(r.Neuronas.size(), 3u);
  EXPECT_EQ(r.Neuronas[0].getID(), 11);
  EXPECT_EQ(r.Neuronas[2].getID(), 13);
  EXPECT_EQ(r.Conexiones[0].getDesde(), 11);
  EXPECT_EQ(r.Conexiones[1].getHasta(), 13);
}

TEST_F(RedNeuDiscoTest, RoundTripsAreByteExact) {
  // Memory to file to memory to file, in both layouts; and a designer file
  // rewritten by the plug-in's layout changes only its count line.
  for (const Disposicion& d : kDisposiciones) {
    SCOPED_TRACE(d.nombre);
    RedEnMemoria leida = carga(fixture(d.fixture));
    ASSERT_TRUE(guardaRed(leida, ruta("otra.RED").c_str(), d.cuenta));
    EXPECT_EQ(leeArchivo(ruta("otra.RED")), leeArchivo(fixture(d.fixture)));
  }
  {
    RedNeuDisco origen(fixture("cinco_siete_disenador.RED").c_str(), RedNeuDisco::entrada, 0);
    RedNeuDisco destino(ruta("plugin.RED").c_str(), RedNeuDisco::salida, 0, kCuentaPlugin);
    // A reader can copy straight into a writer, with no network in memory between them.
    origen.copiar(destino);
    // Calling terminar explicitly yields the success of the save, which the destructor has no way
    // to return.
    EXPECT_TRUE(destino.terminar());
  }
  EXPECT_EQ(leeArchivo(ruta("plugin.RED")), leeArchivo(fixture("cinco_siete_plugin.RED")));
}

TEST_F(RedNeuDiscoTest, ValuesKeepSixSignificantDigitsThroughSaveAndLoad) {
  RedEnMemoria red;
  red.add(Neurona(1, 3.14159265358979, NeuEntrada, 0, PosGrilla{}));
  red.add(Conexion(1, 1, -0.000123456789, 0));
  ASSERT_TRUE(guardaRed(red, ruta("p.RED").c_str(), kCuentaPlugin));
  RedEnMemoria r = carga(ruta("p.RED"));
  // Exact equality holds because the loaded value is parsed from the same short decimal as the
  // literal. Leading zeros are not significant digits, so -0.000123456789 keeps 123457.
  EXPECT_EQ(r.Neuronas.at(0).getUmbral(), 3.14159);
  EXPECT_EQ(r.Conexiones.at(0).getPeso(), -0.000123457);
}

TEST_F(RedNeuDiscoTest, WriterRefusesARecordBeyondTheCountLineAndFailsTheSave) {
  prueba::escribeArchivo(ruta("grande.RED"), "antes");
  RedNeuDisco f(ruta("grande.RED").c_str(), RedNeuDisco::salida, 0);
  Neurona n(1, 0, NeuEntrada, 0, PosGrilla{});
  // The same neuron is added each time; the writer accepts repeated IDs and is stopped only by the
  // count.
  for (std::uint32_t i = 0; i < 65535; ++i) ASSERT_EQ(f.add(n), 1);
  EXPECT_EQ(f.add(n), 0);
  EXPECT_EQ(f.numNeuronas(), 65535);  // the count never wraps to 0
  // One refused record spoils the whole save, even though the 65535 accepted ones would make a
  // consistent file. The old target therefore stays.
  EXPECT_FALSE(f.terminar());
  EXPECT_EQ(leeArchivo(ruta("grande.RED")), "antes");
  EXPECT_EQ(cuantosArchivos(), 1u);
}

TEST_F(RedNeuDiscoTest, WriterRefusesANonFiniteNumberAndFailsTheSave) {
  // A network that diverged would leave a file no reader takes in place of the
  // previous one: the save fails instead, by path and to a stream alike.
  const double nan = std::numeric_limits<double>::quiet_NaN();
  const double inf = std::numeric_limits<double>::infinity();
  for (double malo : {nan, -nan, inf, -inf}) {
    for (bool enPeso : {false, true}) {
      SCOPED_TRACE(std::to_string(malo) + (enPeso ? " as a weight" : " as a threshold"));
      // The network is rebuilt for each case because the bad value is planted in it.
      RedEnMemoria red = cincoSiete();
      // Both targets lie in the middle of their lists, so good records come before and after the
      // refused one.
      if (enPeso)
        red.Conexiones[3].putPeso(malo);
      else
        red.Neuronas[2].putUmbral(malo);
      prueba::escribeArchivo(ruta("red.RED"), "antes");
      RedNeuDisco f(ruta("red.RED").c_str(), RedNeuDisco::salida, 0);
      red.copiar(f);
      // The counts include the refused record and those after it, so they cannot be used to tell
      // whether a save will succeed.
      EXPECT_EQ(f.numNeuronas(), 5);
      EXPECT_EQ(f.numConexiones(), 7);
      EXPECT_FALSE(f.terminar());
      EXPECT_EQ(leeArchivo(ruta("red.RED")), "antes");
      EXPECT_EQ(cuantosArchivos(), 1u);
      std::ostringstream s;
      EXPECT_FALSE(guardaRed(red, ruta("otra.RED").c_str(), kCuentaPlugin));
      {
        // The destructor at the end of this block is the moment when output would be delivered;
        // nothing may appear.
        RedNeuDisco aFlujo(s, kCuentaPlugin);
        red.copiar(aFlujo);
      }
      EXPECT_EQ(s.str(), "");
    }
  }
  RedNeuDisco f(ruta("uno.RED").c_str(), RedNeuDisco::salida, 0);
  // Here the refusal is seen at once in the answer of add, where copiar leaves it to be found in
  // terminar.
  EXPECT_EQ(f.add(Neurona(1, 0.5, NeuEntrada, 0, PosGrilla{})), 1);
  EXPECT_EQ(f.add(Conexion(1, 1, nan, 0)), 0);
}

TEST_F(RedNeuDiscoTest, AddOnAFileThatCouldNotBeCreatedAnswersZeroAndStillCounts) {
  RedNeuDisco f(ruta("no/hay/carpeta.RED").c_str(), RedNeuDisco::salida, 0);
  EXPECT_EQ(f.getAbierto(), 0);
  // The counters follow the calls made, not the records stored: each add answers 0 and still
  // raises its count to 1.
  EXPECT_EQ(f.add(Neurona()), 0);
  EXPECT_EQ(f.add(Conexion()), 0);
  EXPECT_EQ(f.numNeuronas(), 1);
  EXPECT_EQ(f.numConexiones(), 1);
  EXPECT_FALSE(f.terminar());
}

}  // namespace
