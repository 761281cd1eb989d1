/*
 * Shows one network as a weight diagram or a response map, and lets the user copy, save or
 * reconfigure the picture. Whatever changes the network, the view, the patterns or the map's
 * choice stores its new state and then goes through rehace, which rebuilds the drawing, the cached
 * image or the notice, and the scroll range. Painting copies that cached image, while the
 * pointer's text is looked up in the diagram or map kept from the last rebuild. Both must
 * therefore come from the same rebuild.
 */
#include "simulator/vistas/ui/VentanaVista.h"

#include <QCursor>
#include <QScreen>
#include <QToolTip>
#include <QWidget>

#include <algorithm>
#include <fstream>

#include "platform/Contexto.h"
#include "simulator/vistas/ui/DialogoMapa.h"
#include "simulator/vistas/model/GeometriaMapa.h"
#include "simulator/vistas/model/GeometriaPesos.h"
#include "platform/Interaccion.h"
#include "platform/Menu.h"
#include "core/PATRONES.h"
#include "platform/Portapapeles.h"
#include "simulator/vistas/model/RedParaVistas.h"
#include "core/TextoNumeros.h"

namespace vistas {

namespace {

constexpr int kUnidad = 10;  // pixels per scroll unit
constexpr int kMaximoAncho = 1100, kMaximoAlto = 820;

plat::TablaMenu menuVista(bool eligeVista, bool eligePatrones, TipoVista tipo) {
  using plat::item;
  using plat::separador;
  plat::TablaMenu tabla = {plat::popup(
      "&Imagen", {item(CM_VISTA_COPIAR, "&Copiar al Porta Papeles"),
                  item(CM_VISTA_GUARDAR, "&Guardar como..."), separador(),
                  item(CM_VISTA_CERRAR, "C&errar")})};
  std::vector<plat::ElementoMenu> mapa;
  if (eligeVista) {
    mapa.push_back(item(CM_VISTA_PESOS, "Diagrama de &Pesos", tipo == TipoVista::Pesos));
    mapa.push_back(item(CM_VISTA_RESPUESTA, "Mapa de &Respuesta", tipo == TipoVista::Respuesta));
    mapa.push_back(separador());
  }
  // The live view offers the map's inputs even while it shows weights, since accepting that dialog
  // switches to the map. A window fixed on weights gets no second menu.
  if (eligeVista || tipo == TipoVista::Respuesta) {
    mapa.push_back(item(CM_VISTA_MAPA, "&Entradas del Mapa..."));
    if (eligePatrones) mapa.push_back(item(CM_VISTA_PATRONES, "&Patrones del Mapa..."));
    tabla.push_back(plat::popup("&Ver", mapa));
  }
  return tabla;
}

// Beside the owner's window when the screen has room there, else over its corner.
void colocaJuntoA(QWidget& ventana, const QWidget& duenio) {
  const QRect marco = duenio.frameGeometry();
  const QScreen* pantalla = duenio.screen();
  // Without a known screen a very large area is assumed, so the limits below hardly ever act.
  const QRect zona = pantalla ? pantalla->availableGeometry() : QRect(0, 0, 1 << 15, 1 << 15);
  QPoint lugar(marco.right() + 1, marco.top());
  // With the owner's right edge at 1500, a window 600 wide would end at 2101; on an area ending at
  // 1919 it goes over the owner's corner instead, 40 pixels in.
  if (lugar.x() + ventana.width() > zona.right()) lugar = marco.topLeft() + QPoint(40, 40);
  // A window larger than the area would put the upper limit below the lower one, which std::clamp
  // does not allow; the max makes both equal, so the window starts at the area's edge.
  lugar.setX(std::clamp(lugar.x(), zona.left(), std::max(zona.left(), zona.right() - ventana.width())));
  lugar.setY(std::clamp(lugar.y(), zona.top(), std::max(zona.top(), zona.bottom() - ventana.height())));
  ventana.move(lugar);
}

// The window size that shows a whole picture, within reason.
QSize tamanoPara(const Lamina& l) {
  // A picture 300 wide asks for 340 and gets the minimum of 420; one 2000 wide stops at 1100 and
  // is scrolled.
  return {std::clamp(l.ancho + 40, 420, kMaximoAncho), std::clamp(l.alto + 70, 320, kMaximoAlto)};
}

// Only the corner carries meaning: it is the scroll offset in pixels, so position 3 with units of
// 10 gives 30. The width and height are left at 0.
plat::Rect rectDe(const plat::Ventana& v) {
  const plat::Scroller& s = v.scroller();
  return {s.XPos * s.XUnit, s.YPos * s.YUnit, 0, 0};
}

}  // namespace

VentanaVista::VentanaVista(plat::Ventana* duenio, std::string titulo, TipoVista tipo,
                           bool eligeVista, bool eligePatrones)
    : Ventana(duenio, std::move(titulo), plat::EstiloVentana().conBarras().conIcono("ICON")),
      Tipo(tipo),
      ConPatronesDeArchivo(eligePatrones) {
  SetMenu(std::make_unique<plat::Menu>(menuVista(eligeVista, eligePatrones, tipo)));
  // Commands are bound whether or not the menu lists them, so CMPatrones checks its own
  // permission.
  enComando(CM_VISTA_COPIAR, [this] { CMCopiar(); });
  enComando(CM_VISTA_GUARDAR, [this] { CMGuardar(); });
  enComando(CM_VISTA_CERRAR, [this] { CloseWindow(); });
  enComando(CM_VISTA_PESOS, [this] { cambiaTipo(TipoVista::Pesos); });
  enComando(CM_VISTA_RESPUESTA, [this] { cambiaTipo(TipoVista::Respuesta); });
  enComando(CM_VISTA_MAPA, [this] { CMMapa(); });
  enComando(CM_VISTA_PATRONES, [this] { CMPatrones(); });
  SetUnits(kUnidad, kUnidad);
}

void VentanaVista::muestra(RedEnMemoria red) {
  Red = std::move(red);
  HayRed = true;
  // Another network may have other inputs: a choice that no longer fits is dropped.
  const auto cuenta = [this](std::uint16_t tipo) {
    return static_cast<std::size_t>(std::count_if(Red.Neuronas.begin(), Red.Neuronas.end(),
                                                  [tipo](const Neurona& n) { return n.getTipo() == tipo; }));
  };
  // Choices are indexes from 0, so each must be below the count of its kind of neuron, and held
  // values need one entry per input. Three held values with a network of four inputs bring back
  // the defaults, inputs 0 and 1. No chosen output counts as output 0, which fits unless the
  // network has no outputs.
  const std::size_t entradas = cuenta(NeuEntrada);
  if (Eleccion.x >= entradas || Eleccion.y >= entradas ||
      (Eleccion.fijas && Eleccion.fijas->size() != entradas) ||
      Eleccion.salida.value_or(0) >= cuenta(NeuSalida))
    Eleccion = {};
  rehace();
}

// The patterns and the map's choice are kept, so they are there again when the next network
// arrives.
void VentanaVista::sinRed(std::string aviso) {
  AvisoSinRed = std::move(aviso);
  HayRed = false;
  Red = {};
  rehace();
}

void VentanaVista::ponPatrones(std::vector<std::vector<float>> filas) {
  Filas = std::move(filas);
  // In the other view the rows just wait in Filas until a map is built.
  if (HayRed && Tipo == TipoVista::Respuesta) rehace();
}

void VentanaVista::cambiaTipo(TipoVista tipo) {
  Tipo = tipo;
  marcaTipo();
  rehace();
}

// The choice is stored as given, so the caller must pass one that fits the current network;
// muestra checks it again when a network arrives.
void VentanaVista::ponEleccion(const EleccionMapa& e) {
  Eleccion = e;
  if (Tipo == TipoVista::Respuesta) rehace();
}

void VentanaVista::marcaTipo() {
  if (!GetMenu()) return;
  // A menu built without the choice of view lacks these two items, so each is looked up before it
  // is ticked.
  if (GetMenu()->existe(CM_VISTA_PESOS)) GetMenu()->CheckMenuItem(CM_VISTA_PESOS, Tipo == TipoVista::Pesos);
  if (GetMenu()->existe(CM_VISTA_RESPUESTA))
    GetMenu()->CheckMenuItem(CM_VISTA_RESPUESTA, Tipo == TipoVista::Respuesta);
}

void VentanaVista::rehace() {
  // Everything from the last picture is cleared first, so a builder that stops early leaves an
  // empty drawing beside its notice, and Paint shows the notice.
  Dibujo = {};
  Aviso.clear();
  TextoPuntero.clear();
  if (!HayRed) Aviso = AvisoSinRed;
  else if (Tipo == TipoVista::Pesos) dibujaPesos();
  else dibujaMapa();
  ++Dibujos;
  // Rendering once here spares a full redraw on each repaint or scroll.
  Imagen = Dibujo.dibuja ? imagenDe(Dibujo) : QImage();
  // The extra unit covers the remainder of the division: a picture 605 wide gets 61 units, or 610
  // pixels.
  SetRange(Dibujo.ancho / kUnidad + 1, Dibujo.alto / kUnidad + 1);
  // A picture larger than the window grows it; the window never shrinks by itself.
  if (creada() && Dibujo.dibuja) {
    QWidget* ventana = widget()->window();
    ventana->resize(ventana->size().expandedTo(tamanoPara(Dibujo)));
  }
  Invalidate();
}

void VentanaVista::dibujaPesos() {
  // Kept in a member because WMMouseMove looks up weights in it later.
  Diagrama = diagramaDe(Red);
  if (Diagrama.matrices.empty()) {
    Aviso = "La red no tiene pesos que dibujar.";
    return;
  }
  Dibujo = laminaDe(Diagrama);
}

void VentanaVista::dibujaMapa() {
  RedEvaluada red(Red);
  if (!red.valida()) {
    Aviso = "El mapa de respuesta necesita una red FeedForward.";
    return;
  }
  const RedEvaluable evaluable = red.evaluable();
  if (evaluable.numEntradas < 2) {
    Aviso = "El mapa de respuesta necesita una red con dos entradas o más.";
    return;
  }
  std::vector<std::vector<float>> filas;
  // Rows may hold the inputs alone or the inputs followed by the targets: with two inputs and one
  // output, rows of 2 or 3 values stay and one of 5 is passed over. Filas itself is untouched, so
  // a later network may accept other rows.
  for (const auto& f : Filas)
    if (f.size() == evaluable.numEntradas || f.size() == evaluable.numEntradas + evaluable.numSalidas)
      filas.push_back(f);
  PedidoRespuesta pedido = pedidoPorDefecto(evaluable.numEntradas, Eleccion.x, Eleccion.y, filas);
  pedido.salida = Eleccion.salida;
  pedido.puntos = PuntosMapa;
  // Held values chosen by the user replace the defaults, so this has to come after
  // pedidoPorDefecto.
  if (Eleccion.fijas) pedido.fijas = *Eleccion.fijas;
  Mapa = calculaMapa(evaluable, pedido, filas);
  Dibujo = laminaDe(Mapa);
}

void VentanaVista::Paint(plat::Contexto& dc, const plat::Rect&) {
  if (Imagen.isNull()) {
    dc.TextOut(10, 10, Aviso);
    return;
  }
  dc.StretchBlt({0, 0, Imagen.width(), Imagen.height()}, Imagen);
}

void VentanaVista::WMMouseMove(plat::Punto cliente, plat::Punto pantalla, bool) {
  // Adding the scroll offset turns a window position into a picture position: x = 15 with the
  // picture scrolled by 30 is 45.
  const plat::Rect o = rectDe(*this);
  const plat::Punto p{cliente.x + o.left, cliente.y + o.top};
  std::string texto;
  if (Dibujo.dibuja && Tipo == TipoVista::Pesos) {
    if (auto en = pesoEn(geometriaDe(Diagrama), Diagrama, p)) texto = textoDePeso(Diagrama, en->first, en->second);
  } else if (Dibujo.dibuja) {
    texto = textoMapaEn(p);
  }
  // The pointer often moves within one cell or weight; leaving here avoids setting the same
  // tooltip again.
  if (texto == TextoPuntero) return;
  TextoPuntero = texto;
  muestraPuntero(pantalla);
}

std::string VentanaVista::textoMapaEn(plat::Punto p) const {
  const GeometriaMapa g = geometriaMapaDe(Mapa);
  // Points off the surface must leave here, because the indexes below are used without further
  // checks.
  if (!g.superficie.contiene(p)) return "";
  const int n = Mapa.pedido.puntos;
  // Integer division picks the column: on a surface 510 wide with 51 points, an offset of 15 gives
  // 15 * 51 / 510 = 1. Rows count from the bottom, since y grows upwards on the map but downwards
  // on the screen.
  const int i = (p.x - g.superficie.left) * n / g.superficie.ancho();
  const int j = (g.superficie.bottom - 1 - p.y) * n / g.superficie.alto();
  const std::size_t k = static_cast<std::size_t>(j) * n + i;
  const PedidoRespuesta& q = Mapa.pedido;
  std::string t = nombreEntrada(q.entradaX) + " = " + formatoGeneral(xDeColumna(q, i)) + ", " +
                  nombreEntrada(q.entradaY) + " = " + formatoGeneral(yDeFila(q, j)) + ": ";
  if (Mapa.porClase) return t + "clase " + std::to_string(Mapa.clases[k] + 1);
  return t + nombreMapa(Mapa) + " = " + formatoGeneral(Mapa.valores[k]);
}

void VentanaVista::muestraPuntero(plat::Punto pantalla) {
  // The text is already stored by now, so textoPuntero answers even when the window has no widget.
  if (!widget()) return;
  if (TextoPuntero.empty()) QToolTip::hideText();
  else QToolTip::showText(QPoint(pantalla.x, pantalla.y), QString::fromStdString(TextoPuntero), widget());
}

void VentanaVista::CMCopiar() {
  if (Imagen.isNull()) return;
  plat::ponImagenPortapapeles(Imagen);
}

void VentanaVista::CMGuardar() {
  if (!Dibujo.dibuja) return;
  // The same string carries the suggested name into the dialog and the chosen path back.
  std::string ruta = Tipo == TipoVista::Pesos ? "pesos.png" : "respuesta.png";
  if (!Carpetas.pide({this, plat::TipoArchivo::Guardar, "Guardar Imagen"}, ruta, 0)) return;
  Formato formato{};
  // The extension is settled before the file is opened, so an unsupported name neither creates nor
  // truncates anything.
  if (!formatoDeNombre(ruta, formato)) {
    plat::MessageBox(this, "Termine el nombre en .png o en .svg.", "Guardar Imagen",
                     plat::Icono::Exclamacion, plat::Botones::Ok);
    return;
  }
  const std::string bytes = bytesDe(Dibujo, formato);
  std::ofstream archivo(ruta, std::ios::binary);
  archivo.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  archivo.close();
  // Closing flushes the stream, so this one test covers a failed open, a failed write and a failed
  // flush; empty bytes mean that no picture was produced.
  if (bytes.empty() || !archivo)
    plat::MessageBox(this, "No se pudo guardar la imagen.", "Guardar Imagen",
                     plat::Icono::Exclamacion, plat::Botones::Ok);
}

void VentanaVista::CMMapa() {
  if (!HayRed) return;
  RedEvaluada red(Red);
  if (!red.valida()) return;
  const RedEvaluable e = red.evaluable();
  DatosMapa datos;
  datos.numEntradas = e.numEntradas;
  // The outputs are taken to be the last neurons: with 10 neurons and 2 outputs they are numbers 9
  // and 10, so output 1, counted from 0, shows as neuron 10.
  datos.ultimaSalida = Red.Neuronas.size();
  datos.primeraSalida = datos.ultimaSalida - e.numSalidas + 1;
  datos.x = Eleccion.x + 1;
  datos.y = Eleccion.y + 1;
  if (Eleccion.salida) datos.neurona = datos.primeraSalida + *Eleccion.salida;
  datos.fijas = Eleccion.fijas;
  // The dialog edits datos, not Eleccion, so cancelling it changes nothing.
  if (DialogoMapa(this, &datos).Execute() != plat::IdOk) return;
  EleccionMapa nueva;
  nueva.x = datos.x - 1;
  nueva.y = datos.y - 1;
  if (datos.neurona) nueva.salida = *datos.neurona - datos.primeraSalida;
  nueva.fijas = datos.fijas;
  // The type is set directly instead of through cambiaTipo, which would redraw with the old choice
  // before ponEleccion redraws with the new one.
  if (Tipo != TipoVista::Respuesta) Tipo = TipoVista::Respuesta, marcaTipo();
  ponEleccion(nueva);
}

void VentanaVista::CMPatrones() {
  if (!ConPatronesDeArchivo) return;
  std::string ruta = "*.PAT";
  if (!Carpetas.pide({this, plat::TipoArchivo::Abrir, "Patrones del Mapa"}, ruta, 0)) return;
  Patrones patrones;
  // On a read error the method leaves before ponPatrones, so the map keeps its earlier patterns.
  if (patrones.readFrom(ruta.c_str()) != PatOk) {
    plat::MessageBox(this, "Archivo de Patrones erroneo...!!!", "Patrones del Mapa",
                     plat::Icono::Exclamacion, plat::Botones::Ok);
    return;
  }
  ponPatrones(filasDe(patrones));
}

void muestraEnPantalla(VentanaVista& v) {
  const plat::Ventana* duenio = v.padre();
  if (!duenio || !duenio->creada()) return;
  // Size and place are set just once, at creation, so a window the user has moved stays where it
  // is when shown again. rehace does not resize a window before it is created, so the first fit to
  // the picture happens here.
  if (!v.creada()) {
    v.crea();
    QWidget* ventana = v.widget()->window();
    ventana->resize(tamanoPara(v.lamina()));
    colocaJuntoA(*ventana, *duenio->widget()->window());
  }
  QWidget* ventana = v.widget()->window();
  ventana->show();
  ventana->raise();
  ventana->activateWindow();
}

}  // namespace vistas
