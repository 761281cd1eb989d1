// Where a refused file is wrong: the line and field named must be the ones the
// programs' own reader stumbles on, and a file the programs accept is never
// refused.
#include <gtest/gtest.h>

#include "tests/apoyo/CarpetaTemporal.h"
#include "lormi/DiagnosticoPatrones.h"
#include "lormi/DiagnosticoRed.h"
#include "core/VerificaRed.h"

using prueba::CarpetaTemporal;

namespace {

using lormi::Fallo;
using lormi::Salida;

// One network file and the verdict expected on it. 'nombre' also names the file written, so it
// must be unique and fit for a path; 'mensaje' is a fragment to be found in the message, not the
// whole of it.
struct CasoRed {
  const char* nombre;
  std::string texto;
  std::size_t linea;   // 0: the file is accepted
  std::string mensaje;
};

const std::string kCabecera = "ZE_Lormi\r\n  2   1\r\n";

// Each text goes to two readers: redBienFormada, which only says yes or no, and leeRed, which
// explains. A new case must satisfy both, so the diagnosis cannot drift from what the programs
// accept.
TEST(DiagnosticoRed, NamesTheLineAndFieldAndAgreesWithTheProgramsReader) {
  const CasoRed casos[] = {
      {"buena", kCabecera + "1 0 0 0 0 0 0\r\n2 0.5 2 0 0 1 1\r\n1 2 0.5 0\r\n", 0, ""},
      // The reader takes tokens, whatever the line ends and breaks.
      {"partida", "ZE_Lormi\n2 1\n1 0 0\n0 0 0 0\n2 0.5 2 0 0 1 1 1 2\n0.5 0\n", 0, ""},
      {"magiaMinuscula", "ze_lormi\r\n", 1, "la primera línea debe ser «ZE_Lormi», con esas mayúsculas"},
      {"magiaConBlanco", "ZE_Lormi \r\n  0   0\r\n", 1, "sobran blancos al final"},
      {"noEsRed", "(0 1)\r\n", 1, "no es un archivo de red"},
      {"sinCuentas", "ZE_Lormi\r\n", 2, "falta la cuenta de neuronas"},
      {"cuentasAlFinal", "ZE_Lormi\r\n0 0", 2, "termina justo después de las cuentas"},
      {"cuentaGrande", "ZE_Lormi\r\n70000 0\r\n", 2, "la cuenta de neuronas («70000») no es un entero"},
      {"umbralConComa", kCabecera + "1 0 0 0 0 0 0\r\n2 0,5 2 0 0 1 1\r\n1 2 0.5 0\r\n", 4,
       "neurona 2 de 2, campo 2 (umbral): «0,5» no es un número decimal"},
      {"idFueraDeOrden", kCabecera + "2 0 0 0 0 0 0\r\n1 0.5 2 0 0 1 1\r\n1 2 0.5 0\r\n", 3,
       "neurona 1 de 2, campo 1 (ID): es 2 y debe ser 1"},
      {"filaFuera", kCabecera + "1 0 0 0 0 0 0\r\n2 0.5 2 0 0 1 30\r\n1 2 0.5 0\r\n", 4,
       "campo 7 (fila Y): 30 está fuera de la grilla"},
      {"columnaNegativa", kCabecera + "1 0 0 0 0 -1 0\r\n2 0.5 2 0 0 1 1\r\n1 2 0.5 0\r\n", 3,
       "campo 6 (columna X): -1 está fuera de la grilla"},
      {"extremoInexistente", kCabecera + "1 0 0 0 0 0 0\r\n2 0.5 2 0 0 1 1\r\n1 3 0.5 0\r\n", 5,
       "conexión 1 de 1, campo 2 (hasta): la neurona 3 no existe (la red tiene 2)"},
      {"desdeCero", kCabecera + "1 0 0 0 0 0 0\r\n2 0.5 2 0 0 1 1\r\n0 2 0.5 0\r\n", 5,
       "campo 1 (desde): la neurona 0 no existe"},
      {"pesoNoNumero", kCabecera + "1 0 0 0 0 0 0\r\n2 0.5 2 0 0 1 1\r\n1 2 w 0\r\n", 5,
       "campo 3 (peso): «w» no es un número decimal"},
      // A missing record is reported at the last line, not the empty one after it.
      {"faltanRegistros", kCabecera + "1 0 0 0 0 0 0\r\n2 0.5 2 0 0 1 1\r\n", 4,
       "el archivo termina en conexión 1 de 1: falta el campo 1 (desde)"},
      // A save stopped before its end leaves the count line blank.
      {"cuentasEnBlanco", "ZE_Lormi\r\n" + std::string(42, ' ') + "\r\n1 0 0 0 0 0 0\r\n", 3,
       "la línea 2, que debería dar las cuentas, está en blanco"},
  };
  CarpetaTemporal carpeta;
  for (const CasoRed& c : casos) {
    const std::string ruta = carpeta.escribe(std::string(c.nombre) + ".RED", c.texto);
    lormi::RegistrosRed registros;
    const Fallo f = lormi::leeRed(ruta, registros);
    // Checked for accepted and refused cases alike, before the branch: the programs' reader must
    // say yes exactly when the expected line is 0.
    EXPECT_EQ(redBienFormada(ruta.c_str()), c.linea == 0) << c.nombre;
    if (c.linea == 0) {
      EXPECT_TRUE(f.ok()) << c.nombre << ": " << f.mensaje;
      continue;
    }
    EXPECT_EQ(f.codigo, Salida::RedInvalida) << c.nombre;
    EXPECT_EQ(f.linea, c.linea) << c.nombre << ": " << f.mensaje;
    // Only a fragment is compared, so the wording around it may change without breaking the case.
    EXPECT_NE(f.mensaje.find(c.mensaje), std::string::npos) << c.nombre << ": " << f.mensaje;
    EXPECT_EQ(f.archivo, ruta);
  }
}

TEST(DiagnosticoRed, WarnsOfWhatLoadsButLooksWrong) {
  CarpetaTemporal carpeta;
  const std::string ruta = carpeta.escribe(
      "avisos.RED", kCabecera + "1 0 0 0 0 4 4\r\n2 0.5 7 0 0 4 4\r\n1 2 0.5 0\r\n3 3 3\r\n");
  lormi::RegistrosRed r;
  ASSERT_TRUE(lormi::leeRed(ruta, r).ok());
  // An ASSERT, because the lines below index the three warnings.
  ASSERT_EQ(r.avisos.size(), 3u);
  EXPECT_EQ(r.avisos[0].linea, 4u);
  EXPECT_NE(r.avisos[0].texto.find("tipo 7"), std::string::npos);
  EXPECT_EQ(r.avisos[1].linea, 6u);
  EXPECT_NE(r.avisos[1].texto.find("después del último registro"), std::string::npos);
  EXPECT_NE(r.avisos[2].texto.find("ocupa la celda (4, 4) de la neurona 1"), std::string::npos);
}

TEST(DiagnosticoRed, ACycleIsNamedByTheLinesOfItsConnections) {
  CarpetaTemporal carpeta;
  // input 1, hidden 2 and 3 feeding each other, output 4; and a hidden neuron on itself.
  const std::string ciclo = carpeta.escribe(
      "ciclo.RED", "ZE_Lormi\r\n4 4\r\n1 0 0 0 0 0 0\r\n2 0 1 0 0 1 0\r\n3 0 1 0 0 2 0\r\n"
                   "4 0 2 0 0 3 0\r\n1 2 1 0\r\n2 3 1 0\r\n3 2 1 0\r\n3 4 1 0\r\n");
  const std::string lazo = carpeta.escribe(
      "lazo.RED", "ZE_Lormi\r\n3 3\r\n1 0 0 0 0 0 0\r\n2 0 1 0 0 1 0\r\n3 0 2 0 0 2 0\r\n"
                  "1 2 1 0\r\n2 2 1 0\r\n2 3 1 0\r\n");
  lormi::RegistrosRed r;
  ASSERT_TRUE(lormi::leeRed(ciclo, r).ok());
  Fallo f = lormi::explicaSinCapas(ciclo, r, "el entrenador");
  EXPECT_EQ(f.linea, 8u);
  EXPECT_EQ(f.mensaje, "el entrenador no la acepta: no es una red en capas: las conexiones de las "
                       "líneas 8 (2→3), 9 (3→2) forman un ciclo");
  ASSERT_TRUE(lormi::leeRed(lazo, r).ok());
  f = lormi::explicaSinCapas(lazo, r, "");
  EXPECT_EQ(f.linea, 7u);
  EXPECT_EQ(f.mensaje, "no es una red en capas: la conexión de la línea 7 (2→2) une una neurona "
                       "consigo misma");
}

struct CasoPatrones {
  const char* nombre;
  std::string texto;
  std::size_t linea;
  std::string mensaje;
};

TEST(DiagnosticoPatrones, NamesTheLineTheReaderStopsAtAndTheValueAtFault) {
  const CasoPatrones casos[] = {
      {"coma", "(0 1)\n(1, 2)\n", 2, "el valor 1 («1,») no es un número del formato"},
      {"exponente", "(1e-3 2)\n", 1, "el valor 1 («1e-3»)"},
      {"dosPuntos", "(1 2)\n(3 1.2.3)\n", 2, "el valor 2 («1.2.3»)"},
      {"signoDentro", "(1 +2-3)\n", 1, "el valor 2 («+2-3»)"},
      {"blancoDelante", "(1 2)\n (1 2)\n", 2, "la línea empieza con un blanco"},
      {"soloBlancos", "(1 2)\n   \n", 2, "una línea de solo blancos no es una línea vacía"},
      {"sinCierre", "(1 2)\n(1 2\n", 2, "la línea no termina con «)»"},
      {"otroTamano", "(1 2 3)\r\n\r\n(4 5)\r\n", 3,
       "la línea tiene 2 valores y la línea 1 tiene 3"},
      {"vaciaEntreLlenas", "(1 2)\n()\n", 2, "la línea no tiene valores y las anteriores sí"},
      {"vacio", "\n\n", 0, "está vacío"},
      {"soloParentesis", "()\n", 0, "está vacío"},
  };
  for (const CasoPatrones& c : casos) {
    Patrones p;
    // The programs' own reader decides that the text is bad. explicaPatrones gets the same text
    // and the reader's code, and has to find the place.
    const int codigo = p.readFromTexto(c.texto);
    ASSERT_NE(codigo, PatOk) << c.nombre;
    const Fallo f = lormi::explicaPatrones("p.PAT", c.texto, codigo);
    EXPECT_EQ(f.codigo, Salida::PatronesInvalidos) << c.nombre;
    EXPECT_EQ(f.linea, c.linea) << c.nombre << ": " << f.mensaje;
    EXPECT_NE(f.mensaje.find(c.mensaje), std::string::npos) << c.nombre << ": " << f.mensaje;
  }
}

TEST(DiagnosticoPatrones, MoreValuesThanTheReaderHoldsSaysHowManyRowsFit) {
  std::string texto;
  // 5000 rows of 4 make 20000 values, well past the limit, so the reader must stop partway. The
  // 4095 rows that fit hold 16380 values.
  for (int i = 0; i < 5000; ++i) texto += "(1 2 3 4)\n";
  Patrones p;
  const int codigo = p.readFromTexto(texto);
  // Must hold before going on: the explanation checked below is the one for this code.
  ASSERT_EQ(codigo, PatSinMemoria);
  const Fallo f = lormi::explicaPatrones("p.PAT", texto, codigo);
  EXPECT_EQ(f.linea, 4096u);  // 4096 x 4 = 16384, one value too many
  EXPECT_NE(f.mensaje.find("caben 4095 patrones de 4 valores"), std::string::npos) << f.mensaje;
}

}  // namespace
