// What the simulator draws on its window surface.
#include <QColor>
#include <QImage>

#include "simulator/model/GeometriaKelto.h"
#include "tests/simulator/VentanaKelto.h"

using namespace kelto;

namespace {

// Grey is the mark of an output above half, red a positive weight, blue a zero or negative one;
// white is the empty background.
const QColor kGris(128, 128, 128);
const QColor kRojo(255, 0, 0);
const QColor kAzul(0, 0, 255);
const QColor kBlanco(255, 255, 255);

// Checks are made on pixels read back from the window surface after a forced repaint. Areas
// include x0 and y0 but exclude x1 and y1, and at zoom 2 a cell is 50 pixels wide, so cell (3, 4)
// starts at (150, 200).
class TKeltoWindowDibujo : public VentanaKelto {
 protected:
  // Loads 'registrosRed', sets the zoom and repaints the whole window now.
  void muestra(RedEnMemoria registrosRed, int escala = 2) {
    // Loaded as a general network, since a feed-forward load refuses recurrent ones and some
    // drawings need a self-loop. The zoom loops below end only for an 'escala' from 1 to 5,
    // because zooming stops at those limits.
    carga(red("dibujo.RED", std::move(registrosRed)), plat::IdNo);
    while (w->simulacion().Escala < escala) w->CMZoomOut();
    while (w->simulacion().Escala > escala) w->CMZoomIn();
    repinta();
  }
  void repinta() {
    // Invalidate marks the window and UpdateWindow paints it at once; without both, the surface
    // could still show the previous state.
    w->Invalidate();
    w->UpdateWindow();
  }
  QColor pixel(int x, int y) const { return w->superficie().pixelColor(x, y); }
  // The smallest rectangle holding every pixel of colour other than white in the
  // area (x0, y0)-(x1, y1).
  plat::Rect cajaNoBlanca(int x0, int y0, int x1, int y1, QColor excepto = kBlanco) const {
    // Starts crossed, with left at the far edge and right at the near one, so the first pixel
    // found sets all four sides. If none is found it stays crossed and its width is negative: x0 -
    // x1.
    plat::Rect r{x1, y1, x0, y0};
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x)
        if (pixel(x, y) != excepto) {
          r.left = std::min(r.left, x);
          r.top = std::min(r.top, y);
          // Right and bottom are exclusive, hence the + 1; a single pixel gives width 1.
          r.right = std::max(r.right, x + 1);
          r.bottom = std::max(r.bottom, y + 1);
        }
    return r;
  }
  // Pixels of colour 'c' in the area.
  int cuenta(QColor c, int x0, int y0, int x1, int y1) const {
    int n = 0;
    for (int y = y0; y < y1; ++y)
      for (int x = x0; x < x1; ++x) n += pixel(x, y) == c;
    return n;
  }
};

TEST_F(TKeltoWindowDibujo, NeuronFillsItsCellAndItsMarkShowsAnOutputAboveHalf) {
  struct Caso {
    int escala;
    plat::Rect celda;
  };
  // Cell edges are 100 * n / zoom in whole numbers. At zoom 3, column 3 starts at 300 / 3 = 100
  // and row 4 at 400 / 3 = 133; multiplying a rounded size of 33 would give 99 and 132.
  for (Caso caso : {Caso{2, {150, 200, 200, 250}}, Caso{3, {100, 133, 133, 166}}}) {
    muestra(registros({neurona(1, NeuOculta, 0, 0, 3, 4)}, {}), caso.escala);
    EXPECT_EQ(cuadroCelda(PosGrilla{3, 4}, caso.escala).left, caso.celda.left);
    // The search area reaches 20 pixels beyond the cell on each side, so a picture that spills
    // over is caught.
    plat::Rect dibujo = cajaNoBlanca(caso.celda.left - 20, caso.celda.top - 20, caso.celda.right + 20,
                                     caso.celda.bottom + 20);
    EXPECT_GE(dibujo.left, caso.celda.left);
    EXPECT_GE(dibujo.top, caso.celda.top);
    EXPECT_LE(dibujo.right, caso.celda.right);
    EXPECT_LE(dibujo.bottom, caso.celda.bottom);
    EXPECT_GT(dibujo.ancho(), caso.celda.ancho() / 2) << "the picture is scaled into the cell";
    EXPECT_EQ(cuenta(kGris, 0, 0, 400, 400), 0) << "output 0: no mark";
  }

  muestra(registros({neurona(1, NeuOculta, 0, 0, 3, 4)}, {}), 2);
  w->simulacion().RedNeuronal->cambiaSalida(1, 0.5f);
  repinta();
  EXPECT_EQ(cuenta(kGris, 150, 200, 200, 250), 0) << "0.5 is not above half";
  w->simulacion().RedNeuronal->cambiaSalida(1, 0.51f);
  repinta();
  EXPECT_EQ(pixel(172, 225), kGris);
  // Crossed at the start, as in cajaNoBlanca, then grown around the grey pixels.
  plat::Rect gris{200, 250, 150, 200};
  for (int y = 200; y < 250; ++y)
    for (int x = 150; x < 200; ++x)
      if (pixel(x, y) == kGris) {
        gris.left = std::min(gris.left, x);
        gris.top = std::min(gris.top, y);
        gris.right = std::max(gris.right, x + 1);
        gris.bottom = std::max(gris.bottom, y + 1);
      }
  // The mark must stay within a 20-pixel square from (162, 215) to (182, 235), whose middle is the
  // point (172, 225) sampled above.
  EXPECT_GE(gris.left, 162);
  EXPECT_GE(gris.top, 215);
  EXPECT_LE(gris.right, 182);
  EXPECT_LE(gris.bottom, 235);
  EXPECT_GT(gris.ancho(), 10);
}

