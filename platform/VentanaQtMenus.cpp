// The menu bar, popups and system-menu items of a window's widgets, and the F1 route.
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>

#include "InteraccionQt.h"
#include "VentanaQt.h"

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

}  // namespace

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
  QList<QKeySequence> teclas;
  for (const std::string& t : e.atajos) teclas.append(QKeySequence(QString::fromStdString(t)));
  a->setShortcuts(teclas);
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
  // Qt hands the old bar's corner widgets to the new bar; the old help popup must go
  // with its own bar instead.
  if (auto* vieja = qobject_cast<QMenuBar*>(principal->menuWidget()))
    for (Qt::Corner esquina : {Qt::TopLeftCorner, Qt::TopRightCorner})
      if (QWidget* w = vieja->cornerWidget(esquina)) {
        vieja->setCornerWidget(nullptr, esquina);
        w->hide();
      }
  principal->setMenuBar(barra);
}

void VentanaQt::actualizaItem(int id) {
  auto it = acciones.find(id);
  Menu* menu = v.GetMenu();
  if (it == acciones.end() || !menu) return;
  QAction* a = it->second;
  a->setEnabled(menu->habilitado(id));
  const QString texto = QString::fromStdString(menu->texto(id));
  if (a->text() != texto) a->setText(texto);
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

EleccionMenu VentanaQt::eligeResaltado() {
  QAction* elegida = nullptr;
  bool hayMenu = false;
  if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
    hayMenu = true;
    // Grayed items are never active: a popup open on one has no active action.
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
    hayMenu = elegida != nullptr;
  }
  // F1 was consumed by the choice; its release may reach another widget.
  anotaTecla(Tecla::F1, false);
  if (!hayMenu) return EleccionMenu::SinMenu;
  if (!elegida || elegida->menu() || !elegida->isEnabled()) return EleccionMenu::Nada;
  // Posted, like the Enter key: the command runs after the idle notification returns.
  QMetaObject::invokeMethod(elegida, &QAction::trigger, Qt::QueuedConnection);
  return EleccionMenu::Comando;
}

}  // namespace plat
