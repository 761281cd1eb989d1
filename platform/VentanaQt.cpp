/*
 * Ties a Ventana to its Qt widgets. VentanaQt builds a canvas, with scroll bars if the style asks
 * for them, and puts it in a main window, a document window or a plain child widget. The canvas
 * turns Qt events into calls on the window's handlers and shows the surface the window has
 * painted. Scroll positions live in the window's Scroller: a bar moved by the user goes through
 * ScrollTo, which sets the bars again under a flag that stops the echo. Closing a main window is
 * settled in its event, while a document window leaves it to its frame.
 */
#include "platform/VentanaQt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QWheelEvent>
#include <QGridLayout>
#include <QMdiArea>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include <optional>

#include "platform/CursorQt.h"
#include "platform/EstiloBarras.h"
#include "resources/Recursos.h"

namespace plat {

namespace {

QIcon iconoDe(const std::string& nombre) {
  const QImage imagen = recursos::imagenIcono(nombre);
  return imagen.isNull() ? QIcon() : QIcon(QPixmap::fromImage(imagen));
}

}  // namespace

LienzoQt::LienzoQt(Ventana& v, QWidget* padre) : QWidget(padre), v_(v) {
  // Moves arrive without a button held too, which the cursor route needs.
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  // paintEvent covers the whole widget with the surface, so Qt need not erase it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void LienzoQt::paintEvent(QPaintEvent*) {
  // Pending areas are painted into the surface before it is copied, or the copy would show old
  // content.
  v_.pintaPendiente();
  QPainter p(this);
  p.drawImage(0, 0, v_.superficie());
}

void LienzoQt::resizeEvent(QResizeEvent*) {
  // The surface takes the new size first, because the scroll limits and the client rectangle are
  // computed from it.
  v_.ajustaSuperficie(width(), height());
  if (v_.widget_) v_.widget_->actualizaBarras();
  v_.alRedimensionarCliente(width(), height());
  v_.WMSize(width(), height());
}

void LienzoQt::mousePressEvent(QMouseEvent* e) {
  setFocus();
  const Punto p{e->position().toPoint().x(), e->position().toPoint().y()};
  if (e->button() == Qt::LeftButton) v_.WMLButtonDown(p);
  else if (e->button() == Qt::RightButton) v_.WMRButtonDown(p);
}

void LienzoQt::mouseReleaseEvent(QMouseEvent* e) {
  const Punto p{e->position().toPoint().x(), e->position().toPoint().y()};
  if (e->button() == Qt::LeftButton) v_.WMLButtonUp(p);
}

void LienzoQt::mouseMoveEvent(QMouseEvent* e) {
  QPoint global = e->globalPosition().toPoint();
  const Punto dentro = limitaAlConfinamiento(Punto{global.x(), global.y()});
  if (dentro.x != global.x() || dentro.y != global.y()) {
    // Without a pointer grab the pointer is brought back into its confinement.
    QCursor::setPos(dentro.x, dentro.y);
    global = QPoint(dentro.x, dentro.y);
  }
  // Computed after the confinement, so that the local and global points given to the handlers
  // agree.
  const QPoint local = mapFromGlobal(global);
  // With a button held Qt keeps sending moves from outside the canvas; those count as Fuera, for
  // which rutaPuntero leaves the client cursor alone.
  v_.rutaPuntero(Punto{global.x(), global.y()},
                 rect().contains(local) ? ZonaPuntero::Cliente : ZonaPuntero::Fuera);
  v_.WMMouseMove(Punto{local.x(), local.y()}, Punto{global.x(), global.y()},
                 e->buttons() & Qt::LeftButton);
}

namespace {

std::optional<TeclaCliente> teclaCliente(int tecla) {
  switch (tecla) {
    case Qt::Key_Left: return TeclaCliente::Izquierda;
    case Qt::Key_Right: return TeclaCliente::Derecha;
    case Qt::Key_Up: return TeclaCliente::Arriba;
    case Qt::Key_Down: return TeclaCliente::Abajo;
    case Qt::Key_PageUp: return TeclaCliente::RePag;
    case Qt::Key_PageDown: return TeclaCliente::AvPag;
    case Qt::Key_Home: return TeclaCliente::Inicio;
    case Qt::Key_End: return TeclaCliente::Fin;
    // Ctrl+= is where plus is without Shift on many keyboards.
    case Qt::Key_Plus:
    case Qt::Key_Equal: return TeclaCliente::Mas;
    case Qt::Key_Minus: return TeclaCliente::Menos;
    default: return std::nullopt;
  }
}

}  // namespace

void LienzoQt::keyPressEvent(QKeyEvent* e) {
  const std::optional<TeclaCliente> tecla = teclaCliente(e->key());
  // A key the window does not take goes on to QWidget, which ignores it so that the parent widget
  // can have it.
  if (tecla && v_.WMKeyDown(*tecla, e->modifiers() & Qt::ControlModifier)) return e->accept();
  QWidget::keyPressEvent(e);
}

void LienzoQt::wheelEvent(QWheelEvent* e) {
  constexpr int kMuesca = 120;  // eighths of a degree in one notch
  QPoint giro = e->angleDelta();
  // Shift turns the vertical wheel into a horizontal one.
  if ((e->modifiers() & Qt::ShiftModifier) && giro.x() == 0) giro = QPoint(giro.y(), 0);
  // Fine wheels and touchpads send less than a notch at a time, so the remainder is carried over:
  // three turns of 50 make 150, which gives one notch and leaves 30. Division truncates toward
  // zero, so -150 likewise gives -1 and leaves -30.
  restoRueda_ += giro;
  const int muescasY = restoRueda_.y() / kMuesca;
  const int muescasX = restoRueda_.x() / kMuesca;
  restoRueda_ -= QPoint(muescasX * kMuesca, muescasY * kMuesca);
  const bool control = e->modifiers() & Qt::ControlModifier;
  if (muescasY != 0) v_.WMMouseWheel(muescasY, false, control);
  if (muescasX != 0) v_.WMMouseWheel(muescasX, true, control);
  e->accept();
}

void PrincipalQt::closeEvent(QCloseEvent* e) {
  // A window already destroyed closes without being asked again, and destruye is not run twice.
  if (v_.destruida()) {
    e->accept();
    return;
  }
  if (!v_.CanClose()) {
    e->ignore();
    return;
  }
  e->accept();
  v_.destruye();
}

void SubVentanaQt::closeEvent(QCloseEvent* e) {
  // The frame owns the window: it asks CanClose and removes it outside this event.
  e->ignore();
  Ventana* marco = v_.padre();
  if (!marco || !marco->guardaHijas()) return;
  Ventana* v = &v_;
  // The zero timer runs cierraHija from the event loop, after this handler has returned. With the
  // frame's widget as context, Qt drops the call if that widget is deleted first.
  QTimer::singleShot(0, marco->widget(), [marco, v] { marco->cierraHija(*v); });
}

// Builds one of three shapes around the same container: a document window, a child of padreQt or,
// without a parent, a main window. 'exterior' points to the outermost widget in each case, the one
// to move, show and delete. A style without both a positive width and height sets no size here.
VentanaQt::VentanaQt(Ventana& ventana, QWidget* padreQt, bool esDocumento) : v(ventana) {
  contenedor = new QWidget;
  auto* rejilla = new QGridLayout(contenedor);
  rejilla->setContentsMargins(0, 0, 0, 0);
  rejilla->setSpacing(0);
  lienzo = new LienzoQt(v, contenedor);
  rejilla->addWidget(lienzo, 0, 0);
  if (v.estilo().barrasDesplazamiento) {
    barraV = new QScrollBar(Qt::Vertical, contenedor);
    barraH = new QScrollBar(Qt::Horizontal, contenedor);
    barraV->setStyle(estiloBarras());
    barraH->setStyle(estiloBarras());
    rejilla->addWidget(barraV, 0, 1);
    rejilla->addWidget(barraH, 1, 0);
    QObject::connect(barraH, &QScrollBar::valueChanged, [this](int x) {
      // Only changes that do not come from actualizaBarras are passed on; the other axis keeps its
      // current position.
      if (!moviendoBarras) v.ScrollTo(x, v.scroller().YPos);
    });
    QObject::connect(barraV, &QScrollBar::valueChanged, [this](int y) {
      if (!moviendoBarras) v.ScrollTo(v.scroller().XPos, y);
    });
  }
  const EstiloVentana& e = v.estilo();
  const QString titulo = QString::fromStdString(v.titulo());
  if (esDocumento) {
    documento = new SubVentanaQt(v);
    documento->setWidget(contenedor);
    // Closing must not delete the widget, because the destructor does.
    documento->setAttribute(Qt::WA_DeleteOnClose, false);
    documento->setWindowTitle(titulo);
    documento->setWindowIcon(iconoDe(e.icono));
    if (auto* area = qobject_cast<QMdiArea*>(padreQt)) area->addSubWindow(documento);
    if (e.ancho > 0 && e.alto > 0) documento->resize(e.ancho, e.alto);
    exterior = documento;
  } else if (padreQt) {
    contenedor->setParent(padreQt);
    if (e.ancho > 0 && e.alto > 0) contenedor->resize(e.ancho, e.alto);
    exterior = contenedor;
  } else {
    principal = new PrincipalQt(v);
    principal->setCentralWidget(contenedor);
    principal->setWindowTitle(titulo);
    principal->setWindowIcon(iconoDe(e.icono));
    Qt::WindowFlags flags = Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                            Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    // The flags are given in full, so the maximize button is there only when the style asks for
    // it.
    if (e.maximizar) flags |= Qt::WindowMaximizeButtonHint;
    principal->setWindowFlags(flags);
    if (e.ancho > 0 && e.alto > 0) {
      if (e.redimensionable) principal->resize(e.ancho, e.alto);
      else principal->setFixedSize(e.ancho, e.alto);
    }
    exterior = principal;
  }
}

void VentanaQt::colocaPorDefecto() {
  if (!principal) return;
  // The screen under the pointer is preferred, then the primary one; without a screen the window
  // is left as it is.
  QScreen* pantalla = QGuiApplication::screenAt(QCursor::pos());
  if (!pantalla) pantalla = QGuiApplication::primaryScreen();
  if (!pantalla) return;
  const QRect zona = pantalla->availableGeometry();
  const EstiloVentana& e = v.estilo();
  if (e.ancho <= 0 || e.alto <= 0) {
    // Qt would shrink the window to its empty client area, folding the menus behind an
    // overflow button: three quarters of the screen, and never narrower than the bar.
    int ancho = zona.width() * 3 / 4;
    const int alto = zona.height() * 3 / 4;
    if (QWidget* barra = principal->menuWidget()) ancho = std::max(ancho, barra->sizeHint().width());
    // On a free area of 1920 by 1040 this gives 1440 by 780; a menu bar 1500 wide raises the width
    // to 1500, and one wider than the screen is cut to 1920.
    const QSize tamano(std::min(ancho, zona.width()), std::min(alto, zona.height()));
    // A window the program made fixed keeps the size it is given, this one as well.
    if (e.redimensionable) principal->resize(tamano);
    else principal->setFixedSize(tamano);
  }
  // Placed now, centred on the screen, so that the boxes a window opens while it is
  // being set up (the about box) centre on where it will show, not on the corner.
  QRect marco(QPoint(0, 0), principal->size());
  marco.moveCenter(zona.center());
  principal->move(marco.topLeft());
}

VentanaQt::~VentanaQt() {
  // A document window belongs to its area until removed; the others are ours alone.
  if (documento) {
    // A window closed through its frame has already left the area, so there may be none to remove
    // it from.
    if (auto* area = documento->mdiArea()) area->removeSubWindow(documento);
    delete documento;
  } else {
    // Qt deletes the canvas, the bars and the container along with the outer widget that holds
    // them.
    delete exterior;
  }
}

void VentanaQt::actualizaBarras() {
  if (!barraH || !barraV) return;
  // Setting a range or a value can emit valueChanged; the flag keeps that from calling ScrollTo
  // with a half-updated pair of bars.
  moviendoBarras = true;
  const Scroller& s = v.scroller();
  barraH->setRange(0, v.maximoX());
  barraV->setRange(0, v.maximoY());
  // One page is the number of whole units in view, at least 1: 200 pixels at 8 per unit give 25.
  barraH->setPageStep(std::max(1, lienzo->width() / s.XUnit));
  barraV->setPageStep(std::max(1, lienzo->height() / s.YUnit));
  // Set after the ranges, because a bar clamps its value to the range it has at that moment.
  barraH->setValue(s.XPos);
  barraV->setValue(s.YPos);
  moviendoBarras = false;
}

}  // namespace plat