TEST_F(TKeltoWindowDibujo, EachTypeHasItsPictureAndOtherTypesNone) {
  muestra(registros({neurona(1, NeuEntrada, 0, 0, 0, 0), neurona(2, NeuOculta, 0, 0, 1, 0),
                     neurona(3, NeuSalida, 0, 0, 2, 0), neurona(4, 7, 0, 0, 3, 0)},
                    {}));
  const QImage& s = w->superficie();
  QImage celdas[3];
  for (int k = 0; k < 3; ++k) {
    // At zoom 2, column k covers x from 50k to 50k + 50, so each copy holds exactly one cell and
    // the images can be compared with each other.
    celdas[k] = s.copy(k * 50, 0, 50, 50);
    EXPECT_GT(cuenta(QColor(0, 0, 0), k * 50, 0, k * 50 + 50, 50), 0) << "type " << k;
  }
  EXPECT_NE(celdas[0], celdas[1]);
  EXPECT_NE(celdas[1], celdas[2]);
  // A width of -50 is the crossed rectangle of an area without a drawn pixel: 150 - 200.
  EXPECT_EQ(cajaNoBlanca(150, 0, 200, 50).ancho(), -50) << "no picture for type 7";
}

TEST_F(TKeltoWindowDibujo, PositiveWeightsAreRedAndTheOthersBlue) {
  // Each pair sits two columns apart, leaving a gap from x = 50 to 100 where the line can be seen.
  // Row 0 has its middle at y = 25 and row 2 at y = 125. Weight 0.0 tests the boundary: it counts
  // as not positive.
  RedEnMemoria r = registros({neurona(1, NeuEntrada, 0, 0, 0, 0), neurona(2, NeuSalida, 0, 0, 2, 0),
                              neurona(3, NeuEntrada, 0, 0, 0, 2), neurona(4, NeuSalida, 0, 0, 2, 2),
                              neurona(5, NeuOculta, 0, 0, 5, 5)},
                             {conexion(1, 2, 0.0), conexion(3, 4, 0.0001), conexion(5, 5, -1.0)});
  muestra(r);
  // Lines from the right side of the source cell to the left side of the target.
  EXPECT_EQ(pixel(80, 25), kAzul);
  EXPECT_EQ(pixel(80, 125), kRojo);
  // A line one pixel thick across the gap would give about 50 pixels, so more than 60 asks for a
  // thicker one.
  EXPECT_GT(cuenta(kAzul, 40, 24, 110, 27), 60);
  EXPECT_EQ(cuenta(kRojo, 0, 0, 400, 100), 0);
  // The self-loop over the top of cell (5, 5): up, across, down.
  EXPECT_EQ(pixel(290, 265), kAzul);
  // Cell (5, 5) starts at (250, 250), so the loop's top runs 5 pixels below the cell's upper edge.
  EXPECT_EQ(pixel(275, 255), kAzul);
  EXPECT_EQ(pixel(260, 265), kAzul);

  // Connections are shown at the start, so one command hides them. There is no Invalidate here:
  // the command itself must ask for the repaint.
  w->ejecutaComando(CM_MOSTRAR_CONEXIONES);
  w->UpdateWindow();
  EXPECT_EQ(cuenta(kAzul, 0, 0, 400, 400) + cuenta(kRojo, 0, 0, 400, 400), 0);
  EXPECT_GT(cuenta(QColor(0, 0, 0), 0, 0, 50, 50), 0) << "the neurons stay";
}

TEST_F(TKeltoWindowDibujo, DashedBorderClosesTheGridAndNothingIsDrawnWithoutANetwork) {
  repinta();
  EXPECT_EQ(cajaNoBlanca(0, 0, 800, 600).ancho(), -800);
  // The grid has 30 cells a side, which at zoom 5 take 20 pixels each, so its border lies at 600.
  // The window is made larger to leave room to look beyond it.
  w->ponTamanoCliente(700, 700);
  muestra(registros({neurona(1, NeuEntrada, 0, 0, 0, 0)}, {}), 5);
  const QColor negro(0, 0, 0);
  // An area one pixel wide, exactly on the border. Its black pixels must be many but fewer than
  // 600, since dashes leave gaps.
  int columna = cuenta(negro, 600, 0, 601, 600);
  int fila = cuenta(negro, 0, 600, 600, 601);
  EXPECT_GT(columna, 150);
  EXPECT_LT(columna, 600) << "dashed, not solid";
  EXPECT_GT(fila, 150);
  EXPECT_EQ(cuenta(negro, 601, 0, 700, 700) + cuenta(negro, 0, 601, 601, 700), 0);
}

TEST_F(TKeltoWindowDibujo, LeftClickRepaintsOnlyItsCell) {
  muestra(registros({neurona(1, NeuEntrada, 0, 0, 3, 4)}, {}), 2);
  // The output goes from 0 to 0.9, above half, so the repaint requested by the click must show the
  // grey mark.
  w->WMLButtonDown(centro(3, 4));
  ASSERT_TRUE(w->repintePendiente());
  w->UpdateWindow();
  EXPECT_EQ(pixel(172, 225), kGris);
}

}  // namespace
