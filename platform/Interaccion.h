// Everything a user answers goes through one replaceable interface: message boxes,
// file dialogs, modal dialogs, help, key state, cursor position, timer creation and
// the clipboard. The Qt implementation is installed by default; tests install the
// scripted double (InteraccionGuionada.h).
#pragma once

#include <cstdint>
#include <string>
#include <utility>

#include "geometria/Geometria.h"

class QImage;

namespace plat {

class Ventana;
class Dialogo;

// The icon of a message box.
enum class Icono { Ninguno, Informacion, Exclamacion, Pregunta };

// The buttons of a message box.
enum class Botones { Ok, SiNo, SiNoCancelar, ReintentarCancelar };

// Button codes returned by message boxes and dialogs (the values the programs compare).
enum Respuesta : int { IdOk = 1, IdCancelar = 2, IdReintentar = 4, IdSi = 6, IdNo = 7 };

// The control number of every dialog's help button.
inline constexpr int IdAyuda = 998;

// Keys whose state the programs ask for.
enum class Tecla { F1 };

// A message box as the program asks for it.
struct CajaMensaje {
  const Ventana* dueno = nullptr;  // null: no owner window
  std::string texto;
  std::string titulo;
  Icono icono = Icono::Ninguno;
  Botones botones = Botones::Ok;
};

// Open or save.
enum class TipoArchivo { Abrir, Guardar };

// A file dialog as the program asks for it; the path is passed separately and edited in place.
struct PedidoArchivo {
  // Built as {dueno, tipo, titulo} or with the folder as well.
  PedidoArchivo(const Ventana* d = nullptr, TipoArchivo t = TipoArchivo::Abrir,
                std::string ti = {}, std::string c = {})
      : dueno(d), tipo(t), titulo(std::move(ti)), carpeta(std::move(c)) {}

  const Ventana* dueno;
  TipoArchivo tipo;
  std::string titulo;
  // The folder the dialog opens in when the path names none; empty: the toolkit's choice.
  std::string carpeta;
};

// What a help call asks the viewer for.
enum class TipoAyuda { Contexto, Contenido };

// A help request: the file name (as the program names it) and a context number.
struct PedidoAyuda {
  std::string archivo;
  TipoAyuda tipo = TipoAyuda::Contenido;
  std::uint32_t contexto = 0;
  friend bool operator==(const PedidoAyuda&, const PedidoAyuda&) = default;
};

// The replaceable interface of user-answered interactions.
class Interaccion {
 public:
  virtual ~Interaccion() = default;
  // Shows a modal message box and returns the button pressed (Respuesta).
  virtual int cajaMensaje(const CajaMensaje& caja) = 0;
  // Runs a file dialog on 'ruta' (a wildcard pattern such as "*.RED" on entry, the chosen
  // full path on acceptance, unchanged when cancelled); true when the user accepted.
  virtual bool dialogoArchivo(const PedidoArchivo& pedido, std::string& ruta) = 0;
  // Runs a modal dialog and returns its closing code (1 OK, 2 Cancel, ...).
  virtual int ejecutaDialogo(Dialogo& dialogo) = 0;
  // Opens the help viewer.
  virtual void ayuda(const PedidoAyuda& pedido) = 0;
  // True while 'tecla' is held down.
  virtual bool teclaPulsada(Tecla tecla) = 0;
  // Whether the platform grants a periodic timer for 'ventana' (creation can fail).
  virtual bool creaTemporizador(const Ventana& ventana, int id, int periodoMs) = 0;
  // Whether granted timers really tick; a test drives WMTimer itself instead.
  virtual bool temporizadoresReales() const { return true; }
  // The pointer position in screen coordinates.
  virtual Punto posicionCursor() = 0;
  // Moves the pointer to a screen position.
  virtual void muevePosicionCursor(Punto pantalla) = 0;
  // Puts a picture on the system clipboard.
  virtual void ponImagenPortapapeles(const QImage& imagen) = 0;
};

// The interaction in use (the Qt one unless a test installed another).
Interaccion& interaccion();
// The interaction used while none is installed: the real user's, through Qt (defined
// with the Qt implementation, which this interface does not know).
Interaccion& interaccionPorDefecto();
// Installs 'nueva' (not owned) and returns the previous one; null restores the Qt one.
Interaccion* ponInteraccion(Interaccion* nueva);

// Shorthand for interaccion().cajaMensaje with the fields in the programs' order.
int MessageBox(const Ventana* dueno, const std::string& texto, const std::string& titulo,
               Icono icono, Botones botones);

}  // namespace plat
