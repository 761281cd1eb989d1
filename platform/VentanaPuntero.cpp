// The route of one pointer movement: the hit-test query, then the cursor request,
// whose answer the client area shows until the next movement.
#include "platform/CursorQt.h"
#include "platform/Ventana.h"
#include "platform/VentanaQt.h"

namespace plat {

void Ventana::rutaPuntero(Punto pantalla, ZonaPuntero zona) {
  WMNCHitTest(pantalla, zona);
  const std::optional<Cursor> pedido = WMSetCursor(zona);
  if (zona != ZonaPuntero::Cliente) return;
  const Cursor nuevo = pedido ? *pedido : cursorVentana_;
  if (nuevo == cursorCliente_) return;
  cursorCliente_ = nuevo;
  if (widget_) widget_->lienzo->setCursor(cursorQt(nuevo));
}

}  // namespace plat
