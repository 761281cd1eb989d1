// What the window draws on its surface: the panel, the labels, the curves and marks.
#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QRect>

#include "platform/Contexto.h"
#include "trainer/model/TextosEntrenador.h"
#include "tests/trainer/VentanaPrueba.h"

using namespace murvo;

namespace {

using MurvorenaDibujo = VentanaPrueba;

constexpr QRgb kNegro = 0xFF000000;

// A white surface of the window's size with 'textos' drawn as the window draws them.
QImage referencia(const std::vector<std::pair<plat::Punto, std::string>>& textos) {
  QImage img(600, 340, QImage::Format_RGB32);
  img.fill(Qt::white);
  plat::Contexto dc(img);
  dc.SetBkModeTransparente(true);
  for (const auto& [p, t] : textos) dc.TextOut(p.x, p.y, t);
  return img;
}

// True when 'a' and 'b' agree on every pixel of the strip.
bool mismaFranja(const QImage& a, const QImage& b, QRect franja) {
  return a.copy(franja) == b.copy(franja);
}

bool negro(const QImage& img, int x, int y) { return img.pixel(x, y) == kNegro; }

}  // namespace

TEST_F(MurvorenaDibujo, PanelBeforeTraining) {
  w->Invalidate();
  w->UpdateWindow();
  const QImage& s = w->superficie();
  struct Fila {
    int y;
    int xEtiqueta;
    const char* etiqueta;
    const char* valor;
  };
  for (Fila f : {Fila{180, 425, "Generaliza:   ", "0.000000"}, Fila{200, 425, "Entrenamie:   ", "0.000000"},
                 Fila{220, 420, "Error Max:    ", "0.000000"}, Fila{240, 420, "Error Limite: ", "0.100000"},
                 Fila{260, 420, "Iteraciones:  ", "0"}, Fila{280, 420, "Itera Limite: ", "100"}}) {
    QImage r = referencia({{{f.xEtiqueta, f.y}, f.etiqueta}, {{520, f.y}, f.valor}});
    EXPECT_TRUE(mismaFranja(s, r, QRect(401, f.y, 199, 18))) << f.etiqueta;
  }
  // Both scales read 1.00000; the axes 0 and 300.
  QImage r = referencia({{{5, 20}, "1.00000"}, {{65, 130}, "0    "}, {{355, 130}, "300  "}});
  EXPECT_TRUE(mismaFranja(s, r, QRect(0, 20, 70, 18)));
  EXPECT_TRUE(mismaFranja(s, r, QRect(60, 130, 60, 18)));
  EXPECT_TRUE(mismaFranja(s, r, QRect(350, 130, 50, 18)));
  // Only the frame and the axes: nothing inside the upper chart.
  EXPECT_TRUE(negro(s, 75, 100));
  EXPECT_TRUE(negro(s, 200, 125));
  EXPECT_TRUE(negro(s, 300, 150));
  EXPECT_TRUE(negro(s, 400, 300));
  for (int x = 76; x < 375; ++x) EXPECT_FALSE(negro(s, x, 80)) << x;
}

// Lines stop one pixel short of their end point, so the last segment, 223 to 224,
// lights pixel 223.
TEST_F(MurvorenaDibujo, After150IterationsTheCurvesRunFromX75To224) {
  preparado();
  w->estado().IteraMax = 150;
  falso->errores = {{0.4f, 0.6f}};  // constant: yR = 58, yM = 208
  entrena();
  for (bool repintado : {false, true}) {
    if (repintado) {
      w->Invalidate();
      w->UpdateWindow();
    }
    const QImage& s = w->superficie();
    for (int x = 76; x < 224; ++x) {
      EXPECT_TRUE(negro(s, x, 58)) << x << " " << repintado;
      EXPECT_TRUE(negro(s, x, 208)) << x << " " << repintado;
    }
    EXPECT_FALSE(negro(s, 224, 58)) << repintado;
    EXPECT_FALSE(negro(s, 224, 208)) << repintado;
  }
  QImage r = referencia({{{65, 280}, "0    "}, {{355, 280}, "300  "}});
  EXPECT_TRUE(mismaFranja(w->superficie(), r, QRect(60, 280, 60, 18)));
  EXPECT_TRUE(mismaFranja(w->superficie(), r, QRect(350, 280, 50, 18)));
}

