#include "platform/AgarreX11.h"

#include <QApplication>
#include <QWidget>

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

}  // namespace

bool agarraPuntero(const Rect& pantalla) {
  xcb_connection_t* c = conexion();
  if (!c) return false;
  QWidget* w = QApplication::widgetAt(QPoint((pantalla.left + pantalla.right) / 2,
                                             (pantalla.top + pantalla.bottom) / 2));
  if (!w) return false;
  const auto ventana = static_cast<xcb_window_t>(w->winId());
  const std::uint16_t eventos = XCB_EVENT_MASK_BUTTON_PRESS | XCB_EVENT_MASK_BUTTON_RELEASE |
                                XCB_EVENT_MASK_POINTER_MOTION;
  // Owner events on: Qt keeps receiving the pointer's events as usual.
  auto pedido = xcb_grab_pointer(c, 1, ventana, eventos, XCB_GRAB_MODE_ASYNC,
                                 XCB_GRAB_MODE_ASYNC, ventana, XCB_NONE, XCB_CURRENT_TIME);
  xcb_grab_pointer_reply_t* r = xcb_grab_pointer_reply(c, pedido, nullptr);
  agarrado = r && r->status == XCB_GRAB_STATUS_SUCCESS;
  free(r);
  return agarrado;
}

void sueltaPuntero() {
  xcb_connection_t* c = conexion();
  if (!c || !agarrado) return;
  xcb_ungrab_pointer(c, XCB_CURRENT_TIME);
  xcb_flush(c);
  agarrado = false;
}

#else

bool agarraPuntero(const Rect&) { return false; }

void sueltaPuntero() {}

#endif

}  // namespace plat
