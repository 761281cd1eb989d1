/*
 * Checks maps of a network's answer over a grid of two of its inputs. pedidoPorDefecto chooses
 * ranges and held values from the patterns, calculaMapa evaluates the grid, and the geometry,
 * colour and table functions read the resulting map. A map holds one output's values, or the
 * winning class when there are several outputs and none is chosen; porClase tells which of valores
 * and clases to read. A small network that copies its inputs to its outputs lets the expected
 * numbers be worked out by hand.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <tuple>

#include "simulator/vistas/model/GeometriaMapa.h"
#include "simulator/vistas/model/RedParaVistas.h"
#include "tests/vistas/RedesVistas.h"
#include "simulator/vistas/model/TablasVistas.h"

using namespace vistas;

namespace {

float valorEn(const MapaRespuesta& m, int i, int j) {
  // Points are stored row by row with x running fastest: on a grid 11 wide, point (2, 1) is at 1 *
  // 11 + 2 = 13.
  return m.valores[static_cast<std::size_t>(j) * m.pedido.puntos + i];
}

// A linear network with two inputs and outputs x and y (one-hot at the extremes).
RedEvaluable lineal() {
  return {2, 2, [](const float* e, float* s) {
            s[0] = e[0];
            s[1] = e[1];
          }};
}

}  // namespace

TEST(MapaRespuesta, XorIsLowOnTheDiagonalAndHighOffIt) {
  RedEvaluada red(vistas_prueba::leeRed(RN_EXAMPLES_DIR "/xor_entrenada.RED"));
  // This comes before evaluable, which hands back an empty function for a network that cannot be
  // evaluated.
  ASSERT_TRUE(red.valida());
  PedidoRespuesta p = pedidoPorDefecto(2, 0, 1, {});
  // Eleven points over the default 0 to 1 step by 0.1, so indices 0 and 10 fall on the four XOR
  // inputs themselves.
  p.puntos = 11;
  const MapaRespuesta m = calculaMapa(red.evaluable(), p);
  ASSERT_FALSE(m.porClase);
  EXPECT_LT(valorEn(m, 0, 0), 0.1f);
  EXPECT_LT(valorEn(m, 10, 10), 0.1f);
  EXPECT_GT(valorEn(m, 0, 10), 0.9f);
  EXPECT_GT(valorEn(m, 10, 0), 0.9f);
  EXPECT_FALSE(m.contorno.empty());
  // The picture: low corners blue, high corners red.
  const GeometriaMapa g = geometriaMapaDe(m);
  // Colours are scaled to the map's own minimum and maximum, and the bound of 200 leaves room for
  // a corner that is not the extreme.
  EXPECT_GT(colorDeValor(valorEn(m, 0, 10), m.minimo, m.maximo).r, 200);
  EXPECT_GT(colorDeValor(valorEn(m, 0, 0), m.minimo, m.maximo).b, 200);
  EXPECT_EQ(puntoDe(g, m, 0, 0).x, (celdaMapaDe(g, m, 0, 0).left + celdaMapaDe(g, m, 0, 0).right) / 2);
  EXPECT_GT(puntoDe(g, m, 0, 0).y, puntoDe(g, m, 0, 1).y);  // y grows upwards
}

TEST(MapaRespuesta, TheDefaultsComeFromThePatterns) {
  // Each row holds three inputs and then the target, which must not affect the request.
  const std::vector<std::vector<float>> filas = {{0, 2, 5, 1}, {1, 4, 7, 0}};
  const PedidoRespuesta p = pedidoPorDefecto(3, 0, 2, filas);
  // Held values are the means of the columns, such as (5 + 7) / 2 = 6. Ranges are widened by a
  // tenth of their span at each end: 5 to 7 spans 2, which gives 4.8 to 7.2.
  EXPECT_EQ(p.fijas, (std::vector<float>{0.5f, 3.0f, 6.0f}));
  EXPECT_FLOAT_EQ(p.xMin, -0.1f);
  EXPECT_FLOAT_EQ(p.xMax, 1.1f);
  EXPECT_FLOAT_EQ(p.yMin, 4.8f);
  EXPECT_FLOAT_EQ(p.yMax, 7.2f);
  // Without patterns: held at 0.5 over 0 to 1; a constant input still gets a span.
  const PedidoRespuesta sin = pedidoPorDefecto(3, 0, 1, {});
  EXPECT_EQ(sin.fijas, (std::vector<float>(3, 0.5f)));
  EXPECT_EQ(sin.xMax, 1.0f);
  // A constant 3 spans nothing and would leave the axis without width, so it gets half a unit on
  // either side.
  const PedidoRespuesta constante = pedidoPorDefecto(2, 0, 1, {{3, 3}, {3, 3}});
  EXPECT_FLOAT_EQ(constante.xMin, 2.5f);
  EXPECT_FLOAT_EQ(constante.xMax, 3.5f);
}

TEST(MapaRespuesta, SeveralOutputsMapTheWinningClassUnlessOneIsChosen) {
  PedidoRespuesta p;
  p.puntos = 3;
  p.fijas = {0, 0};
  // Each pattern row is two inputs followed by two targets. The larger target gives the pattern's
  // class, so 1, 0 is class 0 and 0, 1 is class 1.
  const MapaRespuesta clase = calculaMapa(lineal(), p, {{0.9f, 0.1f, 1, 0}, {0.1f, 0.9f, 0, 1}});
  ASSERT_TRUE(clase.porClase);
  EXPECT_EQ(clase.numClases, 2u);
  EXPECT_EQ(clase.clases[0 * 3 + 2], 0);  // x = 1, y = 0: output 1 wins
  EXPECT_EQ(clase.clases[2 * 3 + 0], 1);  // x = 0, y = 1: output 2 wins
  // The border between the classes: on the 3 x 3 grid over 0..1, output 1 wins below
  // the diagonal, output 2 above it (a tie goes to output 1).
  EXPECT_EQ(clase.clases, (std::vector<int>{0, 0, 0, 1, 0, 0, 1, 1, 0}));
  // One segment for each pair of neighbouring grid points whose classes differ: two pairs side by
  // side and two one above the other, forming a staircase.
  ASSERT_EQ(clase.contorno.size(), 4u);
  const auto& primero = clase.contorno[0];  // between (0, 0.5) and (0, 1) above it
  EXPECT_FLOAT_EQ(primero[0].y, 0.25f);
  EXPECT_FLOAT_EQ(primero[1].y, 0.25f);
  // A segment is as wide as a grid step, here 0.5 centred on x = 0, and is cut at the map's edge,
  // which leaves 0 to 0.25.
  EXPECT_FLOAT_EQ(primero[0].x, 0.0f);
  EXPECT_FLOAT_EQ(primero[1].x, 0.25f);
  ASSERT_EQ(clase.patrones.size(), 2u);
  EXPECT_EQ(clase.patrones[0].clase, 0);
  EXPECT_EQ(clase.patrones[1].clase, 1);

  // Outputs count from 0, so this chooses the second one, and the map turns from classes to
  // values.
  p.salida = 1;
  const MapaRespuesta una = calculaMapa(lineal(), p);
  EXPECT_FALSE(una.porClase);
  EXPECT_FLOAT_EQ(valorEn(una, 1, 2), 1.0f);  // output 2 is y
  // The 0.5 level of y is the horizontal line y = 0.5.
  ASSERT_FALSE(una.contorno.empty());
  for (const auto& s : una.contorno) {
    EXPECT_FLOAT_EQ(s[0].y, 0.5f);
    EXPECT_FLOAT_EQ(s[1].y, 0.5f);
  }
}

TEST(MapaRespuesta, ARequestBeyondTheNetworkMapsNothing) {
  PedidoRespuesta p;
  p.puntos = 3;
  // The network has inputs 0 and 1 and outputs 0 and 1. Each round sets all three fields and puts
  // just one of them out of range.
  for (auto [x, y, salida] : {std::tuple{0u, 2u, 0u}, std::tuple{5u, 0u, 0u}, std::tuple{0u, 1u, 2u}}) {
    p.entradaX = x;
    p.entradaY = y;
    p.salida = salida;
    // The pattern given here must not bring any row into the table either.
    const MapaRespuesta m = calculaMapa(lineal(), p, {{0, 0, 1, 0}});
    EXPECT_TRUE(m.valores.empty());
    std::ostringstream s;
    escribeTablaRespuesta(s, m);
    const std::string tabla = s.str();
    EXPECT_EQ(std::count(tabla.begin(), tabla.end(), '\n'), 1);  // the header alone
  }
}

TEST(MapaRespuesta, TheTableHasOneRowPerGridPoint) {
  PedidoRespuesta p;
  p.puntos = 2;
  p.fijas = {0, 0};
  p.salida = 0;
  std::ostringstream s;
  escribeTablaRespuesta(s, calculaMapa(lineal(), p));
  // The request counts from 0 but the headings count from 1. Rows follow the grid, with x changing
  // first.
  EXPECT_EQ(s.str(),
            "entrada 1,entrada 2,salida 1\r\n0,0,0\r\n1,0,1\r\n0,1,0\r\n1,1,1\r\n");
}

TEST(MapaRespuesta, ColoursRunFromBlueThroughWhiteToRed) {
  EXPECT_EQ(colorDeValor(0, 0, 1), (Color{0, 0, 255}));
  // White marks the middle between the minimum and maximum passed in, here 0.5 between 0 and 1.
  EXPECT_EQ(colorDeValor(0.5f, 0, 1), (Color{255, 255, 255}));
  EXPECT_EQ(colorDeValor(1, 0, 1), (Color{255, 0, 0}));
  EXPECT_EQ(colorDeValor(7, 0, 1), (Color{255, 0, 0}));  // beyond the scale: its end
  EXPECT_NE(colorDeClase(0), colorDeClase(1));
}

TEST(RedEvaluada, ANetworkWithACycleCannotBeMapped) {
  RedEnMemoria r = vistas_prueba::masMenosUno();
  r.Neuronas.push_back(vistas_prueba::neurona(4, 0, NeuOculta, 1, 0));
  // With the connection back from 4, neurons 3 and 4 each wait for the other, so no order of
  // evaluation exists.
  r.Conexiones.push_back(Conexion(3, 4, 1.0, 0));
  r.Conexiones.push_back(Conexion(4, 3, 1.0, 0));
  EXPECT_FALSE(RedEvaluada(r).valida());
  // The function comes back empty, so a caller can test it before calling.
  EXPECT_FALSE(RedEvaluada(r).evaluable().evalua);
}
