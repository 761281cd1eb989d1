// The interaction with a real user, through Qt's message boxes and file dialogs
// and the template dialog runner. Installed unless a test replaces it.
#pragma once

#include <set>

#include "platform/Interaccion.h"

class QFileDialog;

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

// The width a file dialog opens at, at least: a name, a size, a type and a date side by side.
inline constexpr int kAnchoDialogoArchivos = 820;

// Qt's detail view gives every column a fixed width, so sizes and dates come out cut
// ("422...tes"): the name takes the room left and the other columns fit their contents.
void ajustaColumnasArchivos(QFileDialog& dialogo);

// Key state seen by the layer's event filters (Qt has no global key query).
void anotaTecla(Tecla tecla, bool pulsada);

}  // namespace plat
