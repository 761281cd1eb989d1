// The layout grid: free-rectangle tests, block collection and block moves.
#include <gtest/gtest.h>

#include <vector>

#include "core/GRILLA.h"

namespace {

// Exercises a grid that stores every placement twice: Contenido maps a cell to an ID, with 0 for
// empty, and Posiciones maps an ID back to its cell. Tests place neurons in both tables, then let
// putRecuadro collect the IDs of a block into EnRecuadro and Tam. That call comes before a move or
// a refill, since llenaRecuadro takes no rectangle and works from what was collected.
PosGrilla P(int x, int y) { return PosGrilla{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)}; }

class GrillaTest : public ::testing::Test {
 protected:
  // Keeps the windows' invariant: the cell holds the ID, the ID its cell.
  void coloca(std::uint16_t id, int x, int y) {
    g.Contenido[x][y] = id;
    g.Posiciones[id] = P(x, y);
  }
  std::vector<std::uint16_t> enRecuadro() const {
    return std::vector<std::uint16_t>(g.EnRecuadro, g.EnRecuadro + g.Tam);
  }
  // Every occupied cell as (ID, X, Y), column by column.
  std::vector<std::vector<int>> ocupadas() const {
    // The scan order fixes the order of expected lists: ID 7 at (2,3) comes before ID 4 at (5,3)
    // because column 2 is met first.
    std::vector<std::vector<int>> r;
    for (int x = 0; x < kLadoGrilla; ++x)
      for (int y = 0; y < kLadoGrilla; ++y)
        if (g.Contenido[x][y] != 0) r.push_back({g.Contenido[x][y], x, y});
    return r;
  }
  void esperaEn(std::uint16_t id, int x, int y) {
    EXPECT_EQ(g.Contenido[x][y], id);
    EXPECT_EQ(g.Posiciones[id].X, x);
    EXPECT_EQ(g.Posiciones[id].Y, y);
  }

  Grilla g;
};

TEST_F(GrillaTest, NewGridIsEmpty) {
  EXPECT_TRUE(ocupadas().empty());
  // (0,0) is also a legal cell, so a zero position alone does not say whether a neuron is placed;
  // Contenido decides that.
  for (const PosGrilla& p : g.Posiciones) {
    EXPECT_EQ(p.X, 0);
    EXPECT_EQ(p.Y, 0);
  }
}

TEST_F(GrillaTest, ValidaRecuadro) {
  coloca(9, 10, 12);
  struct Caso {
    PosGrilla ini, fin;
    int valido;
  };
  // Both corners are inclusive. With the neuron at (10,12), a block ending in row 11 is free, and
  // so is one starting in column 11.
  const Caso casos[] = {
      {P(0, 0), P(29, 11), 1},  {P(0, 0), P(29, 30), 0},  {P(0, 0), P(30, 0), 0},
      {P(30, 0), P(30, 0), 0},  {P(0, 30), P(0, 30), 0},  {P(0, 0), P(29, 29), 0},
      {P(10, 12), P(10, 12), 0}, {P(11, 0), P(29, 29), 1}, {P(-1, 0), P(3, 3), 0},
      {P(5, 5), P(2, 2), 1},    // corners out of order: no cells
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(testing::Message() << "(" << c.ini.X << "," << c.ini.Y << ")-(" << c.fin.X
                                    << "," << c.fin.Y << ")");
    EXPECT_EQ(g.validaRecuadro(c.ini, c.fin), c.valido);
  }
  // Only the cell is cleared and Posiciones[9] stays at (10,12), so the answer must come from the
  // cells.
  g.Contenido[10][12] = 0;
  EXPECT_EQ(g.validaRecuadro(P(0, 0), P(29, 29)), 1);
}

TEST_F(GrillaTest, PutRecuadroCollectsAscendingIds) {
  coloca(7, 2, 3);
  coloca(4, 5, 3);
  coloca(12, 20, 20);
  g.putRecuadro(P(0, 0), P(9, 9));
  EXPECT_EQ(enRecuadro(), (std::vector<std::uint16_t>{4, 7}));
  g.putRecuadro(P(3, 0), P(29, 29));
  EXPECT_EQ(enRecuadro(), (std::vector<std::uint16_t>{4, 12}));
  g.putRecuadro(P(6, 0), P(9, 9));
  EXPECT_EQ(g.Tam, 0);
}

TEST_F(GrillaTest, LimpiaYLlenaRecuadro) {
  coloca(7, 2, 3);
  coloca(4, 5, 3);
  g.putRecuadro(P(0, 0), P(9, 9));
  g.limpiaRecuadro(P(0, 0), P(9, 9));
  EXPECT_TRUE(ocupadas().empty());
  EXPECT_EQ(g.Posiciones[7].X, 2);  // positions are not touched
  g.llenaRecuadro();
  EXPECT_EQ(ocupadas(), (std::vector<std::vector<int>>{{7, 2, 3}, {4, 5, 3}}));
}

TEST_F(GrillaTest, MoverOverlappingItsOldRectangle) {
  coloca(7, 2, 3);
  coloca(4, 5, 3);
  PosGrilla ini = P(0, 0), fin = P(9, 9);
  g.putRecuadro(ini, fin);
  // The destination is the new place of the first corner, so everything shifts by (1,0). The
  // block's own neurons do not count as obstacles.
  EXPECT_EQ(g.mover(ini, fin, P(1, 0)), 1);
  esperaEn(7, 3, 3);
  esperaEn(4, 6, 3);
  EXPECT_EQ(ocupadas().size(), 2u);
  // Both corners are updated through the arguments and follow the block.
  EXPECT_EQ(ini.X, 1);
  EXPECT_EQ(ini.Y, 0);
  EXPECT_EQ(fin.X, 10);
  EXPECT_EQ(fin.Y, 9);
}

TEST_F(GrillaTest, RefusedMovesChangeNothing) {
  struct Caso {
    const char* nombre;
    PosGrilla destino;
  };
  const Caso casos[] = {
      {"far corner reaches column 30", P(21, 0)},
      {"far corner reaches row 30", P(0, 21)},
      {"onto a neuron outside the block", P(12, 14)},  // (5,3) would land on (17,17)
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nombre);
    Grilla limpia;
    // Each case starts from a fresh grid, so one refusal cannot influence the next.
    g = limpia;
    coloca(7, 2, 3);
    coloca(4, 5, 3);
    coloca(9, 17, 17);
    PosGrilla ini = P(0, 0), fin = P(9, 9);
    g.putRecuadro(ini, fin);
    const auto antes = ocupadas();
    EXPECT_EQ(g.mover(ini, fin, c.destino), 0);
    EXPECT_EQ(ocupadas(), antes);
    esperaEn(7, 2, 3);
    esperaEn(4, 5, 3);
    EXPECT_EQ(ini.X + ini.Y, 0);
    EXPECT_EQ(fin.X, 9);
    EXPECT_EQ(fin.Y, 9);
  }
}

TEST_F(GrillaTest, RectanglesLeavingTheGridReachOnlyItsCells) {
  coloca(3, 0, 0);
  coloca(5, 29, 29);
  // Corners outside are cut to columns and rows 0 to 29, which takes in both extreme cells.
  g.putRecuadro(P(-5, -5), P(40, 40));
  EXPECT_EQ(enRecuadro(), (std::vector<std::uint16_t>{3, 5}));
  g.limpiaRecuadro(P(25, 25), P(100, 100));
  EXPECT_EQ(ocupadas(), (std::vector<std::vector<int>>{{3, 0, 0}}));
}

}  // namespace
