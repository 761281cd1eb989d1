// Where every program draws the grid's cells and connections at a scale.
#include <gtest/gtest.h>

#include "core/DibujoGrilla.h"

namespace {

TEST(DibujoGrilla, ConnectionsLeaveAtTheTriangleAndEnterAtTheCircle) {
  const auto linea = lineaConexion({1, 2}, {4, 2}, 1);
  EXPECT_EQ(linea[0], (plat::Punto{180, 250}));
  EXPECT_EQ(linea[1], (plat::Punto{420, 250}));
  const auto lazo = lazoConexion({1, 2}, 2);
  EXPECT_EQ(lazo[0], (plat::Punto{90, 125}));
  EXPECT_EQ(lazo[1], (plat::Punto{90, 105}));
  EXPECT_EQ(lazo[2], (plat::Punto{60, 105}));
  EXPECT_EQ(lazo[3], (plat::Punto{60, 125}));
}

}  // namespace