TEST_F(MurvorenaDibujo, ARunOfExactly300KeepsItsCurvesUntilTheNextRepaint) {
  preparado();
  w->estado().IteraMax = 300;
  falso->errores = {{0.4f, 0.6f}};
  entrena();
  EXPECT_TRUE(negro(w->superficie(), 200, 58));
  w->Invalidate();
  w->UpdateWindow();
  EXPECT_FALSE(negro(w->superficie(), 200, 58));
  EXPECT_FALSE(negro(w->superficie(), 200, 208));
  QImage r = referencia({{{65, 130}, "300  "}, {{355, 130}, "600  "}});
  EXPECT_TRUE(mismaFranja(w->superficie(), r, QRect(60, 130, 60, 18)));
  EXPECT_TRUE(mismaFranja(w->superficie(), r, QRect(350, 130, 50, 18)));
}

TEST_F(MurvorenaDibujo, After450IterationsTheAxesRead300And600) {
  preparado();
  w->estado().IteraMax = 450;
  entrena();
  w->Invalidate();
  w->UpdateWindow();
  QImage r = referencia({{{65, 130}, "300  "}, {{355, 130}, "600  "}});
  EXPECT_TRUE(mismaFranja(w->superficie(), r, QRect(60, 130, 60, 18)));
  EXPECT_TRUE(mismaFranja(w->superficie(), r, QRect(350, 130, 50, 18)));
}

TEST_F(MurvorenaDibujo, GeneralizationMarksAtX79And84And89) {
  preparado();
  cargaGenera();
  w->estado().IteraMax = 20;
  falso->errores = {{0.4f, 0.6f}};  // upper scale 0.6: the curve at y = 58
  falso->errorGen = 0.2f;           // the marks at y = 125 - 33.3 = 91
  entrena();
  w->Invalidate();
  w->UpdateWindow();
  const QImage& s = w->superficie();
  std::vector<int> marcas;
  for (int x = 76; x < 100; ++x)
    if (negro(s, x, 91)) marcas.push_back(x);
  ASSERT_FALSE(marcas.empty());
  EXPECT_EQ(marcas.front(), 79);
  for (int x : {79, 84, 89}) EXPECT_TRUE(negro(s, x, 91)) << x;
  for (int x : {78, 82, 87}) EXPECT_FALSE(negro(s, x, 91)) << x;
}

TEST_F(MurvorenaDibujo, EachIterationRedrawsItsNumbersOverOpaqueCells) {
  preparado();
  w->estado().IteraMax = 12;
  entrena();
  // "12" covered "11" in place: the cell matches "12" drawn on white.
  QImage r = referencia({{{520, 260}, "12"}});
  EXPECT_TRUE(mismaFranja(w->superficie(), r, QRect(520, 260, 80, 16)));
}

TEST_F(MurvorenaDibujo, FileNamesAreShownWithoutTheirFolder) {
  eligeAlgoritmo();
  cargaRed("/redes/xor.RED");
  cargaPatrones("C:\\redes\\xor.PAT");
  w->UpdateWindow();
  QImage r = referencia({{{420, 50}, "RED:"}, {{440, 70}, "xor.RED"}, {{420, 90}, "PATRONES:"},
                         {{440, 110}, "xor.PAT"}});
  EXPECT_TRUE(mismaFranja(w->superficie(), r, QRect(401, 70, 199, 18)));
  EXPECT_TRUE(mismaFranja(w->superficie(), r, QRect(401, 110, 199, 18)));
}

// The upper chart's two title lines stand a full line of the window's font apart: at
// the ten pixels of the first design they overlapped.
TEST_F(MurvorenaDibujo, TheChartTitleLinesDoNotOverlap) {
  const std::vector<TextoEn> textos = textosGraficas(w->estado());
  ASSERT_EQ(textos[0].texto, "Raiz del Error Cuadrático Medio");
  ASSERT_EQ(textos[1].texto, "Entrenamiento y Generalización");
  EXPECT_GE(textos[1].y - textos[0].y, QFontMetrics(QApplication::font()).height());
  // Drawn, no row holds ink of both lines.
  const QImage primera = referencia({{{textos[0].x, textos[0].y}, textos[0].texto}});
  const QImage segunda = referencia({{{textos[1].x, textos[1].y}, textos[1].texto}});
  auto filaConTinta = [](const QImage& img, int y) {
    for (int x = 100; x < 400; ++x)
      if (qGray(img.pixel(x, y)) < 128) return true;
    return false;
  };
  for (int y = 0; y < 40; ++y)
    EXPECT_FALSE(filaConTinta(primera, y) && filaConTinta(segunda, y)) << "row " << y;
}
