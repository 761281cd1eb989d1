#include "VentanaQt.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGridLayout>
#include <QKeyEvent>
#include <QMdiArea>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QTimer>

#include "CursorQt.h"
#include "InteraccionQt.h"
#include "Recursos.h"
#include "VentanaMarco.h"

namespace plat {

namespace {

// Turns F1 in an open menu (or on a highlighted bar item) into the window's idle
// notification from a menu, with the key seen as held down.
class FiltroF1 : public QObject {
 public:
  FiltroF1(Ventana& v, QObject* padre) : QObject(padre), v_(v) {}

 protected:
  bool eventFilter(QObject* objeto, QEvent* e) override {
    if (e->type() == QEvent::KeyPress || e->type() == QEvent::KeyRelease) {
      auto* k = static_cast<QKeyEvent*>(e);
      if (k->key() == Qt::Key_F1) {
        const bool pulsada = e->type() == QEvent::KeyPress;
        anotaTecla(Tecla::F1, pulsada);
        if (pulsada) v_.WMEnterIdle(true);
        return true;
      }
    }
    return QObject::eventFilter(objeto, e);
  }

 private:
  Ventana& v_;
};

QIcon iconoDe(const std::string& nombre) {
  const QImage imagen = recursos::imagenIcono(nombre);
  return imagen.isNull() ? QIcon() : QIcon(QPixmap::fromImage(imagen));
}

}  // namespace

LienzoQt::LienzoQt(Ventana& v, QWidget* padre) : QWidget(padre), v_(v) {
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void LienzoQt::paintEvent(QPaintEvent*) {
  v_.pintaPendiente();
  QPainter p(this);
  p.drawImage(0, 0, v_.superficie());
}

void LienzoQt::resizeEvent(QResizeEvent*) {
  v_.ajustaSuperficie(width(), height());
  if (v_.widget_) v_.widget_->actualizaBarras();
  if (VentanaMarco* marco = v_.comoMarco()) marco->ajustaAreaPorDefecto(width(), height());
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
  const QPoint local = mapFromGlobal(global);
  v_.WMMouseMove(Punto{local.x(), local.y()}, Punto{global.x(), global.y()},
                 e->buttons() & Qt::LeftButton);
}

void PrincipalQt::closeEvent(QCloseEvent* e) {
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
  VentanaMarco* marco = v_.padre() ? v_.padre()->comoMarco() : nullptr;
  if (!marco) return;
  Ventana* v = &v_;
  QTimer::singleShot(0, marco->widget(), [marco, v] { marco->cierraHija(*v); });
}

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
    rejilla->addWidget(barraV, 0, 1);
    rejilla->addWidget(barraH, 1, 0);
    QObject::connect(barraH, &QScrollBar::valueChanged, [this](int x) {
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
    if (e.maximizar) flags |= Qt::WindowMaximizeButtonHint;
    principal->setWindowFlags(flags);
    if (e.ancho > 0 && e.alto > 0) {
      if (e.redimensionable) principal->resize(e.ancho, e.alto);
      else principal->setFixedSize(e.ancho, e.alto);
    }
    exterior = principal;
  }
}

VentanaQt::~VentanaQt() {
  // A document window belongs to its area until removed; the others are ours alone.
  if (documento) {
    if (auto* area = documento->mdiArea()) area->removeSubWindow(documento);
    delete documento;
  } else {
    delete exterior;
  }
}

void VentanaQt::vigila(QMenu* menu) {
  menu->installEventFilter(new FiltroF1(v, menu));
  QObject::connect(menu, &QMenu::aboutToShow, [this] { v.WMEnterIdle(true); });
  QObject::connect(menu, &QMenu::hovered, [this](QAction* a) {
    bool ok = false;
    const int id = a->objectName().toInt(&ok);
    if (ok) v.resaltaItem(id);
  });
}

QAction* VentanaQt::accionDe(QMenu* menu, const ElementoMenu& e) {
  QAction* a = menu->addAction(QString::fromStdString(e.texto));
  a->setObjectName(QString::number(e.id));
  QObject::connect(a, &QAction::triggered, [this, id = e.id] { v.WMCommand(id); });
  acciones[e.id] = a;
  actualizaItem(e.id);
  return a;
}

void VentanaQt::agregaElementos(QMenu* menu, const std::vector<ElementoMenu>& elementos) {
  for (const ElementoMenu& e : elementos) {
    switch (e.tipo) {
      case ElementoMenu::Tipo::Item: accionDe(menu, e); break;
      case ElementoMenu::Tipo::Separador: menu->addSeparator(); break;
      case ElementoMenu::Tipo::Popup: {
        QMenu* sub = menu->addMenu(QString::fromStdString(e.texto));
        vigila(sub);
        agregaElementos(sub, e.hijos);
        break;
      }
    }
  }
}

void VentanaQt::construyeMenuBarra() {
  if (!principal) return;
  acciones.clear();
  // A fresh bar: the old one may be running the very command that swaps it, so it is
  // left to the main window to delete later.
  auto* barra = new QMenuBar;
  barra->installEventFilter(new FiltroF1(v, barra));
  Menu* menu = v.GetMenu();
  if (menu) {
    QMenuBar* derecha = nullptr;
    for (const ElementoMenu& e : menu->tabla()) {
      QMenuBar* destino = barra;
      if (e.aLaDerecha) {
        if (!derecha) {
          derecha = new QMenuBar(barra);
          derecha->installEventFilter(new FiltroF1(v, derecha));
          barra->setCornerWidget(derecha, Qt::TopRightCorner);
        }
        destino = derecha;
      }
      if (e.tipo == ElementoMenu::Tipo::Popup) {
        QMenu* sub = destino->addMenu(QString::fromStdString(e.texto));
        vigila(sub);
        agregaElementos(sub, e.hijos);
      } else if (e.tipo == ElementoMenu::Tipo::Item) {
        QAction* a = destino->addAction(QString::fromStdString(e.texto));
        a->setObjectName(QString::number(e.id));
        QObject::connect(a, &QAction::triggered, [this, id = e.id] { v.WMCommand(id); });
        acciones[e.id] = a;
        actualizaItem(e.id);
      } else {
        destino->addSeparator();
      }
    }
  }
  principal->setMenuBar(barra);
}

void VentanaQt::actualizaItem(int id) {
  auto it = acciones.find(id);
  Menu* menu = v.GetMenu();
  if (it == acciones.end() || !menu) return;
  QAction* a = it->second;
  a->setEnabled(menu->habilitado(id));
  if (menu->marcado(id)) {
    a->setCheckable(true);
    a->setChecked(true);
  } else if (a->isCheckable()) {
    a->setChecked(false);
  }
}

void VentanaQt::actualizaSistema(int id, const std::string& texto, bool habilitado) {
  if (!documento) return;
  QAction*& a = accionesSistema[id];
  if (!a) {
    a = documento->systemMenu()->addAction(QString::fromStdString(texto));
    a->setObjectName(QString::number(id));
    QObject::connect(a, &QAction::triggered, [this, id] { v.WMSysCommand(id); });
  }
  a->setEnabled(habilitado);
}

void VentanaQt::actualizaBarras() {
  if (!barraH || !barraV) return;
  moviendoBarras = true;
  const Scroller& s = v.scroller();
  barraH->setRange(0, v.maximoX());
  barraV->setRange(0, v.maximoY());
  barraH->setPageStep(std::max(1, lienzo->width() / s.XUnit));
  barraV->setPageStep(std::max(1, lienzo->height() / s.YUnit));
  barraH->setValue(s.XPos);
  barraV->setValue(s.YPos);
  moviendoBarras = false;
}

bool VentanaQt::eligeResaltado() {
  QAction* elegida = nullptr;
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    elegida = menu->activeAction();
    // Choosing an item closes every open menu, as Enter does.
    while (auto* abierto = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
      abierto->hide();
      if (abierto == QApplication::activePopupWidget()) break;
    }
  } else if (principal && principal->menuBar()) {
    elegida = principal->menuBar()->activeAction();
    if (!elegida)
      if (auto* derecha = qobject_cast<QMenuBar*>(principal->menuBar()->cornerWidget()))
        elegida = derecha->activeAction();
  }
  // F1 was consumed by the choice; its release may reach another widget.
  anotaTecla(Tecla::F1, false);
  if (!elegida || elegida->menu() || !elegida->isEnabled()) return elegida != nullptr;
  // Posted, like the Enter key: the command runs after the idle notification returns.
  QMetaObject::invokeMethod(elegida, &QAction::trigger, Qt::QueuedConnection);
  return true;
}

}  // namespace plat
