/*
 * Stands in for the user: each request takes the front answer of its own queue, or a cautious
 * default when that queue is empty, and leaves a record for the test to inspect. Construction
 * installs the object through ponInteraccion and destruction puts back the one it found, so nested
 * doubles must die in reverse order of creation. Keys and the pointer are not queued; they hold
 * their last value until changed.
 */
#include "tests/apoyo/InteraccionGuionada.h"

#include "platform/Dialogo.h"

namespace plat {

namespace {

// The answer given when the script has none: the most cautious button of the box.
int respuestaPrudente(Botones botones) {
  switch (botones) {
    case Botones::SiNo: return IdNo;
    case Botones::SiNoCancelar:
    case Botones::ReintentarCancelar: return IdCancelar;
    // Leaves the switch for the final return, which also covers a value outside the enumeration.
    case Botones::Ok: break;
  }
  return IdOk;
}

}  // namespace

InteraccionGuionada::InteraccionGuionada() : anterior_(ponInteraccion(this)) {}

InteraccionGuionada::~InteraccionGuionada() { ponInteraccion(anterior_); }

void InteraccionGuionada::respondeCaja(int boton) { cajasGuion_.push_back(boton); }

void InteraccionGuionada::respondeArchivo(std::optional<std::string> ruta) {
  archivosGuion_.push_back(std::move(ruta));
}

void InteraccionGuionada::respondeDialogo(RespuestaDialogo respuesta) {
  dialogosGuion_.push_back(std::move(respuesta));
}

void InteraccionGuionada::respondeTemporizador(bool concede) {
  temporizadoresGuion_.push_back(concede);
}

void InteraccionGuionada::ponTecla(Tecla tecla, bool pulsada) { teclas_[tecla] = pulsada; }

void InteraccionGuionada::ponCursor(Punto pantalla) { cursor_ = pantalla; }

int InteraccionGuionada::cajaMensaje(const CajaMensaje& caja) {
  int respuesta;
  if (cajasGuion_.empty()) {
    // Lets a test notice a box it did not expect, since the default answer alone would hide it.
    ++sinGuion;
    respuesta = respuestaPrudente(caja.botones);
  } else {
    respuesta = cajasGuion_.front();
    cajasGuion_.pop_front();
  }
  // The owner is kept as a bare pointer, so once that window is gone only conDueno still says
  // something about it.
  cajas.push_back(CajaRegistrada{caja.texto, caja.titulo, caja.icono, caja.botones,
                                 caja.dueno != nullptr, respuesta, caja.dueno});
  return respuesta;
}

bool InteraccionGuionada::dialogoArchivo(const PedidoArchivo& pedido, std::string& ruta) {
  // Copies 'ruta' before an accepted answer overwrites it. On a cancel or with no script, the
  // caller's 'ruta' stays as it was.
  ArchivoRegistrado registro{pedido.tipo, pedido.titulo, ruta, false, pedido.dueno,
                             pedido.carpeta};
  if (archivosGuion_.empty()) {
    ++sinGuion;
  } else {
    std::optional<std::string> respuesta = std::move(archivosGuion_.front());
    archivosGuion_.pop_front();
    if (respuesta) {
      ruta = *respuesta;
      registro.aceptado = true;
    }
  }
  archivos.push_back(std::move(registro));
  return archivos.back().aceptado;
}

int InteraccionGuionada::ejecutaDialogo(Dialogo& dialogo) {
  dialogo.abre();
  // Taken after abre() and before any scripted input, so the record holds the dialog's initial
  // values; the 0 is a placeholder for the code, filled in once the dialog has closed.
  DialogoRegistrado registro{dialogo.plantilla().nombre, dialogo.plantilla().numero,
                             dialogo.plantilla().titulo, dialogo.textos(), dialogo.marcas(),
                             dialogo.selecciones(), 0, dialogo.padre()};
  if (dialogosGuion_.empty()) {
    ++sinGuion;
    dialogo.pulsa(IdCancelar);
  } else {
    RespuestaDialogo r = std::move(dialogosGuion_.front());
    // Removed from the queue before it is played, so a dialog opened from inside this one takes
    // the next answer. That inner dialog is also recorded first.
    dialogosGuion_.pop_front();
    if (r.alAbrir) r.alAbrir(dialogo);
    // Texts go in first, then marks, then selections, each by ascending identifier, whatever the
    // order of the chained setters.
    for (const auto& [id, texto] : r.textos) dialogo.SetDlgItemText(id, texto);
    // A click acts as the user's would, so it is sent only where the mark differs; clicking a box
    // already as wanted could undo it.
    for (const auto& [id, marca] : r.marcas)
      if (dialogo.IsDlgButtonChecked(id) != marca) dialogo.clic(id);
    for (const auto& [id, posicion] : r.selecciones) dialogo.eligeEnLista(id, posicion);
    // alAbrir or one of the inputs may have closed the dialog already, and then the scripted
    // button is not pressed.
    if (!dialogo.cerrado()) dialogo.pulsa(r.boton);
  }
  // A press that left the dialog open (help, a refused OK) ends the scripted run as Cancel.
  if (!dialogo.cerrado()) dialogo.EndDialog(IdCancelar);
  registro.codigo = dialogo.codigo();
  dialogos.push_back(std::move(registro));
  return dialogo.codigo();
}

void InteraccionGuionada::ayuda(const PedidoAyuda& pedido) { ayudas.push_back(pedido); }

// operator[] adds a key never set as false, so it reads as released.
bool InteraccionGuionada::teclaPulsada(Tecla tecla) { return teclas_[tecla]; }

bool InteraccionGuionada::creaTemporizador(const Ventana&, int id, int) {
  temporizadores.push_back(id);
  // Unlike boxes and dialogs, a timer without a script is granted and does not count in sinGuion.
  if (temporizadoresGuion_.empty()) return true;
  const bool concede = temporizadoresGuion_.front();
  temporizadoresGuion_.pop_front();
  return concede;
}

Punto InteraccionGuionada::posicionCursor() { return cursor_; }

void InteraccionGuionada::muevePosicionCursor(Punto pantalla) { cursor_ = pantalla; }

void InteraccionGuionada::ponImagenPortapapeles(const QImage& imagen) {
  portapapeles.push_back(imagen);
}

}  // namespace plat
