// The Qt objects behind one Ventana: the outer window (main window, document
// sub-window or plain child), the client widget that shows the backing surface and
// forwards mouse events, the scroll bars and the menu actions. Platform code only.
#pragma once

#include <functional>
#include <map>

#include <QMainWindow>
#include <QMdiSubWindow>
#include <QScrollBar>
#include <QWidget>

#include "platform/Ventana.h"

class QMenu;
class QMenuBar;

namespace plat {

// The client area: shows the surface, forwards mouse and size events.
class LienzoQt : public QWidget {
 public:
  LienzoQt(Ventana& v, QWidget* padre);
  Ventana& ventana() { return v_; }

 protected:
  void paintEvent(QPaintEvent*) override;
  void resizeEvent(QResizeEvent*) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseMoveEvent(QMouseEvent* e) override;
  void keyPressEvent(QKeyEvent* e) override;
  void wheelEvent(QWheelEvent* e) override;

 private:
  Ventana& v_;
  QPoint restoRueda_;  // wheel turns smaller than a notch, kept for the next event
};

// A top-level window that asks CanClose before it closes.
class PrincipalQt : public QMainWindow {
 public:
  PrincipalQt(Ventana& v) : v_(v) {}
  std::function<void()> alCerrarse;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Ventana& v_;
};

// A document window that asks CanClose before it closes.
class SubVentanaQt : public QMdiSubWindow {
 public:
  SubVentanaQt(Ventana& v) : v_(v) {}
  std::function<void()> alCerrarse;

 protected:
  void closeEvent(QCloseEvent* e) override;

 private:
  Ventana& v_;
};

// What Enter does in the window's menus.
enum class EleccionMenu {
  SinMenu,  // no menu open or highlighted on screen
  Nada,     // something highlighted that is no command (grayed, a popup title)
  Comando,  // the highlighted item's command is posted
};

// The Qt objects of one window.
class VentanaQt {
 public:
  // Builds the widgets of 'v': inside 'padreQt' (a document area or a parent's client
  // widget) when given, else as a top-level window.
  VentanaQt(Ventana& v, QWidget* padreQt, bool documento);
  ~VentanaQt();

  // Rebuilds the menu bar from the window's menu.
  void construyeMenuBarra();
  // Mirrors the state of item 'id'.
  void actualizaItem(int id);
  // Adds or mirrors a system-menu item.
  void actualizaSistema(int id, const std::string& texto, bool habilitado);
  // Puts the scroller's range and position into the scroll bars.
  void actualizaBarras();
  // Gives a top-level window the platform's default size (when the program left it
  // open) and position, before its set-up runs.
  void colocaPorDefecto();
  // Posts the Enter key to the open menu (the F1 route).
  EleccionMenu eligeResaltado();

  Ventana& v;
  QWidget* exterior = nullptr;  // what is shown: main window, sub-window or container
  QWidget* contenedor = nullptr;
  LienzoQt* lienzo = nullptr;
  QScrollBar* barraH = nullptr;
  QScrollBar* barraV = nullptr;
  PrincipalQt* principal = nullptr;
  SubVentanaQt* documento = nullptr;
  std::map<int, QAction*> acciones;
  std::map<int, QAction*> accionesSistema;
  bool moviendoBarras = false;

 private:
  void agregaElementos(QMenu* menu, const std::vector<ElementoMenu>& elementos);
  QAction* accionDe(QMenu* menu, const ElementoMenu& e);
  void vigila(QMenu* menu);
};

}  // namespace plat
