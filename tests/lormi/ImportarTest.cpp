// What importar makes of columns of one value, and where it stops reading an input
// that can never fit.
#include <gtest/gtest.h>

#include <sstream>

#include "tests/apoyo/CarpetaTemporal.h"
#include "tests/lormi/EjecucionLormi.h"

using prueba::CarpetaTemporal;
using prueba::leeArchivo;

namespace {

// The options the summary prints to treat other data the same.
std::vector<std::string> opcionesImpresas(const std::string& salida) {
  // The caller compares the words after this text exactly, so a change to the summary's wording
  // shows up as an empty list.
  const std::string marca = "para tratar igual otros datos: ";
  const std::size_t donde = salida.find(marca);
  std::vector<std::string> palabras;
  // Without this return, npos plus the marker's length would wrap round to a small offset and hand
  // back words of unrelated output.
  if (donde == std::string::npos) return palabras;
  std::istringstream opciones(salida.substr(donde + marca.size()));
  for (std::string p; opciones >> p;) palabras.push_back(p);
  return palabras;
}

TEST(ImportarUnSoloValor, ScalesFromARangeAroundItThatMapsLaterDataInProportion) {
  CarpetaTemporal c;
  c.escribe("e.csv", "x,k,y\n1,5,0\n2,5,1\n3,5,0\n5,5,1\n");
  const Ejecucion e = ejecutaLormi(c.ruta(), {"importar", "e.csv", "--escala", "0:1", "-o", "e.PAT"});
  ASSERT_EQ(e.codigo, 0) << e.errores;
  // A range of 5:5 has no width to divide by; 0:10 puts the 5 at its midpoint.
  EXPECT_NE(e.errores.find("la columna 2 tiene un solo valor, 5, en las filas de entrenamiento: "
                           "se escala desde 0:10"),
            std::string::npos)
      << e.errores;
  EXPECT_EQ(e.errores.find("columna 1"), std::string::npos) << e.errores;
  // x spans 1:5, so 2 gives (2 - 1) / 4 = 0.25; k gives 5 / 10 = 0.5 on each row; y stays as it
  // was.
  EXPECT_EQ(leeArchivo(c.ruta("e.PAT")), "(0 0.5 0)\r\n(0.25 0.5 1)\r\n(0.5 0.5 0)\r\n(1 0.5 1)\r\n");

  // The printed factors carry the range: later values of the column keep their differences.
  const std::vector<std::string> opciones = opcionesImpresas(e.salida);
  ASSERT_EQ(opciones, (std::vector<std::string>{"--escala", "0:1", "--factores", "1=1:5,2=0:10"}))
      << e.salida;
  c.escribe("n.csv", "x,k,y\n1,10,0\n5,0,1\n");
  std::vector<std::string> otra{"importar", "n.csv", "-o", "n.PAT"};
  // The scale itself comes from the printed words, so this run depends on nothing but what the
  // first one said.
  otra.insert(otra.end(), opciones.begin(), opciones.end());
  const Ejecucion n = ejecutaLormi(c.ruta(), otra);
  ASSERT_EQ(n.codigo, 0) << n.errores;
  // 0:10 is now a given range with a width, so there is nothing to announce.
  EXPECT_EQ(n.errores, "");
  EXPECT_EQ(leeArchivo(c.ruta("n.PAT")), "(0 1 0)\r\n(1 0 1)\r\n");
}

TEST(ImportarUnSoloValor, AGivenRangeOfOneValueIsNamedAsGivenNotAsTheData) {
  CarpetaTemporal c;
  c.escribe("d.csv", "x,k,y\n1,0,0\n2,3,1\n3,7,0\n");
  // As an earlier import printed it for a column that was all 0.
  const Ejecucion e = ejecutaLormi(c.ruta(), {"importar", "d.csv", "--escala", "0:1", "--factores",
                                              "1=1:3,2=0:0", "-o", "d.PAT"});
  ASSERT_EQ(e.codigo, 0) << e.errores;
  EXPECT_NE(e.errores.find("--factores da a la columna 2 un rango de un solo valor: se escala desde -1:1"),
            std::string::npos)
      << e.errores;
  EXPECT_EQ(e.errores.find("tiene un solo valor"), std::string::npos) << e.errores;
  // Over -1:1, 0 gives (0 + 1) / 2 = 0.5, 3 gives 2 and 7 gives 4: values beyond the range pass 1
  // and are not clipped.
  EXPECT_EQ(leeArchivo(c.ruta("d.PAT")), "(0 0.5 0)\r\n(0.5 2 1)\r\n(1 4 0)\r\n");
}

TEST(ImportarEntradaSinFin, EmptyLinesAddUpToTheBoundOfARow) {
  CarpetaTemporal c;
  const Ejecucion e = ejecutaEn(c.ruta(), RN_BIN_DIR "/lormi", {"importar", "-", "-o", "v.PAT"},
                                std::string(1100000, '\n'));
  EXPECT_EQ(e.codigo, 6) << e.errores;
  EXPECT_NE(e.errores.find("-:1048513: pasa de 1048512 bytes sin una fila de datos"), std::string::npos)
      << e.errores;
  EXPECT_EQ(archivosEn(c.ruta()), std::set<std::string>{});
}

}  // namespace
