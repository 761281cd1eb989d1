// The pictures "lormi dibujar" writes: the programs' sizes in both formats, and the
// neuron pictures drawn as the simulator draws them.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include <QImage>

#include "resources/Recursos.h"
#include "tests/apoyo/CarpetaTemporal.h"
#include "tests/lormi/EjecucionLormi.h"

using prueba::CarpetaTemporal;
using prueba::leeArchivo;

namespace {

const std::string kEjemplos = RN_EXAMPLES_DIR;

// The width and height a PNG's header gives.
std::pair<unsigned, unsigned> ladosPng(const std::string& png) {
  auto entero = [&](std::size_t i) {
    return (unsigned(std::uint8_t(png[i])) << 24) | (unsigned(std::uint8_t(png[i + 1])) << 16) |
           (unsigned(std::uint8_t(png[i + 2])) << 8) | unsigned(std::uint8_t(png[i + 3]));
  };
  if (png.size() < 24 || png.compare(1, 3, "PNG") != 0) return {0, 0};
  return {entero(16), entero(20)};
}

TEST(DibujarResultado, PicturesHaveTheProgramsSizesInBothFormats) {
  CarpetaTemporal c;
  std::filesystem::copy_file(kEjemplos + "/xor_entrenada.RED", c.ruta("x.RED"));
  c.escribe("r.csv", "iteracion,error_rms,error_max,error_generalizacion\n1,0.5,0.9,0.6\n2,0.4,0.7,0.5\n");
  struct Caso {
    std::vector<std::string> argumentos;
    unsigned lado, alto;
  } casos[] = {
      {{"dibujar", "x.RED", "-o", "s.png"}, 1501, 1501},  // the simulator's start scale, 2
      {{"dibujar", "x.RED", "--como", "disenador", "-o", "d.png"}, 1001, 1001},
      {{"dibujar", "x.RED", "--escala", "5", "--entradas", "1,0", "-o", "e.png"}, 601, 601},
      {{"dibujar", "r.csv", "-o", "g.png"}, 800, 600},
  };
  for (const Caso& k : casos) {
    const Ejecucion e = ejecutaLormi(c.ruta(), k.argumentos);
    ASSERT_EQ(e.codigo, 0) << e.errores;
    EXPECT_EQ(ladosPng(leeArchivo(c.ruta(k.argumentos[k.argumentos.size() - 1]))),
              std::make_pair(k.lado, k.alto));
  }
  ASSERT_EQ(ejecutaLormi(c.ruta(), {"dibujar", "x.RED", "-o", "s.svg"}).codigo, 0);
  const std::string svg = leeArchivo(c.ruta("s.svg"));
  EXPECT_NE(svg.find("<svg"), std::string::npos);
  EXPECT_NE(svg.find("viewBox=\"0 0 1501 1501\""), std::string::npos);
}

TEST(DibujarResultado, NeuronPicturesShrinkAsTheSimulatorsDisplayShrinksThem) {
  CarpetaTemporal c;
  std::filesystem::copy_file(kEjemplos + "/xor_entrenada.RED", c.ruta("x.RED"));
  ASSERT_EQ(ejecutaLormi(c.ruta(), {"dibujar", "x.RED", "--escala", "5", "-o", "p.png"}).codigo, 0);
  const QImage dibujo =
      QImage(QString::fromStdString(c.ruta("p.png"))).convertToFormat(QImage::Format_RGB32);
  ASSERT_FALSE(dibujo.isNull());
  // The first input stands in cell (2, 3): 20 pixels from (40, 60). Its connections leave
  // from the picture's arrow, 16 pixels in: the rest of the cell is the picture alone.
  const QImage celda = recursos::estiradaConservandoNegro(recursos::LoadBitmap("ENTRADA"), 20, 20);
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 15; ++x)
      ASSERT_EQ(dibujo.pixel(40 + x, 60 + y), celda.pixel(x, y)) << x << ", " << y;
}

}  // namespace
