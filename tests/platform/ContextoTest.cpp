/*
 * Tests drawing through a Contexto onto a QImage in memory, by comparing single pixels with
 * expected colours. The tests draw inside an inner block, so that the context is gone before the
 * pixels are read, and then sample points on and beside the shape. Rectangles are given as left,
 * top, right, bottom, with the right and bottom edges outside, which is why several samples sit
 * one pixel within or past an edge.
 */
#include "platform/Contexto.h"

#include <gtest/gtest.h>

#include <QImage>

#include "tests/apoyo/PruebaQt.h"
#include "resources/Recursos.h"

namespace {

using plat::Brocha;
using plat::Contexto;

// RGB32 has no transparency, so pixel() gives full alpha and compares equal to qRgb values.
QImage superficieBlanca(int ancho = 200, int alto = 150) {
  QImage s(ancho, alto, QImage::Format_RGB32);
  s.fill(Qt::white);
  return s;
}

// A surface with something on it, so that inversion is tested over mixed pixels.
QImage superficieDibujada() {
  QImage s = superficieBlanca();
  Contexto dc(s);
  dc.FillRect({20, 20, 90, 70}, Brocha::Gris);
  dc.SelectObject(plat::Pluma{plat::EstiloPluma::Solida, 0, {255, 0, 0}});
  dc.MoveTo(0, 100);
  dc.LineTo(199, 10);
  return s;
}

QRgb negro() { return qRgb(0, 0, 0); }

TEST(Contexto, InvertingShapesTwiceRestoresTheSurface) {
  const QImage antes = superficieDibujada();
  QImage s = antes;
  {
    Contexto dc(s);
    dc.SelectObject(plat::Pluma{plat::EstiloPluma::Guiones, 0, {}});
    dc.SelectObject(Brocha::Hueca);
    dc.SetROP2(plat::OperacionRaster::NoXorPluma);
    dc.MoveTo(5, 5);
    dc.LineTo(150, 120);
    dc.DrawFocusRect({10, 15, 120, 90});
  }
  // Guards against passing because nothing was drawn.
  EXPECT_NE(s, antes);
  {
    // Drawing over d with pen p gives not (p xor d); doing it again with the same p gives d back.
    // So this pass must repeat the pen, the mode and the coordinates of the first.
    Contexto dc(s);
    dc.SelectObject(plat::Pluma{plat::EstiloPluma::Guiones, 0, {}});
    dc.SetROP2(plat::OperacionRaster::NoXorPluma);
    dc.MoveTo(5, 5);
    dc.LineTo(150, 120);
    dc.DrawFocusRect({10, 15, 120, 90});
  }
  EXPECT_EQ(s, antes);
}

TEST(Contexto, BlackPenUnderNotXorInvertsPixels) {
  QImage s = superficieBlanca();
  {
    Contexto dc(s);
    dc.FillRect({0, 0, 100, 150}, Brocha::Negra);
    dc.SetROP2(plat::OperacionRaster::NoXorPluma);
    // No pen is selected, so this relies on a new context starting with a black one: per channel,
    // not (0 xor 255) is 0 and not (0 xor 0) is 255.
    dc.MoveTo(0, 50);
    dc.LineTo(199, 50);
  }
  EXPECT_EQ(s.pixel(50, 50), qRgb(255, 255, 255));  // black became white
  EXPECT_EQ(s.pixel(150, 50), negro());             // white became black
}

TEST(Contexto, FocusRectangleIsADottedFrame) {
  QImage s = superficieBlanca();
  {
    Contexto dc(s);
    dc.DrawFocusRect({10, 10, 20, 20});
  }
  EXPECT_EQ(s.pixel(10, 10), negro());
  // Dots alternate: of the border pixels sampled, those with an even x + y are black, such as 10 +
  // 10 and 19 + 19, while 11 + 10 is left white.
  EXPECT_EQ(s.pixel(11, 10), qRgb(255, 255, 255));
  EXPECT_EQ(s.pixel(12, 10), negro());
  EXPECT_EQ(s.pixel(19, 19), negro());
  EXPECT_EQ(s.pixel(15, 15), qRgb(255, 255, 255));  // inside untouched
}

TEST(Contexto, ShapesUseThePenAndStockBrushes) {
  QImage s = superficieBlanca();
  {
    Contexto dc(s);
    dc.SelectObject(plat::Pluma{plat::EstiloPluma::Solida, 0, {0, 0, 255}});
    dc.Polyline({{10, 10}, {60, 10}, {60, 40}});
    dc.SelectObject(plat::Pluma{plat::EstiloPluma::Guiones, 0, {}});
    dc.SelectObject(Brocha::Gris);
    dc.Ellipse(100, 20, 140, 60);
    dc.FrameRect({150, 100, 180, 130}, Brocha::Negra);
  }
  EXPECT_EQ(s.pixel(30, 10), qRgb(0, 0, 255));
  EXPECT_EQ(s.pixel(60, 25), qRgb(0, 0, 255));
  EXPECT_EQ(s.pixel(120, 40), qRgb(128, 128, 128));  // ellipse filled gray
  EXPECT_EQ(s.pixel(150, 115), negro());
  EXPECT_EQ(s.pixel(179, 115), negro());
  EXPECT_EQ(s.pixel(165, 115), qRgb(255, 255, 255));  // a frame, not a fill
  EXPECT_EQ(s.pixel(180, 115), qRgb(255, 255, 255));  // right edge lies outside
}

TEST(Contexto, OriginShiftsLogicalCoordinates) {
  QImage s = superficieBlanca();
  {
    Contexto dc(s, plat::Punto{-50, -100});
    // Pixel = logical + origin: 60 - 50 = 10 and 110 - 100 = 10, so the square covers pixels 10 to
    // 19 both ways.
    dc.FillRect({60, 110, 70, 120}, Brocha::Negra);
    EXPECT_EQ(dc.origen(), (plat::Punto{-50, -100}));
  }
  EXPECT_EQ(s.pixel(15, 15), negro());
  EXPECT_EQ(s.pixel(65, 115), qRgb(255, 255, 255));
}

TEST(Contexto, StretchesAMonochromePictureIntoACell) {
  QImage s = superficieBlanca();
  const QImage neurona = recursos::LoadBitmap("ENTRADA");
  {
    Contexto dc(s);
    dc.FillRect({0, 0, 200, 150}, Brocha::Gris);
    dc.StretchBlt({150, 100, 200, 150}, neurona);  // 100 x 100 into 50 x 50
  }
  EXPECT_EQ(s.pixel(152, 102), qRgb(255, 255, 255));  // picture background replaces gray
  EXPECT_EQ(s.pixel(149, 99), qRgb(128, 128, 128));
  // Half scale: picture point (20, 50) lands 10 right and 25 down from the cell's corner, at (160,
  // 125).
  EXPECT_EQ(s.pixel(150 + 20 / 2, 100 + 50 / 2), negro());  // the circle's left edge
}

TEST(Contexto, APictureShrunkKeepsEveryBlackStrokeAndOneGrownRepeatsItsPixels) {
  // A one-pixel vertical stroke in column 3 of a 10 x 10 picture.
  QImage trazo(10, 10, QImage::Format_RGB32);
  trazo.fill(Qt::white);
  for (int y = 0; y < 10; ++y) trazo.setPixel(3, y, negro());
  QImage s = superficieBlanca();
  {
    Contexto dc(s);
    dc.StretchBlt({0, 0, 2, 2}, trazo);    // a fifth: columns 0-4 become column 0
    dc.StretchBlt({10, 0, 30, 20}, trazo);  // twice: column 3 becomes columns 16 and 17
  }
  for (int y : {0, 1}) {
    // Taking one column in five could miss column 3, so black must win over the white pixels in
    // its group. Columns 5-9 are all white and give column 1.
    EXPECT_EQ(s.pixel(0, y), negro()) << "the stroke is kept";
    EXPECT_EQ(s.pixel(1, y), qRgb(255, 255, 255));
  }
  for (int x = 10; x < 30; ++x)
    EXPECT_EQ(s.pixel(x, 7), x == 16 || x == 17 ? negro() : qRgb(255, 255, 255)) << x;

  // The neuron pictures at the smallest cells: the circle stays closed round its letter.
  QImage celda = superficieBlanca();
  {
    Contexto dc(celda);
    dc.StretchBlt({0, 0, 20, 20}, recursos::LoadBitmap("ENTRADA"));
  }
  int negrosEnLaFilaDelCentro = 0;
  // Each match adds 1. At a fifth of the size, row 10 gathers picture rows 50 to 54, through the
  // middle.
  for (int x = 0; x < 20; ++x) negrosEnLaFilaDelCentro += celda.pixel(x, 10) == negro();
  EXPECT_GE(negrosEnLaFilaDelCentro, 3) << "both sides of the circle and the letter";
  for (int y = 8; y < 12; ++y)
    EXPECT_EQ(celda.pixel(4, y), negro()) << "the circle's left side, row " << y;
}

TEST(Contexto, TextIsDrawnWithOpaqueOrTransparentBackground) {
  // Qt needs an application object before it can use fonts.
  plat::aseguraAplicacionPrueba();
  QImage s = superficieBlanca();
  {
    Contexto dc(s);
    dc.FillRect({0, 0, 200, 150}, Brocha::Gris);
    dc.TextOut(5, 5, "ALGORITMO:");
    dc.SetBkModeTransparente(true);
    // The 3 limits the drawing to the first three characters, "ALG".
    dc.TextOut(5, 60, "ALGORITMO:", 3);
  }
  // Opaque: white cell behind the text; transparent: gray stays between the strokes.
  EXPECT_EQ(s.pixel(5, 5), qRgb(255, 255, 255));
  EXPECT_EQ(s.pixel(5, 60), qRgb(128, 128, 128));
  int negrosOpaco = 0, negrosTransparente = 0;
  for (int y = 0; y < 40; ++y)
    for (int x = 0; x < 200; ++x) {
      // Both counts cover 40 rows from the top of their text. The gray fill is 128, so only dark
      // strokes fall below 60.
      if (qGray(s.pixel(x, 5 + y)) < 60) ++negrosOpaco;
      if (qGray(s.pixel(x, 60 + y)) < 60) ++negrosTransparente;
    }
  EXPECT_GT(negrosOpaco, 20);  // glyphs were rendered (fonts present)
  EXPECT_GT(negrosTransparente, 5);
  EXPECT_LT(negrosTransparente, negrosOpaco);  // only 3 characters
}

}  // namespace
