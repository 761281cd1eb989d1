/*
 * Checks pictures, cursors, icons and about-box templates that are looked up by name or by
 * program. Images are loaded through recursos and judged by size, format and single pixels, so a
 * changed drawing shows up as a moved edge or corner. The templates come from plat and are checked
 * as data, control by control, without opening a dialog.
 */
#include "resources/Recursos.h"

#include <gtest/gtest.h>

#include "platform/AcercaDe.h"
#include "platform/Cursor.h"

namespace {

// pixel() resolves a monochrome image's colour table, so the threshold works on real colours and
// not on the stored bit.
bool negro(const QImage& i, int x, int y) { return qGray(i.pixel(x, y)) < 128; }

TEST(Recursos, NeuronPicturesAreMonochromeWithTheCircleAndTriangleWhereConnectionsMeet) {
  for (const char* nombre : {"ENTRADA", "OCULTA", "SALIDA", "NEURONA"}) {
    SCOPED_TRACE(nombre);
    const QImage i = recursos::LoadBitmap(nombre);
    // An assertion, because the loops below read pixels by coordinate and need the full 100 by 100
    // image.
    ASSERT_EQ(i.size(), QSize(100, 100));
    EXPECT_EQ(i.format(), QImage::Format_Mono);
    int minX = 100, maxX = -1, minY = 100, maxY = -1;
    // Only columns 0 to 69 count towards the extremes, which keeps the triangle out of the
    // measurement. The starting values lie outside the picture, so an all-white image leaves minX
    // at 100 and fails.
    for (int y = 0; y < 100; ++y)
      for (int x = 0; x < 70 + 1; ++x)
        if (negro(i, x, y) && !(x >= 70)) {
          minX = std::min(minX, x), maxX = std::max(maxX, x);
          minY = std::min(minY, y), maxY = std::max(maxY, y);
        }
    EXPECT_EQ(minX, 20);   // connections enter at (20, 50)
    EXPECT_EQ(minY, 25);
    EXPECT_EQ(maxY, 74);
    EXPECT_TRUE(negro(i, 20, 50));
    EXPECT_TRUE(negro(i, 80, 50));   // the triangle's tip, where connections leave
    EXPECT_FALSE(negro(i, 81, 50));
    EXPECT_FALSE(negro(i, 0, 0));
  }
  // The letters tell the pictures apart.
  EXPECT_NE(recursos::LoadBitmap("ENTRADA"), recursos::LoadBitmap("OCULTA"));
  EXPECT_NE(recursos::LoadBitmap("OCULTA"), recursos::LoadBitmap("SALIDA"));
  // An unknown name gives a null image.
  EXPECT_TRUE(recursos::LoadBitmap("NADA").isNull());
}

TEST(Recursos, AboutPicturesHaveTheirProgramsSizes) {
  EXPECT_EQ(recursos::LoadBitmap("1101").size(), QSize(350, 250));
  EXPECT_EQ(recursos::LoadBitmap("2101").size(), QSize(350, 250));
  EXPECT_LE(recursos::LoadBitmap("1101").colorCount(), 16);
  EXPECT_EQ(recursos::LoadBitmap("VEXDRA1101").size(), QSize(352, 250));
  EXPECT_EQ(recursos::LoadBitmap("VEXDRA2101"), recursos::LoadBitmap("VEXDRA1101"));
}

TEST(Recursos, CursorsAndIcons) {
  for (const char* nombre : {"IDC_NEURONA", "IDC_SINAPSIS", "IDC_BLOQUE"}) {
    const QImage c = recursos::imagenCursor(nombre);
    ASSERT_EQ(c.size(), QSize(32, 32)) << nombre;
    EXPECT_EQ(qAlpha(c.pixel(0, 0)), 255) << nombre;  // the hot spot is on the arrow
    EXPECT_EQ(qAlpha(c.pixel(31, 0)), 0) << nombre;
  }
  EXPECT_TRUE(recursos::imagenCursor("IDC_OTRO").isNull());
  for (const char* nombre : {"ICON", "VEXDRAAPPICON", "VEXDRAWINICON"})
    EXPECT_FALSE(recursos::imagenIcono(nombre).isNull()) << nombre;
  EXPECT_EQ(plat::LoadCursor("IDC_BLOQUE").recurso, "IDC_BLOQUE");
}

TEST(Recursos, AboutTemplatesCarryTheirNumbersCaptionsAndAttribution) {
  struct Caso {
    plat::Programa programa;
    int numero;
    const char* titulo;
    const char* imagen;
  };
  for (const Caso& c : {Caso{plat::Programa::Murvo, 25003, "ZE_LormiEntrenador", "1101"},
                        Caso{plat::Programa::Kelto, 24402, "ZE_LormiSimulador", "1101"},
                        Caso{plat::Programa::Vexdra, 24415, "ZE_LormiEditor", "VEXDRA1101"}}) {
    const plat::Plantilla p = plat::plantillaAcercaDe(c.programa);
    EXPECT_EQ(p.numero, c.numero);
    EXPECT_EQ(p.titulo, c.titulo);
    EXPECT_EQ(p.ancho, 255);
    EXPECT_EQ(p.alto, 263);
    // Controls are counted by kind and number, so their order in the template is free, but a
    // missing or doubled one fails.
    int lineas = 0, boton101 = 0, marco102 = 0, ok = 0;
    for (const plat::ControlPlantilla& k : p.controles) {
      if (k.tipo == plat::TipoControl::TextoCentrado) ++lineas;
      if (k.id == 101 && k.tipo == plat::TipoControl::BotonImagen && k.texto == c.imagen) ++boton101;
      if (k.id == 102 && k.tipo == plat::TipoControl::Marco) ++marco102;
      if (k.id == 1) ++ok;
      // The right and bottom edges of every control must stay within the 255 by 263 template.
      EXPECT_LE(k.x + k.ancho, 255);
      EXPECT_LE(k.y + k.alto, 263);
    }
    EXPECT_EQ(lineas, 3);
    EXPECT_EQ(boton101, 1);
    EXPECT_EQ(marco102, 1);
    EXPECT_EQ(ok, 1);
  }
}

}  // namespace
