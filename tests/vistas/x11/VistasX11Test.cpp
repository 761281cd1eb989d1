// A view window on a real X desktop: the window manager must know the program's window
// owns it (WM_TRANSIENT_FOR), or clicking the program buries the view behind it.
#include <gtest/gtest.h>
#include <xcb/xcb.h>

#include <QTest>
#include <QWidget>
#include <cstdlib>

#include "tests/platform/x11/EscritorioX11.h"
#include "simulator/vistas/ui/VentanaVista.h"

namespace {

// The window WM_TRANSIENT_FOR of 'ventana' names, 0 when it has none.
xcb_window_t duenioX11(xcb_window_t ventana) {
  xcb_connection_t* c = xcb_connect(nullptr, nullptr);
  xcb_window_t duenio = 0;
  if (xcb_connection_has_error(c) == 0) {
    xcb_get_property_reply_t* p = xcb_get_property_reply(
        c, xcb_get_property(c, 0, ventana, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1), nullptr);
    if (p && xcb_get_property_value_length(p) == sizeof(xcb_window_t))
      duenio = *static_cast<xcb_window_t*>(xcb_get_property_value(p));
    free(p);
  }
  xcb_disconnect(c);
  return duenio;
}

TEST(VistasX11, TheWindowManagerKnowsTheProgramsWindowOwnsTheView) {
  if (!prueba::escritorio().listo()) GTEST_SKIP() << "sin escritorio X: " << prueba::escritorio().razon();
  plat::Ventana duenio(nullptr, "Programa");
  duenio.crea();
  QWidget* principal = duenio.widget()->window();
  principal->resize(500, 400);
  principal->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(principal, prueba::kEsperaEscritorio));

  vistas::VentanaVista vista(&duenio, "Diagrama de Pesos", vistas::TipoVista::Pesos, false, false);
  vistas::muestraEnPantalla(vista);
  QWidget* ventana = vista.widget()->window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(ventana, prueba::kEsperaEscritorio));
  EXPECT_EQ(duenioX11(static_cast<xcb_window_t>(ventana->winId())),
            static_cast<xcb_window_t>(principal->winId()));
}

}  // namespace
