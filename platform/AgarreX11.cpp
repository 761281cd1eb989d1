#include "platform/AgarreX11.h"

#include <QApplication>
#include <QWidget>

#include <algorithm>
#include <cstdlib>

#ifdef RN_CON_XCB
#include <QGuiApplication>
#include <xcb/xcb.h>
#endif

namespace plat {

#ifdef RN_CON_XCB

namespace {

xcb_connection_t* conexion() {
  if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
  auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

bool agarrado = false;
// The invisible window the pointer is confined to while the grab lasts.
xcb_window_t limite = XCB_NONE;

void quitaLimite(xcb_connection_t* c) {
  if (limite == XCB_NONE) return;
  xcb_destroy_window(c, limite);
  limite = XCB_NONE;
}

// An input-only window over 'pantalla' inside the top-level window 'principal', at the
// bottom of its stacking order. It selects no events: the pointer's events pass through
// it to the window below as before, so Qt's widgets take them as usual.
xcb_window_t creaLimite(xcb_connection_t* c, QWidget& principal, const Rect& pantalla) {
  const qreal escala = principal.devicePixelRatioF();
  const QPoint origen = principal.mapFromGlobal(QPoint(pantalla.left, pantalla.top));
  const xcb_window_t w = xcb_generate_id(c);
  xcb_create_window(c, 0, w, static_cast<xcb_window_t>(principal.winId()),
                    static_cast<std::int16_t>(origen.x() * escala),
                    static_cast<std::int16_t>(origen.y() * escala),
                    static_cast<std::uint16_t>(std::max(1.0, pantalla.ancho() * escala)),
                    static_cast<std::uint16_t>(std::max(1.0, pantalla.alto() * escala)), 0,
                    XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, 0, nullptr);
  const std::uint32_t abajo = XCB_STACK_MODE_BELOW;
  xcb_configure_window(c, w, XCB_CONFIG_WINDOW_STACK_MODE, &abajo);
  xcb_map_window(c, w);
  return w;
}

}  // namespace

bool agarraPuntero(const Rect& pantalla) {
  xcb_connection_t* c = conexion();
  if (!c) return false;
  QWidget* w = QApplication::widgetAt(QPoint((pantalla.left + pantalla.right) / 2,
                                             (pantalla.top + pantalla.bottom) / 2));
  if (!w) return false;
  // Only the top-level window's own X window is asked for: asking a child widget for
  // its native window would make it and its parents native, and native document
  // windows take clicks on their title bars differently (every other one is lost).
  QWidget* principal = w->window();
  if (!principal || !principal->windowHandle()) return false;
  const auto ventana = static_cast<xcb_window_t>(principal->winId());
  limite = creaLimite(c, *principal, pantalla);
  const std::uint16_t eventos = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                XCB_EVENT_MASK_POINTER_MOTION;
  // Owner events on: Qt keeps receiving the pointer's events as usual.
  auto pedido = xcb_grab_pointer(c, 1, ventana, eventos, XCB_GRAB_MODE_ASYNC,
                                 XCB_GRAB_MODE_ASYNC, limite, XCB_NONE, XCB_CURRENT_TIME);
  xcb_grab_pointer_reply_t* r = xcb_grab_pointer_reply(c, pedido, nullptr);
  agarrado = r && r->status == XCB_GRAB_STATUS_SUCCESS;
  free(r);
  if (!agarrado) {
    quitaLimite(c);
    xcb_flush(c);
  }
  return agarrado;
}

void sueltaPuntero() {
  xcb_connection_t* c = conexion();
  if (!c) return;
  if (agarrado) xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
  quitaLimite(c);
  xcb_flush(c);
  agarrado = false;
}

#else

bool agarraPuntero(const Rect&) { return false; }

void sueltaPuntero() {}

#endif

}  // namespace plat
