// Cells and pixels at the five scales, names and captions, and the dialogs'
// number texts.
#include <gtest/gtest.h>

#include "designer/model/GeometriaEditor.h"
#include "designer/model/NombresRed.h"
#include "designer/model/TextoDialogos.h"

namespace vexdra {
namespace {

// Checks conversions that need no window: cells to pixels and back, network names and titles, and
// numbers to text and back. The tests call free functions with fixed values, share no state and
// can run in any order. A view made by this helper has square cells whose side is 100 divided by
// the scale, in whole pixels (100, 50, 33, 25, 20), and its scroll position is counted in cells,
// not in pixels.
Vista vista(int escala, int xPos = 0, int yPos = 0) {
  const int u = ladoCelda(escala);
  return Vista{u, u, xPos, yPos};
}

TEST(GeometriaEditorTest, ANeuronAtTwoThreeAtScaleOneAndFive) {
  EXPECT_EQ(cuadroCelda({2, 3}, 1), (plat::Rect{200, 300, 300, 400}));
  EXPECT_EQ(cuadroCelda({2, 3}, 5), (plat::Rect{40, 60, 60, 80}));
  // At scale 3 drawing and hit testing part by up to 9 pixels at the far edge.
  EXPECT_EQ(cuadroCelda({29, 0}, 3).left, 966);
  // This one multiplies the rounded side, 29 x 33 = 957, while cuadroCelda divides last, 29 x 100
  // / 3 = 966. Use the two together at scale 3 only with that difference in mind.
  EXPECT_EQ(rectInvWindow({29, 0}, {29, 0}, vista(3)).left, 957);
  EXPECT_EQ(bordeGrilla(3), 1000);
}

TEST(GeometriaEditorTest, CellsAndClientPointsBothWays) {
  struct Caso {
    int escala, xPos, yPos;
    plat::Punto cliente;
    PosGrilla celda;
  };
  // Pixel 33 is already the second cell at scale 3. With scroll (2, 5) at scale 1, (150, 99) is 1
  // + 2 = 3 and 0 + 5 = 5. The last case gives 790 / 20 + 10 = 49, beyond the grid's 30 columns:
  // the conversion does not limit its result.
  for (Caso c : {Caso{3, 0, 0, {0, 0}, {0, 0}}, Caso{3, 0, 0, {32, 33}, {0, 1}},
                 Caso{1, 2, 5, {150, 99}, {3, 5}}, Caso{5, 10, 0, {790, 10}, {49, 0}}}) {
    const PosGrilla p = celdaDeCliente(c.cliente, vista(c.escala, c.xPos, c.yPos));
    EXPECT_EQ(p.X, c.celda.X) << c.escala;
    EXPECT_EQ(p.Y, c.celda.Y) << c.escala;
    // Back onto the cell: 0 to 2 pixels from its corner, the same cell again.
    const plat::Punto q = clienteDeCelda(p, vista(c.escala, c.xPos, c.yPos));
    const PosGrilla r = celdaDeCliente(q, vista(c.escala, c.xPos, c.yPos));
    EXPECT_EQ(r.X, p.X);
    EXPECT_EQ(r.Y, p.Y);
  }
  // At scale 5 the point lies 2 pixels inside the corner (40, 60); at scale 1 it is the corner
  // itself.
  EXPECT_EQ(clienteDeCelda({2, 3}, vista(5)), (plat::Punto{42, 62}));
  EXPECT_EQ(clienteDeCelda({2, 3}, vista(1)), (plat::Punto{200, 300}));
}

TEST(GeometriaEditorTest, ClientRectanglesAreClippedAtTheTopAndLeftOfTheView) {
  // The corners may come in either order and both cells are included: with side 50, columns 2 to 4
  // run from 100 to (4 + 1) x 50 = 250.
  EXPECT_EQ(rectInvClient({4, 5}, {2, 3}, vista(2)), (plat::Rect{100, 150, 250, 300}));
  // Scrolled by 3, column 1 would start at (1 - 3) x 50 = -100 and is cut to 0; the right side is
  // (6 + 1 - 3) x 50 = 200. The window rectangle below ignores the scroll.
  EXPECT_EQ(rectInvClient({1, 1}, {6, 7}, vista(2, 3, 4)), (plat::Rect{0, 0, 200, 200}));
  EXPECT_EQ(rectInvWindow({1, 1}, {6, 7}, vista(2, 3, 4)), (plat::Rect{50, 50, 350, 400}));
  // The cell covers 25 to 50 and the frame is drawn one pixel inside it.
  EXPECT_EQ(marcoSeleccion({1, 1}, {1, 1}, vista(4)), (plat::Rect{26, 26, 49, 49}));
  // After the scroll the cell spans 25 to 50 in both axes. Lines leave 5 pixels inside its right
  // edge and arrive 5 inside its left one, at mid height, 25 + 12 = 37.
  EXPECT_EQ(salidaLinea({2, 1}, vista(4, 1, 0), 4), (plat::Punto{45, 37}));
  EXPECT_EQ(entradaLinea({2, 1}, vista(4, 1, 0), 4), (plat::Punto{30, 37}));
}

TEST(GeometriaEditorTest, OrdenaSwapsEachAxisOnItsOwn) {
  PosGrilla a{5, 1}, b{2, 4};
  // X is swapped and Y is not, so the resulting corners, (2, 1) and (5, 4), are neither of the
  // points passed in.
  ordena(a, b);
  EXPECT_EQ(a.X, 2);
  EXPECT_EQ(a.Y, 1);
  EXPECT_EQ(b.X, 5);
  EXPECT_EQ(b.Y, 4);
}

TEST(NombresRedTest, AnonymousNamesAndTheFileNameRule) {
  EXPECT_EQ(nombreAnonimo(0), "anonim00.red");
  EXPECT_EQ(nombreAnonimo(7), "anonim07.red");
  EXPECT_EQ(nombreAnonimo(99), "anonim99.red");
  EXPECT_EQ(nombreAnonimo(100), "anonim100.red");
  EXPECT_FALSE(esNombreArchivo("anonim07.red"));
  EXPECT_FALSE(esNombreArchivo("anonimXY.abc")) << "12 characters beginning anonim";
  EXPECT_TRUE(esNombreArchivo("anonim100.red")) << "13 characters";
  EXPECT_TRUE(esNombreArchivo("/tmp/anonim07.red"));
  EXPECT_TRUE(esNombreArchivo("xor.red"));
  EXPECT_EQ(textoTitulo("anonim00.red", 3), "anonim00.red   Esc:1/3");
  EXPECT_EQ(textoTitulo("/datos/red.RED", 5), "/datos/red.RED   Esc:1/5");
}

TEST(TextoDialogosTest, ValuesShowInFixedNotationAndReadBackLikeTheOldConversion) {
  EXPECT_EQ(textoValor(0.5), "0.500000");
  EXPECT_EQ(textoValor(-0.25), "-0.250000");
  EXPECT_EQ(textoValor(1e10), "10000000000.000000") << "a long text is shown in full";
  struct Caso {
    const char* texto;
    double valor;
  };
  // The longest number at the start counts and the rest is ignored: "-2.5xyz" is -2.5, and "7e",
  // with no digits in its exponent, is 7. Text with no number gives 0, as does one out of range.
  // Unlike strtod, "inf", "nan" and hexadecimal are not accepted: "0x10" stops at the x and gives
  // 0.
  for (Caso c : {Caso{"1e-3", 0.001}, Caso{"abc", 0.0}, Caso{"0.1234567890", 0.123456789},
                 Caso{"  -2.5xyz", -2.5}, Caso{"+4", 4.0}, Caso{".5", 0.5}, Caso{"7e", 7.0},
                 Caso{"", 0.0}, Caso{"-", 0.0}, Caso{"inf", 0.0}, Caso{"nan", 0.0},
                 Caso{"--1", 0.0}, Caso{"1e999", 0.0}, Caso{"0x10", 0.0}})
    EXPECT_EQ(leeValor(c.texto), c.valor) << c.texto;
}

}  // namespace
}  // namespace vexdra
