// One-pixel lines whose pixels do not depend on the clip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <random>
#include <vector>

#include "designer/model/TrazadoLineas.h"

namespace vexdra {
namespace {

constexpr int kAncho = 120, kAlto = 90;

// A canvas whose logical origin lies at pixel (10, 5), so logical coordinates run from -10 to 109
// across and from -5 to 84 down. Negative coordinates are thus tested too.
struct Lienzo {
  std::vector<std::uint32_t> pixeles = std::vector<std::uint32_t>(kAncho * kAlto, 0);
  // Points into the vector and does not own it, so the canvas has to outlive the drawing call.
  BufferPixeles buffer() { return {pixeles.data(), kAncho, kAlto, kAncho, {10, 5}}; }
  // Logical (0, 0) is index 5 * 120 + 10 = 610. There is no range check.
  std::uint32_t en(int x, int y) const { return pixeles[(y + 5) * kAncho + x + 10]; }  // logical
};

// Larger than the canvas on every side, so it cuts nothing from it.
const plat::Rect kTodo{-1000, -1000, 1000, 1000};

TEST(TrazadoLineasTest, BothEndsAndTheNearestStepAcross) {
  Lienzo l;
  trazaLinea(l.buffer(), {0, 0}, {4, 2}, 7, false, kTodo);
  // i = 0..4 along x; across round(i * 2 / 4) with halves away from the start.
  const int ys[] = {0, 1, 1, 2, 2};
  int escritos = 0;
  for (std::uint32_t p : l.pixeles) escritos += p == 7;
  // The count rules out pixels beyond the five checked one by one.
  EXPECT_EQ(escritos, 5);
  for (int i = 0; i < 5; ++i) EXPECT_EQ(l.en(i, ys[i]), 7u) << i;
  Lienzo punto;
  // A line of zero length still draws its single pixel.
  trazaLinea(punto.buffer(), {3, 3}, {3, 3}, 9, false, kTodo);
  EXPECT_EQ(punto.en(3, 3), 9u);
}

TEST(TrazadoLineasTest, DashesAreFourPixelsOnTwoOffFromTheStart) {
  Lienzo l;
  // Drawn from right to left, so the pattern must count from the start point: x = 20 to 17 on, 16
  // and 15 off, 14 on again.
  trazaLinea(l.buffer(), {20, 10}, {1, 10}, 1, true, kTodo);
  for (int i = 0; i <= 19; ++i) EXPECT_EQ(l.en(20 - i, 10), i % 6 < 4 ? 1u : 0u) << i;
}

// The pixels of a line as the header defines them, one by one.
std::vector<plat::Punto> definicion(plat::Punto a, plat::Punto b, bool guiones) {
  const int dx = b.x - a.x, dy = b.y - a.y;
  // On a tie the line steps along x.
  const bool horizontal = std::abs(dx) >= std::abs(dy);
  const long long pasos = std::max(std::abs(dx), std::abs(dy));
  const long long dn = std::abs(horizontal ? dy : dx);
  const int sm = (horizontal ? dx : dy) >= 0 ? 1 : -1, sn = (horizontal ? dy : dx) >= 0 ? 1 : -1;
  std::vector<plat::Punto> r;
  for (long long i = 0; i <= pasos; ++i) {
    if (guiones && i % 6 >= 4) continue;
    // Rounds i * dn / pasos in whole numbers, halves up. For (0, 0) to (4, 2), i = 1 gives (4 + 4)
    // / 8 = 1. The sign is applied afterwards, so halves go away from the start in both
    // directions. A single point has no steps and would divide by zero.
    const long long k = pasos == 0 ? 0 : (2 * i * dn + pasos) / (2 * pasos);
    const int m = static_cast<int>(i) * sm, n = static_cast<int>(k) * sn;
    r.push_back(horizontal ? plat::Punto{a.x + m, a.y + n} : plat::Punto{a.x + n, a.y + m});
  }
  return r;
}

TEST(TrazadoLineasTest, EveryPixelIsTheOneTheDefinitionNames) {
  std::mt19937 azar(777);
  // Exactly the logical range of the canvas, which keeps the direct index into the expected pixels
  // within the vector.
  std::uniform_int_distribution<int> x(-10, 109), y(-5, 84);
  for (int caso = 0; caso < 500; ++caso) {
    // Every seventh case is a single point.
    const plat::Punto a{x(azar), y(azar)}, b = caso % 7 == 0 ? a : plat::Punto{x(azar), y(azar)};
    const bool guiones = caso % 2 == 1;
    Lienzo l;
    trazaLinea(l.buffer(), a, b, 1, guiones, kTodo);
    Lienzo esperado;
    for (plat::Punto p : definicion(a, b, guiones)) esperado.pixeles[(p.y + 5) * kAncho + p.x + 10] = 1;
    // Comparing whole canvases also catches pixels drawn outside the line.
    ASSERT_EQ(l.pixeles, esperado.pixeles) << "(" << a.x << "," << a.y << ")-(" << b.x << "," << b.y << ")";
  }
}

TEST(TrazadoLineasTest, AnyClipGivesThePixelsOfTheWholeLineInsideIt) {
  std::mt19937 azar(12345);
  // Ends and clip borders may lie off the canvas, so its own edges cut lines as well.
  std::uniform_int_distribution<int> x(-40, 150), y(-30, 110), borde(-20, 120);
  for (int caso = 0; caso < 300; ++caso) {
    const plat::Punto a{x(azar), y(azar)}, b{x(azar), y(azar)};
    const bool guiones = caso % 3 == 0;
    Lienzo entera;
    trazaLinea(entera.buffer(), a, b, 1, guiones, kTodo);
    int x0 = borde(azar), x1 = borde(azar), y0 = borde(azar), y1 = borde(azar);
    // Puts the borders in order. Equal borders remain possible and give an empty clip, where
    // nothing may be drawn.
    if (x0 > x1) std::swap(x0, x1);
    if (y0 > y1) std::swap(y0, y1);
    const plat::Rect recorte{x0, y0, x1, y1};
    Lienzo parte;
    trazaLinea(parte.buffer(), a, b, 1, guiones, recorte);
    for (int py = -5; py < kAlto - 5; ++py)
      for (int px = -10; px < kAncho - 10; ++px) {
        // The right and lower borders are exclusive. Inside, the pixels must match the whole
        // line's, dashes included, so a cut may not restart the pattern or the rounding.
        const bool dentro = px >= x0 && px < x1 && py >= y0 && py < y1;
        ASSERT_EQ(parte.en(px, py), dentro ? entera.en(px, py) : 0u)
            << "line (" << a.x << "," << a.y << ")-(" << b.x << "," << b.y << ") at " << px << "," << py;
      }
  }
}

}  // namespace
}  // namespace vexdra
