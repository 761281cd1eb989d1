/*
 * Pins down the numbers and texts behind the trainer's charts and panel, and the reading of its
 * two limit fields. Where a result depends on the run, a test fills a few fields of an
 * EstadoEntrenador, leaves the rest at their defaults and compares what the functions return, so
 * no window or plug-in is needed. Pixel positions and places in the text lists are compared
 * exactly, so a change of layout has to be made here too.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "trainer/model/GeometriaGraficas.h"
#include "trainer/model/LimitesEntrenamiento.h"
#include "trainer/model/TextosEntrenador.h"

using namespace murvo;

// A value is drawn value / scale * 100 pixels above its axis, y = 125 for yR and y = 275 for yM.
// The cut to a whole pixel comes after the subtraction: 125 - 66.67 = 58.33 gives 58, where
// cutting 66.67 first would give 59.
TEST(GeometriaGraficas, ValuesMapOntoTheChartsTruncatedTowardZero) {
  EXPECT_EQ(yR(1.0f, 1.0f), 25);   // full scale: 100 pixels above the axis
  EXPECT_EQ(yR(0.0f, 1.0f), 125);
  EXPECT_EQ(yR(0.4f, 0.6f), 58);   // 125 - 66.67
  EXPECT_EQ(yM(0.6f, 0.9f), 208);  // 275 - 66.67
  EXPECT_EQ(yR(2.0f, 1.0f), -75);  // above the client area: not clipped
  EXPECT_EQ(yR(1.255f, 1.0f), 0);  // -0.5 truncates to 0, not down to -1
}

TEST(GeometriaGraficas, ZeroOrNonFiniteScalesDrawOnTheAxisWithoutFailing) {
  const float inf = std::numeric_limits<float>::infinity();
  const float nan = std::numeric_limits<float>::quiet_NaN();
  EXPECT_EQ(yR(0.0f, 0.0f), 125);
  EXPECT_EQ(yM(nan, 1.0f), 275);
  EXPECT_EQ(yR(inf, 1.0f), 125);
  // The quotient is finite, but about 1e32 pixels do not fit an int, so the result has to be
  // bounded before it is converted.
  EXPECT_LT(yR(1.0f, 1e-30f), -20000);  // huge but representable
}

TEST(GeometriaGraficas, After150IterationsTheCurvesSpanX75To224) {
  EstadoEntrenador e;
  e.iterar = 150;
  auto s = segmentosDeCurvas(e);
  // 150 points are joined by 149 segments in each of the two curves. Point i lies at x = 75 + i,
  // so the last one, 149, is at 224.
  ASSERT_EQ(s.size(), 2u * 149u);
  EXPECT_EQ(s.front().x1, 75);
  EXPECT_EQ(s.back().x2, 224);
}

TEST(GeometriaGraficas, NoCurveAtTheStartOfABlock) {
  EstadoEntrenador e;
  // A block holds 300 iterations, so 300 and 301 act like 0 and 1: there are not yet two points to
  // join.
  for (int it : {0, 1, 300, 301}) {
    e.iterar = static_cast<std::uint16_t>(it);
    EXPECT_TRUE(segmentosDeCurvas(e).empty()) << it;
  }
}

TEST(GeometriaGraficas, GeneralizationMarksAtEveryFifthIndex) {
  EstadoEntrenador e;
  e.HayGenera = 1;
  e.iterar = 16;
  e.GraficaGenera[5] = 0.5f;
  std::vector<int> marcas;
  for (const Segmento& s : segmentosDeCurvas(e)) {
    // Keeps the flat, one-pixel segments strictly above the upper axis. The marks with a stored
    // value of 0 lie on the axis at 125 and drop out, which leaves index 5, at x = 74 + 5 = 79.
    if (s.y1 == s.y2 && s.x2 == s.x1 + 1 && s.y1 < 125 && s.y1 > 0) marcas.push_back(s.x1);
  }
  EXPECT_EQ(marcas, (std::vector<int>{79}));
  auto muestra = segmentosDeMuestra(e, 10);
  ASSERT_EQ(muestra.size(), 3u);
  EXPECT_EQ(muestra[0], (Segmento{84, 125, 85, 125}));
  // Index 11 is no multiple of 5, so only the two curve segments remain, without the mark that
  // index 10 has in front.
  EXPECT_EQ(segmentosDeMuestra(e, 11).size(), 2u);
}

TEST(TextosEntrenador, NumberFormats) {
  EXPECT_EQ(textoReal(0.1f), "0.100000");
  EXPECT_EQ(textoEscala(1.0f), "1.00000");
  EXPECT_EQ(textoEscala(0.75f), "0.75000");
  EXPECT_EQ(textoEscala(123.456f), "123.456");
  EXPECT_EQ(textoBase(12000), "12000");
  EXPECT_EQ(textoBase(300), "300  ");
  EXPECT_EQ(textoBase(123456), "12345");
}

TEST(TextosEntrenador, PanelBeforeTrainingAndFileNamesWithoutTheirFolder) {
  EstadoEntrenador e;
  e.NombreArchivo = "/home/u/redes/xor.RED";
  e.NombrePatrones = "C:\\redes\\xor.PAT";
  auto p = textosPanel(e);
  ASSERT_EQ(p.size(), 20u);
  EXPECT_EQ(p[1], (TextoEn{440, 30, " "}));
  EXPECT_EQ(p[3], (TextoEn{440, 70, "xor.RED"}));
  EXPECT_EQ(p[5], (TextoEn{440, 110, "xor.PAT"}));
  EXPECT_EQ(p[9], (TextoEn{520, 180, "0.000000"}));
  EXPECT_EQ(p[15], (TextoEn{520, 240, "0.100000"}));
  EXPECT_EQ(p[17], (TextoEn{520, 260, "0"}));
  EXPECT_EQ(p[19], (TextoEn{520, 280, "100"}));
}

TEST(TextosEntrenador, AxisLabelsFollowTheBlock) {
  EstadoEntrenador e;
  // 450 falls in the second block, so both charts run from 300 to 600.
  e.iterar = 450;
  auto g = textosGraficas(e);
  EXPECT_EQ(g[3], (TextoEn{65, 130, "300  "}));
  EXPECT_EQ(g[4], (TextoEn{355, 130, "600  "}));
  EXPECT_EQ(g[9], (TextoEn{65, 280, "300  "}));
  EXPECT_EQ(g[10], (TextoEn{355, 280, "600  "}));
}

TEST(LimitesEntrenamiento, EditTextsWrittenAndReadBack) {
  EXPECT_EQ(textoLimiteIteraciones(100), "  100");
  EXPECT_EQ(textoLimiteIteraciones(65535), "65535");
  EXPECT_EQ(textoLimiteError(0.1f), "0.10000");
  // An empty optional tells a refused text from a valid 0.
  const std::optional<std::uint16_t> rechazado;
  struct Caso {
    const char* texto;
    std::optional<std::uint16_t> iter;
  };
  // Every number of 0..65535 is taken; a number out of range, or anything that is not
  // a whole number, is refused rather than cut to 16 bits or read as 0.
  for (Caso c : {Caso{"  100", 100}, Caso{"+7", 7}, Caso{"0", 0}, Caso{"65535 ", 65535},
                 Caso{"65536", rechazado}, Caso{"70000", rechazado}, Caso{"-1", rechazado},
                 Caso{"123456789", rechazado /* its first 8 characters */},
                 Caso{"abc", rechazado}, Caso{"", rechazado}, Caso{"12x4", rechazado},
                 Caso{"1.5", rechazado}}) {
    EXPECT_EQ(leeLimiteIteraciones(c.texto), c.iter) << c.texto;
  }
  struct CasoError {
    const char* texto;
    std::optional<float> error;
  };
  const std::optional<float> nada;
  // Only the first 8 characters count, so "0.0000001234" is read as "0.000000". A decimal comma is
  // refused, and so is 1e99, which exceeds the range of float.
  for (CasoError c : {CasoError{"0.05", 0.05f}, CasoError{"  0.10000", 0.1f},
                      CasoError{"1e-3", 0.001f}, CasoError{"+0.5", 0.5f},
                      CasoError{"0.0000001234", 0.0f /* its first 8 characters */},
                      CasoError{"letras", nada}, CasoError{"", nada}, CasoError{"1e-3x", nada},
                      CasoError{"0,05", nada}, CasoError{"nan", nada}, CasoError{"inf", nada},
                      CasoError{"1e99", nada}}) {
    EXPECT_EQ(leeLimiteError(c.texto), c.error) << c.texto;
  }
}
