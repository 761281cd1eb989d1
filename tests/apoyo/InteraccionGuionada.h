// The scripted test double of Interaccion: answers come from queues filled by the
// test, in order; every box, file dialog, dialog, help call and timer request is
// recorded. While it lives it is the installed interaction.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <QImage>

#include "platform/Interaccion.h"

namespace plat {

// A message box as it was shown, with the answer given.
struct CajaRegistrada {
  std::string texto;
  std::string titulo;
  Icono icono = Icono::Ninguno;
  Botones botones = Botones::Ok;
  bool conDueno = false;
  int respuesta = 0;
  const Ventana* dueno = nullptr;  // the owner window itself (null: none)
};

// A file dialog as it was opened: the path buffer it started with, and the answer.
struct ArchivoRegistrado {
  TipoArchivo tipo = TipoArchivo::Abrir;
  std::string titulo;
  std::string rutaInicial;
  bool aceptado = false;
  const Ventana* dueno = nullptr;
  std::string carpeta;  // the folder it was asked to open in
};

// How the test answers one modal dialog: texts typed, boxes clicked to the given mark,
// list entries chosen, then the button pressed (OK runs CanClose; any other number is
// a press). Built with the chained setters: RespuestaDialogo(IdOk).conTexto(1902, "abc").
struct RespuestaDialogo {
  explicit RespuestaDialogo(int b = IdOk) : boton(b) {}
  // Types 'texto' into control 'id'.
  RespuestaDialogo& conTexto(int id, std::string texto) { textos[id] = std::move(texto); return *this; }
  // Clicks radio button or check box 'id' unless it already shows 'marca'.
  RespuestaDialogo& conMarca(int id, bool marca) { marcas[id] = marca; return *this; }
  // Chooses entry 'posicion' of list 'id'.
  RespuestaDialogo& conSeleccion(int id, int posicion) { selecciones[id] = posicion; return *this; }
  // Runs 'f' after SetupWindow and before the answers above, to inspect or drive the dialog.
  RespuestaDialogo& conAlAbrir(std::function<void(Dialogo&)> f) { alAbrir = std::move(f); return *this; }

  int boton;
  std::map<int, std::string> textos;
  std::map<int, bool> marcas;
  std::map<int, int> selecciones;
  std::function<void(Dialogo&)> alAbrir;
};

// A modal dialog as it was opened: its template and every control text after SetupWindow.
struct DialogoRegistrado {
  std::string plantilla;
  int numero = 0;
  std::string titulo;
  std::map<int, std::string> textosAlAbrir;
  std::map<int, bool> marcasAlAbrir;
  std::map<int, int> seleccionesAlAbrir;
  int codigo = 0;
  const Ventana* padre = nullptr;
};

// The scripted double.
class InteraccionGuionada : public Interaccion {
 public:
  // Installs itself; the destructor puts the previous interaction back.
  InteraccionGuionada();
  ~InteraccionGuionada() override;
  InteraccionGuionada(const InteraccionGuionada&) = delete;
  InteraccionGuionada& operator=(const InteraccionGuionada&) = delete;

  // --- the script ---
  // The next message box is answered with 'boton' (a Respuesta).
  void respondeCaja(int boton);
  // The next file dialog accepts 'ruta'; std::nullopt cancels it.
  void respondeArchivo(std::optional<std::string> ruta);
  // The next modal dialog is answered so.
  void respondeDialogo(RespuestaDialogo respuesta);
  // The next timer creation succeeds or fails (with no script it succeeds).
  void respondeTemporizador(bool concede);
  // Holds 'tecla' down (or releases it) until changed.
  void ponTecla(Tecla tecla, bool pulsada);
  // Places the pointer (screen coordinates).
  void ponCursor(Punto pantalla);

  // --- the record ---
  std::vector<CajaRegistrada> cajas;
  std::vector<ArchivoRegistrado> archivos;
  std::vector<DialogoRegistrado> dialogos;
  std::vector<PedidoAyuda> ayudas;
  std::vector<int> temporizadores;  // identifiers asked for, granted or not
  std::vector<QImage> portapapeles;
  // Interactions that found no scripted answer (answered with Cancel, No or OK).
  int sinGuion = 0;

  // Interaccion
  int cajaMensaje(const CajaMensaje& caja) override;
  bool dialogoArchivo(const PedidoArchivo& pedido, std::string& ruta) override;
  int ejecutaDialogo(Dialogo& dialogo) override;
  void ayuda(const PedidoAyuda& pedido) override;
  bool teclaPulsada(Tecla tecla) override;
  bool creaTemporizador(const Ventana& ventana, int id, int periodoMs) override;
  // Never: a test calls WMTimer itself, so no tick arrives while it processes events.
  bool temporizadoresReales() const override { return false; }
  Punto posicionCursor() override;
  void muevePosicionCursor(Punto pantalla) override;
  void ponImagenPortapapeles(const QImage& imagen) override;

 private:
  Interaccion* anterior_;
  std::deque<int> cajasGuion_;
  std::deque<std::optional<std::string>> archivosGuion_;
  std::deque<RespuestaDialogo> dialogosGuion_;
  std::deque<bool> temporizadoresGuion_;
  std::map<Tecla, bool> teclas_;
  Punto cursor_;
};

}  // namespace plat
