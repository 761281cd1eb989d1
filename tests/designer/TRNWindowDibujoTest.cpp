// What the editing window draws on its surface, the rubber bands drawn between
// paints, and the picture put on the system clipboard.
#include <QColor>
#include <QImage>

#include <optional>

#include "tests/designer/VentanaVexdra.h"

namespace vexdra {
namespace {

const QColor kBlanco(255, 255, 255);
const QColor kNegro(0, 0, 0);
const QColor kRojo(255, 0, 0);
const QColor kAzul(0, 0, 255);

class TRNWindowDibujo : public VentanaVexdra {
 protected:
  // Reaches the scale through the system menu's zoom commands, as a user would. Zooming out raises
  // Escala: a cell is 100 pixels wide at scale 1 and 20 at scale 5.
  TRNWindow& ventana(int escala) {
    TRNWindow& w = nueva();
    while (w.editor().Escala < escala) w.WMSysCommand(CM_ZOOM_OUT);
    while (w.editor().Escala > escala) w.WMSysCommand(CM_ZOOM_IN);
    return w;
  }
  // Invalidating only marks the window; the update paints it at once, so the surface can be read
  // right after the call.
  void repinta(TRNWindow& w) {
    w.Invalidate();
    w.UpdateWindow();
  }
  // Counts exact matches of the colour. Right and bottom lie outside the rectangle, so {200, 150,
  // 400, 151} is one row of 200 pixels.
  static int cuenta(const QImage& s, QColor c, plat::Rect r) {
    int n = 0;
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x) n += s.pixelColor(x, y) == c;
    return n;
  }
  // The smallest rectangle holding every pixel other than white in 'r' (of colour
  // 'solo' when given).
  static plat::Rect cajaNoBlanca(const QImage& s, plat::Rect r, std::optional<QColor> solo = {}) {
    // Starts inside out, so that the first matching pixel sets all four sides. With no match it is
    // returned that way, and its negative width fails a check for a minimum width.
    plat::Rect caja{r.right, r.bottom, r.left, r.top};
    for (int y = r.top; y < r.bottom; ++y)
      for (int x = r.left; x < r.right; ++x)
        if (solo ? s.pixelColor(x, y) == *solo : s.pixelColor(x, y) != kBlanco) {
          caja.left = std::min(caja.left, x);
          caja.top = std::min(caja.top, y);
          // One past the pixel, to keep right and bottom exclusive like those of the other
          // rectangles.
          caja.right = std::max(caja.right, x + 1);
          caja.bottom = std::max(caja.bottom, y + 1);
        }
    return caja;
  }
};

TEST_F(TRNWindowDibujo, ANeuronAtTwoThreeFillsItsCellAtScaleOneAndFive) {
  struct Caso {
    int escala;
    plat::Rect celda;
  };
  for (Caso c : {Caso{1, {200, 300, 300, 400}}, Caso{5, {40, 60, 60, 80}}}) {
    TRNWindow& w = ventana(c.escala);
    w.editor().agregaNeurona({2, 3}, NeuOculta);
    repinta(w);
    // Looks 30 pixels beyond the cell on each side, so a picture that spills over is noticed.
    const plat::Rect caja = cajaNoBlanca(w.superficie(), {c.celda.left - 30, c.celda.top - 30,
                                                          c.celda.right + 30, c.celda.bottom + 30});
    EXPECT_GE(caja.left, c.celda.left) << c.escala;
    EXPECT_GE(caja.top, c.celda.top) << c.escala;
    EXPECT_LE(caja.right, c.celda.right) << c.escala;
    EXPECT_LE(caja.bottom, c.celda.bottom) << c.escala;
    EXPECT_GT(caja.right - caja.left, c.celda.ancho() / 2) << "the picture is stretched into the cell";
  }
  // At scale 5 the whole grid and its border fit: the border runs along x = 600.
  EXPECT_EQ(activa().superficie().pixelColor(600, 300), kNegro);
  EXPECT_EQ(activa().superficie().pixelColor(300, 600), kNegro);
}

TEST_F(TRNWindowDibujo, ConnectionsAreRedWhenNegativeBlueOtherwiseAndDashedWhenFixed) {
  struct Caso {
    double peso;
    std::uint8_t fija;
    QColor color;
    bool discontinua;
  };
  // A weight of zero belongs with the positive ones and is drawn in blue.
  for (Caso c : {Caso{-0.5, 0, kRojo, false}, Caso{0.0, 0, kAzul, false}, Caso{2.0, 1, kAzul, true},
                 Caso{-1.0, 1, kRojo, true}}) {
    TRNWindow& w = ventana(1);
    w.editor().agregaNeurona({1, 1}, NeuEntrada);
    w.editor().agregaNeurona({4, 1}, NeuSalida);
    // The two neurons were added to an empty network, so their ids are 1 and 2.
    w.editor().RedNeuronal->add(Conexion(1, 2, c.peso, c.fija));
    repinta(w);
    // From the triangle of neuron 1 at (180, 150) to the circle of neuron 2 at (420, 150).
    const plat::Rect tramo{200, 150, 400, 151};
    // The strip is one row high and lies between the two pictures. A solid line fills its 200
    // pixels; a dashed one must leave gaps yet still cover more than half.
    const int pintados = cuenta(w.superficie(), c.color, tramo);
    if (c.discontinua) {
      EXPECT_GT(pintados, 100) << c.peso;
      EXPECT_LT(pintados, 190) << c.peso;
    } else {
      EXPECT_EQ(pintados, 200) << c.peso;
    }
    EXPECT_EQ(cuenta(w.superficie(), c.color == kRojo ? kAzul : kRojo, {0, 0, 1000, 800}), 0);
  }
}

TEST_F(TRNWindowDibujo, ASelfConnectionIsALoopAboveThePicture) {
  TRNWindow& w = ventana(1);
  w.editor().agregaNeurona({2, 2}, NeuOculta);
  w.editor().RedNeuronal->add(Conexion(1, 1, 0.5, 0));
  repinta(w);
  const QImage& s = w.superficie();
  // The corners are left out, so that no pixel is counted for two sides: columns 221 to 279 make
  // 59 pixels, and rows 211 to 249 make 39.
  EXPECT_EQ(cuenta(s, kAzul, {221, 210, 280, 211}), 59) << "the top segment";
  EXPECT_EQ(cuenta(s, kAzul, {280, 211, 281, 250}), 39) << "the right side";
  EXPECT_EQ(cuenta(s, kAzul, {220, 211, 221, 250}), 39) << "the left side";
}

TEST_F(TRNWindowDibujo, HiddenConnectionsLeaveThePicturesTheBorderAndTheSelection) {
  TRNWindow& w = ventana(4);
  w.editor().agregaNeurona({1, 1}, NeuEntrada);
  w.editor().agregaNeurona({5, 1}, NeuSalida);
  // One negative and one positive weight, so that both colours would show if the connections were
  // drawn.
  w.editor().RedNeuronal->add(Conexion(1, 2, -1.0, 0));
  w.editor().RedNeuronal->add(Conexion(2, 1, 1.0, 0));
  selecciona(w, {1, 1}, {1, 1});
  // The command is a switch: this call hides the connections and the one further down shows them
  // again.
  m->ejecutaComando(CM_MOSTRAR);
  repinta(w);
  const QImage& s = w.superficie();
  EXPECT_EQ(cuenta(s, kRojo, {0, 0, 1000, 800}) + cuenta(s, kAzul, {0, 0, 1000, 800}), 0);
  // A cell measures 25 pixels at scale 4, so {1, 1} begins at 25 and its frame runs along 26. 37
  // is about the middle of that side.
  EXPECT_EQ(s.pixelColor(37, 26), kNegro) << "the selection frame, one pixel inside the block";
  EXPECT_EQ(s.pixelColor(26, 37), kNegro);
  // Thirty cells of 25 pixels end at 750.
  EXPECT_EQ(s.pixelColor(750, 500), kNegro) << "the border";
  m->ejecutaComando(CM_MOSTRAR);
  repinta(w);
  EXPECT_GT(cuenta(s, kRojo, {0, 0, 1000, 800}), 0);
}

TEST_F(TRNWindowDibujo, ARepaintOfPartOfTheWindowDrawsWhatAFullOneDrawsThere) {
  TRNWindow& w = ventana(2);
  const PosGrilla celdas[] = {{0, 0}, {3, 14}, {9, 2}, {14, 7}, {5, 9}, {12, 13}};
  for (PosGrilla c : celdas) w.editor().agregaNeurona(c, static_cast<std::uint16_t>(c.X % 3));
  // Connects each of the six neurons with all six, itself included, so that lines and loops cross
  // the edges of the partial repaints.
  for (std::uint16_t a = 1; a <= 6; ++a)
    for (std::uint16_t b = 1; b <= 6; ++b)
      w.editor().RedNeuronal->add(Conexion(a, b, (a + b) % 3 == 0 ? -0.5 : 0.5, (a * b) % 4 == 0));
  selecciona(w, {3, 7}, {9, 9});
  repinta(w);
  // A separate copy, since later paints draw into the same surface.
  const QImage completa = w.superficie().copy();
  // The areas cut through pictures, lines and the selection. The last one is two pixels wide and
  // straddles x = 450, the edge between columns 8 and 9 at 50 pixels a cell.
  for (plat::Rect r : {plat::Rect{0, 0, 40, 40}, plat::Rect{120, 90, 300, 200},
                       plat::Rect{350, 300, 720, 380}, plat::Rect{449, 0, 451, 800}}) {
    w.InvalidateRect(r);
    w.UpdateWindow();
  }
  EXPECT_EQ(w.superficie(), completa);
}

TEST_F(TRNWindowDibujo, ARepaintInSmallPiecesDrawsWhatAWholeOneDraws) {
  TRNWindow& w = ventana(2);
  std::vector<std::uint16_t> ids;
  // No two neurons share a cell: column and row repeat together only after 19 * 15 = 285 steps,
  // and there are 60.
  for (std::int16_t i = 0; i < 60; ++i)
    ids.push_back(w.editor().agregaNeurona({static_cast<std::int16_t>((i * 7) % 19), static_cast<std::int16_t>(i % 15)},
                                  static_cast<std::uint16_t>(i % 3)));
  for (std::uint16_t a : ids)
    for (std::uint16_t b : ids)
      w.editor().RedNeuronal->add(Conexion(a, b, (a * 3 + b) % 5 < 2 ? -1.0 : 1.0, (a + 2 * b) % 6 == 0));
  // 60 * 60, with the self connections counted. If one were refused, the comparison would cover
  // less than intended.
  ASSERT_EQ(w.editor().RedNeuronal->numConexiones(), 3600);
  repinta(w);
  const QImage entera = w.superficie().copy();
  // Blackens the surface so that a spot no piece repaints, even plain background, shows up in the
  // comparison.
  w.superficie().fill(Qt::black);
  for (int y = 0; y < 800; y += 100)
    for (int x = 0; x < 1000; x += 100) {
      w.InvalidateRect({x, y, x + 100, y + 100});
      w.UpdateWindow();
    }
  EXPECT_EQ(w.superficie(), entera);
}

TEST_F(TRNWindowDibujo, ARubberBandDrawnTwiceLeavesTheSurfaceAsItWas) {
  TRNWindow& w = ventana(2);
  w.editor().agregaNeurona({1, 1}, NeuEntrada);
  w.editor().agregaNeurona({6, 4}, NeuSalida);
  // The two modes draw different bands, a line for a connection and a focus rectangle for a block.
  // For both, drawing a second time in the same place erases the first.
  for (int modo : {CM_ADD_SINAPSIS, CM_SEL_BLOQUE}) {
    w.ejecutaComando(modo);
    repinta(w);
    const QImage antes = w.superficie().copy();
    sobre(w, 1, 1);
    w.WMLButtonDown({});
    w.UpdateWindow();
    // Taken after the press, since the press may already change the picture. The moves are
    // compared with this one, not with antes.
    const QImage pulsado = w.superficie().copy();
    mueve(w, w.ClientToScreen(centro(w, 6, 4)));
    const QImage conBanda = w.superficie().copy();
    EXPECT_NE(conBanda, pulsado) << modo;
    mueve(w, w.ClientToScreen(centro(w, 6, 4)));
    EXPECT_EQ(w.superficie(), conBanda) << "erased and drawn again in the same place";
    // Each move must first erase the band of the previous one. A trace left at either cell would
    // show once the last band is gone.
    mueve(w, w.ClientToScreen(centro(w, 3, 2)));
    mueve(w, w.ClientToScreen(centro(w, 6, 6)));
    // Drawing the last band again takes it away.
    if (modo == CM_SEL_BLOQUE) w.GetDC().DrawFocusRect(w.RSel);
    else w.DibujaLinea({w.RSel.left, w.RSel.top}, {w.RSel.right, w.RSel.bottom});
    EXPECT_EQ(w.superficie(), pulsado) << modo;
    w.DibujaLinea({w.RSel.left, w.RSel.top}, {w.RSel.right, w.RSel.bottom});
    if (modo == CM_SEL_BLOQUE) w.GetDC().DrawFocusRect(w.RSel);
    sobre(w, 8, 8);
    w.WMLButtonUp({});
    w.UpdateWindow();
    if (modo == CM_ADD_SINAPSIS) {
      EXPECT_EQ(w.superficie(), antes) << "released on an empty cell";
    }
  }
}

// The picture is independent of the window, which stays at scale 1 and keeps its title, mode and
// status text.
TEST_F(TRNWindowDibujo, TheClipboardPictureIsDrawnAtScaleThreeWhateverTheWindowShows) {
  TRNWindow& w = ventana(1);
  w.editor().agregaNeurona({2, 3}, NeuOculta);
  w.editor().agregaNeurona({29, 29}, NeuSalida);
  w.editor().RedNeuronal->add(Conexion(1, 2, -1.0, 0));
  w.ejecutaComando(CM_COPIAR_PORTAPAPELES);
  ASSERT_EQ(guion.portapapeles.size(), 1u);
  const QImage& imagen = guion.portapapeles[0];
  // At scale 3 the grid of 30 cells takes 30 * 100 / 3 = 1000 pixels each way.
  EXPECT_EQ(imagen.size(), QSize(1000, 1000));
  // Cell edges fall at cell * 100 / 3 without the remainder: 2 gives 66, 3 gives 100, 4 gives 133
  // and 29 gives 966. The search is limited to black because the red connection also starts in
  // this area.
  const plat::Rect caja = cajaNoBlanca(imagen, {40, 70, 130, 160}, kNegro);
  EXPECT_GE(caja.left, 66);
  EXPECT_GE(caja.top, 100);
  EXPECT_LE(caja.right, 99);
  EXPECT_LE(caja.bottom, 133);
  EXPECT_GT(cuenta(imagen, kNegro, {966, 966, 999, 999}), 0) << "cell 29 at pixel 966";
  EXPECT_GT(cuenta(imagen, kRojo, {0, 0, 1000, 1000}), 0);
  EXPECT_EQ(w.editor().Escala, 1);
  EXPECT_EQ(w.titulo(), "anonim00.red   Esc:1/1");
  EXPECT_EQ(w.editor().Comando, CM_SEL_BLOQUE);
  EXPECT_EQ(w.HCursor, plat::LoadCursor("IDC_BLOQUE"));
  EXPECT_EQ(estado().Texto, "Seleccionando Bloque");
}

}  // namespace
}  // namespace vexdra
