// The menu bar, popups and system-menu items of a window's widgets, and the F1 route.
#include <QApplication>
#include <QKeyEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>

#include "platform/InteraccionQt.h"
#include "platform/VentanaQt.h"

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

// The application's style, except that the items after a separator in a menu bar go to
// its right end (the help popup), as some platforms' bars do.
class EstiloBarraMenu : public QProxyStyle {
 public:
  int styleHint(StyleHint hint, const QStyleOption* opcion, const QWidget* widget,
                QStyleHintReturn* retorno) const override {
    if (hint == QStyle::SH_DrawMenuBarSeparator) return 1;
    return QProxyStyle::styleHint(hint, opcion, widget, retorno);
  }
};

// The name of the separator that sends the rest of the bar to its right end.
constexpr const char* kSeparadorDerecha = "derecha";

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
  // The right-end popups stay in the bar itself: its corners belong to a maximized
  // document window's buttons, which would hide them and their Alt+letter.
  auto* estilo = new EstiloBarraMenu;
  estilo->setParent(barra);
  barra->setStyle(estilo);
  Menu* menu = v.GetMenu();
  if (menu) {
    bool aLaDerecha = false;
    for (const ElementoMenu& e : menu->tabla()) {
      if (e.aLaDerecha && !aLaDerecha) {
        aLaDerecha = true;
        barra->addSeparator()->setObjectName(QString::fromLatin1(kSeparadorDerecha));
      }
      if (e.tipo == ElementoMenu::Tipo::Popup) {
        QMenu* sub = barra->addMenu(QString::fromStdString(e.texto));
        vigila(sub);
        agregaElementos(sub, e.hijos);
      } else if (e.tipo == ElementoMenu::Tipo::Item) {
        QAction* a = barra->addAction(QString::fromStdString(e.texto));
        a->setObjectName(QString::number(e.id));
        QObject::connect(a, &QAction::triggered, [this, id = e.id] { v.WMCommand(id); });
        acciones[e.id] = a;
        actualizaItem(e.id);
      }
      // A separator between bar items shows nothing in a bar: only the right end counts.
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
