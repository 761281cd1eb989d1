// Painting, the backing surface, geometry and scrolling of a window.
#include <algorithm>

#include <QApplication>
#include <QImage>
#include <QLayout>

#include "platform/Ventana.h"
#include "platform/VentanaQt.h"

namespace plat {

namespace {

// The smallest rectangle that covers both, including whatever lies between them: (0,0,10,10) and
// (90,90,100,100) give (0,0,100,100).
Rect unionDe(const Rect& a, const Rect& b) {
  return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
}

}  // namespace

void Ventana::Invalidate() { InvalidateRect(GetClientRect()); }

// Clips the area to the client and merges it into the one pending rectangle; nothing is painted
// here. With widgets, update() queues a paint event that ends in pintaPendiente; without them the
// area waits for UpdateWindow.
void Ventana::InvalidateRect(const Rect& cliente) {
  const Rect todo = GetClientRect();
  Rect r{std::max(cliente.left, 0), std::max(cliente.top, 0), std::min(cliente.right, todo.right),
         std::min(cliente.bottom, todo.bottom)};
  if (r.vacio()) return;
  pendiente_ = pendiente_ ? unionDe(*pendiente_, r) : r;
  if (widget_) widget_->lienzo->update();
}

// Paints into the surface before returning, while the widget copies it to the screen at its next
// paint event.
void Ventana::UpdateWindow() {
  pintaPendiente();
  if (widget_) widget_->lienzo->update();
}

void Ventana::pintaPendiente() {
  if (!pendiente_) return;
  const Rect r = *pendiente_;
  // Cleared before Paint runs, so that an area Paint itself invalidates stays pending for the next
  // pass.
  pendiente_.reset();
  // The scroll position in pixels: XPos 3 with XUnit 8 gives 24, so client x 10 shows logical x
  // 34.
  const Punto desplazamiento{scroller_.XPos * scroller_.XUnit, scroller_.YPos * scroller_.YUnit};
  {
    // The background is filled in client coordinates, without the scroll offset that Paint's
    // context has.
    Contexto fondo(*superficie_);
    fondo.FillRect(r, Brocha::Blanca);
  }
  Contexto dc(*superficie_, Punto{-desplazamiento.x, -desplazamiento.y});
  const Rect logico{r.left + desplazamiento.x, r.top + desplazamiento.y,
                    r.right + desplazamiento.x, r.bottom + desplazamiento.y};
  dc.recorta(logico);
  Paint(dc, logico);
}

Contexto Ventana::GetDC() {
  // Direct drawing shows once control returns to the loop; the surface keeps it.
  if (widget_) widget_->lienzo->update();
  return Contexto(*superficie_);
}

QImage& Ventana::superficie() { return *superficie_; }

Rect Ventana::GetClientRect() const {
  return Rect{0, 0, superficie_->width(), superficie_->height()};
}

// Keeps the surface at least 1 by 1, because a QImage without area is null and cannot be painted
// on. An unchanged size keeps its pixels; a new one starts white and wholly pending.
void Ventana::ajustaSuperficie(int ancho, int alto) {
  ancho = std::max(ancho, 1);
  alto = std::max(alto, 1);
  if (superficie_ && superficie_->width() == ancho && superficie_->height() == alto) return;
  superficie_ = std::make_unique<QImage>(ancho, alto, QImage::Format_RGB32);
  superficie_->fill(Qt::white);
  pendiente_ = GetClientRect();
}

void Ventana::ponTamanoCliente(int ancho, int alto) {
  if (widget_) {
    // The client widget is sized by its layout: grow the outer window by the difference.
    QWidget* exterior = widget_->exterior;
    // Applies any pending layout first, so that the canvas size read next is current. A canvas of
    // 380 by 280 asked to be 400 by 300 makes the outer window grow by 20 each way.
    if (exterior->layout()) exterior->layout()->activate();
    const QSize falta = QSize(ancho, alto) - widget_->lienzo->size();
    exterior->resize(exterior->size() + falta);
    if (exterior->layout()) exterior->layout()->activate();
  } else {
    ajustaSuperficie(ancho, alto);
    // No resize event comes without widgets, so the handler is called from here.
    WMSize(ancho, alto);
  }
}

// With widgets the size is that of the outer widget; without them it is the client size, and the
// position is turned into screen coordinates through the parent.
void Ventana::MoveWindow(int x, int y, int ancho, int alto) {
  if (widget_) {
    widget_->exterior->setGeometry(x, y, ancho, alto);
    return;
  }
  origenPantalla_ = padre_ ? padre_->ClientToScreen(Punto{x, y}) : Punto{x, y};
  ponTamanoCliente(ancho, alto);
}

Punto Ventana::ClientToScreen(Punto cliente) const {
  if (widget_) {
    const QPoint p = widget_->lienzo->mapToGlobal(QPoint(cliente.x, cliente.y));
    return Punto{p.x(), p.y()};
  }
  return Punto{cliente.x + origenPantalla_.x, cliente.y + origenPantalla_.y};
}

Punto Ventana::ScreenToClient(Punto pantalla) const {
  if (widget_) {
    const QPoint p = widget_->lienzo->mapFromGlobal(QPoint(pantalla.x, pantalla.y));
    return Punto{p.x(), p.y()};
  }
  return Punto{pantalla.x - origenPantalla_.x, pantalla.y - origenPantalla_.y};
}

void Ventana::SetUnits(int xUnit, int yUnit) {
  // Units stay at 1 or more because maximoX and maximoY divide by them.
  scroller_.XUnit = std::max(xUnit, 1);
  scroller_.YUnit = std::max(yUnit, 1);
  ScrollTo(scroller_.XPos, scroller_.YPos);
  // An unchanged position still means another pixel offset under new units, which ScrollTo alone
  // would not repaint.
  Invalidate();
}

void Ventana::SetRange(int xRange, int yRange) {
  scroller_.XRange = std::max(xRange, 0);
  scroller_.YRange = std::max(yRange, 0);
  ScrollTo(scroller_.XPos, scroller_.YPos);
}

// The last position that still fills the view: a range of 100 with 200 pixels at 8 per unit gives
// 100 - 25 = 75. A range that fits whole gives 0.
int Ventana::maximoX() const {
  return std::max(0, scroller_.XRange - superficie_->width() / scroller_.XUnit);
}

int Ventana::maximoY() const {
  return std::max(0, scroller_.YRange - superficie_->height() / scroller_.YUnit);
}

void Ventana::ScrollTo(int x, int y) {
  x = std::clamp(x, 0, maximoX());
  y = std::clamp(y, 0, maximoY());
  const bool cambia = x != scroller_.XPos || y != scroller_.YPos;
  scroller_.XPos = x;
  scroller_.YPos = y;
  // Done even when the position stays, since the callers may have changed the range or the units.
  if (widget_) widget_->actualizaBarras();
  if (cambia) Invalidate();
}

}  // namespace plat
