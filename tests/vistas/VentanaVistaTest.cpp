// The view windows on screen: they belong to the program's window, and a second view
// opened where the first one is does not hide it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>

#include "tests/apoyo/PruebaQt.h"
#include "tests/vistas/RedesVistas.h"
#include "simulator/vistas/ui/VentanaVista.h"

namespace {

QWidget* exterior(plat::Ventana& v) { return v.widget()->window(); }

TEST(VentanaVistaEnPantalla, ViewsStayWithTheirOwnerAndDoNotCoverEachOther) {
  plat::aseguraAplicacionPrueba();
  plat::Ventana duenio(nullptr, "Programa");
  duenio.crea();
  // As wide as the screen: no room beside it, so both views go over its corner.
  exterior(duenio)->setGeometry(QRect(QPoint(0, 0), exterior(duenio)->screen()->availableSize()));
  exterior(duenio)->show();

  vistas::VentanaVista pesos(&duenio, "Diagrama de Pesos", vistas::TipoVista::Pesos, false, false);
  vistas::VentanaVista mapa(&duenio, "Mapa de Respuesta", vistas::TipoVista::Respuesta, false, false);
  pesos.muestra(vistas_prueba::masMenosUno());
  mapa.muestra(vistas_prueba::masMenosUno());
  vistas::muestraEnPantalla(pesos);
  vistas::muestraEnPantalla(mapa);
  QApplication::processEvents();

  for (plat::Ventana* v : {static_cast<plat::Ventana*>(&pesos), static_cast<plat::Ventana*>(&mapa)}) {
    ASSERT_NE(exterior(*v)->windowHandle(), nullptr);
    EXPECT_EQ(exterior(*v)->windowHandle()->transientParent(), exterior(duenio)->windowHandle())
        << v->titulo();
  }
  EXPECT_NE(exterior(pesos)->pos(), exterior(mapa)->pos());
}

}  // namespace
