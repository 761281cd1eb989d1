// The members of Ventana that create its Qt widgets and mirror its state into them.
// They sit apart from Ventana.cpp so that the window's own logic (commands, help flag,
// timers, surface) builds without the widget classes, while the widgets, which call
// back into the window, include only Ventana.h: the two never include each other.
#include <QApplication>

#include "platform/CursorQt.h"
#include "platform/Ventana.h"
#include "platform/VentanaQt.h"

namespace plat {

void Ventana::SetCaption(const std::string& titulo) {
  titulo_ = titulo;
  if (widget_) {
    const QString t = QString::fromStdString(titulo);
    widget_->exterior->setWindowTitle(t);
  }
}

void Ventana::conectaMenu() {
  if (menu_) menu_->alCambiar([this](int id) {
    if (widget_) widget_->actualizaItem(id);
  });
  if (widget_) widget_->construyeMenuBarra();
}

void Ventana::DrawMenuBar() {
  if (widget_ && menu_)
    for (const auto& [id, accion] : widget_->acciones) widget_->actualizaItem(id);
}

void Ventana::AppendSystemMenu(int id, const std::string& texto) {
  TablaMenu tabla = menuSistema_ ? menuSistema_->tabla() : TablaMenu{};
  std::vector<std::pair<int, bool>> estados;
  for (const ElementoMenu& e : tabla) estados.emplace_back(e.id, menuSistema_->habilitado(e.id));
  tabla.push_back(item(id, texto));
  menuSistema_ = std::make_unique<Menu>(std::move(tabla));
  for (auto [i, habilitado] : estados)
    menuSistema_->EnableMenuItem(i, habilitado ? EstadoItem::Habilitado : EstadoItem::Gris);
  if (widget_) widget_->actualizaSistema(id, texto, true);
}

void Ventana::EnableSystemMenuItem(int id, EstadoItem estado) {
  if (!menuSistema_ || !menuSistema_->EnableMenuItem(id, estado)) return;
  if (widget_) widget_->actualizaSistema(id, menuSistema_->texto(id), estado == EstadoItem::Habilitado);
}

bool Ventana::systemMenuHabilitado(int id) const {
  return menuSistema_ && menuSistema_->habilitado(id);
}

bool Ventana::eligeItemResaltado() {
  if (widget_) {
    const EleccionMenu eleccion = widget_->eligeResaltado();
    if (eleccion != EleccionMenu::SinMenu) return eleccion == EleccionMenu::Comando;
  }
  // No open menu on screen: choose the item a test highlighted, as Enter would; with
  // none, the test runs the next command itself.
  if (resaltado_ != 0) WMCommand(resaltado_);
  return true;
}

void Ventana::SetFocus() {
  foco_ = true;
  if (widget_) widget_->lienzo->setFocus();
}

bool Ventana::tieneFoco() const {
  if (widget_) return widget_->lienzo->hasFocus() || widget_->lienzo->isActiveWindow();
  return foco_;
}

bool Ventana::IsIconic() const {
  if (!widget_) return false;
  return widget_->documento ? widget_->documento->isMinimized() : widget_->exterior->isMinimized();
}

void Ventana::ponCursorVentana(const Cursor& cursor) {
  cursorVentana_ = cursor;
  cursorCliente_ = cursor;
  if (widget_) widget_->lienzo->setCursor(cursorQt(cursor));
}

void Ventana::creaEn(QWidget* padreQt, bool documento) {
  if (widget_) return;
  widget_ = new VentanaQt(*this, padreQt, documento);
  if (menu_) widget_->construyeMenuBarra();
  if (menuSistema_)
    for (const ElementoMenu& e : menuSistema_->tabla())
      widget_->actualizaSistema(e.id, e.texto, menuSistema_->habilitado(e.id));
  widget_->actualizaBarras();
  widget_->colocaPorDefecto();
  alCrearWidgets();
  if (!setupHecho_) {
    setupHecho_ = true;
    SetupWindow();
  }
}

void Ventana::ocultaWidgets() {
  if (widget_) widget_->exterior->hide();
}

bool Ventana::CloseWindow() {
  if (padre_ && padre_->guardaHijas()) return padre_->cierraHija(*this);
  if (widget_ && widget_->principal) {
    // The close event asks CanClose and destroys on agreement.
    widget_->principal->close();
    return destruida_;
  }
  if (!CanClose()) return false;
  destruye();
  return true;
}

void Ventana::crea() { creaEn(nullptr, false); }

QWidget* Ventana::widget() const { return widget_ ? widget_->lienzo : nullptr; }

void Ventana::sueltaWidgets() {
  delete widget_;
  widget_ = nullptr;
}

Ventana* Ventana::bajoPuntero(Punto pantalla) {
  if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return nullptr;
  for (QWidget* w = QApplication::widgetAt(pantalla.x, pantalla.y); w; w = w->parentWidget())
    if (auto* lienzo = dynamic_cast<LienzoQt*>(w)) return &lienzo->ventana();
  return nullptr;
}

}  // namespace plat
