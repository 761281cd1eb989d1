/*
 * Follows a network on its way to the weight picture: diagramaDe sorts connections and thresholds
 * into matrices, geometriaDe places their cells in pixels, and the square, hit-test and text
 * functions work from those two. A layered network gives one matrix per pair of successive layers,
 * and any other gives a single matrix. The geometry is used with the diagram it was made from,
 * because matrix, row and column numbers index both. The last case writes the diagram as a table
 * instead.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <sstream>

#include "simulator/vistas/model/GeometriaPesos.h"
#include "tests/vistas/RedesVistas.h"
#include "simulator/vistas/model/TablasVistas.h"

using namespace vistas;
using vistas_prueba::masMenosUno;
using vistas_prueba::neurona;

TEST(DiagramaPesos, PlusAndMinusOneDrawEqualSquaresOfTheTwoColours) {
  // Neurons 1 and 2 feed neuron 3 with weights 1 and -1, and neuron 3 has the threshold 0.5; pesos
  // holds them in that order.
  const DiagramaPesos d = diagramaDe(masMenosUno());
  ASSERT_TRUE(d.enCapas);
  ASSERT_EQ(d.matrices.size(), 1u);
  const MatrizPesos& m = d.matrices[0];
  ASSERT_EQ(m.filas.size(), 1u);
  ASSERT_EQ(m.columnas.size(), 3u);  // two inputs and the threshold
  ASSERT_EQ(m.pesos.size(), 3u);
  const GeometriaPesos g = geometriaDe(d);
  const plat::Rect mas = cuadradoDe(g, d, 0, m.pesos[0]);
  const plat::Rect menos = cuadradoDe(g, d, 0, m.pesos[1]);
  // Size shows the magnitude alone, and the sign is left to the colour.
  EXPECT_EQ(mas.ancho(), menos.ancho());
  EXPECT_EQ(mas.alto(), menos.alto());
  EXPECT_EQ(mas.ancho(), g.lado - 2);  // the largest magnitude fills the cell
  EXPECT_EQ(colorDePeso(m.pesos[0].peso), (Color{255, 0, 0}));
  EXPECT_EQ(colorDePeso(m.pesos[1].peso), (Color{0, 0, 255}));
  // The threshold 0.5 is half the area of 1: its side goes with the square root.
  const plat::Rect umbral = cuadradoDe(g, d, 0, m.pesos[2]);
  // A threshold has no source neuron, so desde is 0, and its column comes after those of the
  // inputs.
  EXPECT_EQ(m.pesos[2].desde, 0);
  EXPECT_EQ(m.pesos[2].columna, 2u);
  // The side is the full one times 0.707, and the tolerance of one pixel allows for rounding to
  // whole pixels.
  EXPECT_NEAR(umbral.ancho(), (g.lado - 2) / std::sqrt(2.0), 1.0);
  // The simulator's rule: a weight of 0 is blue, and draws no square.
  EXPECT_EQ(colorDePeso(0.0), (Color{0, 0, 255}));
  // A copy keeps the row and column of a square that does draw, so only the weight can make it
  // vanish.
  PesoDibujado cero = m.pesos[0];
  cero.peso = 0;
  EXPECT_TRUE(cuadradoDe(g, d, 0, cero).vacio());
}

TEST(DiagramaPesos, LayersGiveOneMatrixPerPairAndTheTextOfTheSquareUnderThePointer) {
  const RedEnMemoria xor_ = vistas_prueba::leeRed(RN_EXAMPLES_DIR "/xor_entrenada.RED");
  const DiagramaPesos d = diagramaDe(xor_);
  ASSERT_TRUE(d.enCapas);
  ASSERT_EQ(d.matrices.size(), 2u);
  EXPECT_EQ(d.matrices[0].titulo, "Capa 1 → capa 2");
  EXPECT_EQ(d.matrices[0].filas.size(), 2u);
  EXPECT_EQ(d.matrices[0].columnas.size(), 3u);
  EXPECT_EQ(d.matrices[1].filas.size(), 1u);
  EXPECT_EQ(etiquetaDe(d.matrices[0].columnas[1]), "2 (2,7)");
  // The largest magnitude carries no sign: the threshold of -30 checked below counts as 30, the
  // top of the scale.
  EXPECT_EQ(d.mayorMagnitud, 30.0);

  const GeometriaPesos g = geometriaDe(d);
  // Row 0 (neuron 3), column 1 (neuron 2): the weight 20.
  const plat::Rect celda = celdaDe(g, 0, 0, 1);
  const auto en = pesoEn(g, d, {celda.left + 1, celda.top + 1});
  ASSERT_TRUE(en.has_value());
  EXPECT_EQ(textoDePeso(d, en->first, en->second), "Conexión 2 (2,7) → 3 (6,3): peso 20");
  const plat::Rect umbral = celdaDe(g, 1, 0, 2);
  // The last pixel row of a cell is bottom - 1, since bottom itself already lies outside. The
  // corner pixel must still find its weight.
  const auto enUmbral = pesoEn(g, d, {umbral.left, umbral.bottom - 1});
  ASSERT_TRUE(enUmbral.has_value());
  EXPECT_EQ(textoDePeso(d, enUmbral->first, enUmbral->second), "Umbral de 5 (10,5): -30");
  // A point in the margin gives no weight at all, not the nearest one.
  EXPECT_FALSE(pesoEn(g, d, {0, 0}).has_value());
  // The matrices do not overlap and fit in the picture.
  EXPECT_LE(g.matrices[0].celdas.right, g.matrices[1].celdas.left);
  EXPECT_LE(g.matrices[1].celdas.right, g.ancho);
  EXPECT_LE(g.leyenda.bottom, g.alto);
}

TEST(DiagramaPesos, NetworksThatAreNotLayeredShowEveryConnectionInOneMatrix) {
  struct Caso {
    const char* nombre;
    std::vector<Conexion> extra;
  };
  const std::vector<Caso> casos = {
      {"a connection skipping a layer", {Conexion(1, 4, 0.3, 0)}},
      {"a neuron feeding itself", {Conexion(3, 3, 0.3, 0)}},
      {"a cycle", {Conexion(4, 3, 0.3, 0)}},
  };
  for (const Caso& caso : casos) {
    RedEnMemoria r;
    r.Neuronas = {neurona(1, 0, NeuEntrada, 0, 0), neurona(2, 0.1, NeuOculta, 1, 0),
                  neurona(3, 0.2, NeuOculta, 2, 0), neurona(4, 0.3, NeuSalida, 3, 0)};
    // The chain 1, 2, 3, 4 is layered by itself, so the extra connection alone breaks the layers.
    // It makes four connections, and with three thresholds the matrix has seven squares.
    r.Conexiones = {Conexion(1, 2, 1, 0), Conexion(2, 3, 1, 0), Conexion(3, 4, 1, 0)};
    r.Conexiones.insert(r.Conexiones.end(), caso.extra.begin(), caso.extra.end());
    const DiagramaPesos d = diagramaDe(r);
    SCOPED_TRACE(caso.nombre);
    EXPECT_FALSE(d.enCapas);
    ASSERT_EQ(d.matrices.size(), 1u);
    // Every connection and every non-input's threshold has its square.
    EXPECT_EQ(d.matrices[0].pesos.size(), r.Conexiones.size() + 3);
    // Neurons 2, 3 and 4 have rows; the input neuron 1 has no threshold and gets none.
    EXPECT_EQ(d.matrices[0].filas.size(), 3u);
  }
}

TEST(DiagramaPesos, RecordsNamingNeuronsThatDoNotExistDrawNothing) {
  RedEnMemoria r = masMenosUno();
  // One record naming the missing neuron 9 empties the whole diagram, good connections included,
  // instead of being skipped.
  r.Conexiones.push_back(Conexion(1, 9, 1.0, 0));
  EXPECT_TRUE(diagramaDe(r).matrices.empty());
  EXPECT_TRUE(diagramaDe(RedEnMemoria{}).matrices.empty());
}

TEST(DiagramaPesos, LargeNetworksGetSmallerCellsAndSparserLabels) {
  RedEnMemoria r;
  for (std::uint16_t i = 1; i <= 64; ++i) r.Neuronas.push_back(neurona(i, 0, NeuEntrada, 0, 0));
  for (std::uint16_t i = 65; i <= 192; ++i) r.Neuronas.push_back(neurona(i, 0, NeuOculta, 1, 0));
  for (std::uint16_t i = 1; i <= 64; ++i)
    for (std::uint16_t j = 65; j <= 192; ++j) r.Conexiones.push_back(Conexion(i, j, 0.1, 0));
  const DiagramaPesos d = diagramaDe(r);
  const GeometriaPesos g = geometriaDe(d);
  // There are 128 rows, one per hidden neuron, so 720 pixels leave each about five.
  EXPECT_LE(g.matrices[0].celdas.alto(), 720);
  // Labels stand paso cells apart, and that distance must hold a letter's height or neighbouring
  // labels would overlap.
  EXPECT_GE(g.lado * g.paso, kAltoLetra);
}

TEST(TablasVistas, TheWeightTableHasOneRowPerSquare) {
  std::ostringstream s;
  escribeTablaPesos(s, diagramaDe(masMenosUno()));
  // The threshold row carries a word where the others name the source neuron, and lines end in CR
  // LF.
  EXPECT_EQ(s.str(),
            "matriz,desde,hasta,peso\r\n1,1,3,1\r\n1,2,3,-1\r\n1,umbral,3,0.5\r\n");
}
