// The interaction with a real user, through Qt's message boxes and file dialogs
// and the template dialog runner. Installed unless a test replaces it.
#pragma once

#include <set>

#include "platform/Interaccion.h"

namespace plat {

// The Qt implementation of Interaccion.
class InteraccionQt : public Interaccion {
 public:
  int cajaMensaje(const CajaMensaje& caja) override;
  bool dialogoArchivo(const PedidoArchivo& pedido, std::string& ruta) override;
  int ejecutaDialogo(Dialogo& dialogo) override;
  void ayuda(const PedidoAyuda& pedido) override;
  bool teclaPulsada(Tecla tecla) override;
  bool creaTemporizador(const Ventana& ventana, int id, int periodoMs) override;
  Punto posicionCursor() override;
  void muevePosicionCursor(Punto pantalla) override;
  void ponImagenPortapapeles(const QImage& imagen) override;
};

// Key state seen by the layer's event filters (Qt has no global key query).
void anotaTecla(Tecla tecla, bool pulsada);

}  // namespace plat
