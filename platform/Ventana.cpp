#include "platform/Ventana.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QTimer>

#include "platform/Ayuda.h"
#include "platform/Interaccion.h"
#include "platform/Teclado.h"
#include "platform/VentanaQt.h"
#include "platform/CursorQt.h"

namespace plat {

namespace {

constexpr int kAnchoInicial = 640;
constexpr int kAltoInicial = 480;

// Every living window, oldest first, for WindowFromPoint.
std::vector<Ventana*>& todas() {
  static std::vector<Ventana*> v;
  return v;
}

}  // namespace

struct Ventana::Temporizadores {
  std::map<int, std::unique_ptr<QTimer>> activos;
};

Ventana::Ventana(Ventana* padre, std::string titulo, EstiloVentana estilo)
    : padre_(padre),
      titulo_(std::move(titulo)),
      estilo_(std::move(estilo)),
      temporizadores_(std::make_unique<Temporizadores>()) {
  ajustaSuperficie(estilo_.ancho > 0 ? estilo_.ancho : kAnchoInicial,
                   estilo_.alto > 0 ? estilo_.alto : kAltoInicial);
  todas().push_back(this);
}

Ventana::~Ventana() {
  std::erase(todas(), this);
  temporizadores_->activos.clear();
  if (menu_) menu_->alCambiar(nullptr);
  delete widget_;
}

void Ventana::Paint(Contexto&, const Rect&) {}

bool Ventana::WMCommand(int id) {
  auto it = comandos_.find(id);
  if (it == comandos_.end()) return false;
  // A copy: the handler may replace its own registration.
  const RegistroComando comando = it->second;
  bool pideAyuda = false;
  if (ayuda_) {
    // The request is for this one command, whether or not it has a help topic.
    pideAyuda = *ayuda_->bandera != 0;
    *ayuda_->bandera = 0;
  }
  if (pideAyuda && comando.regla == ReglaAyuda::Con) {
    WinHelpContexto(ayuda_->archivo, static_cast<std::uint32_t>(id));
    return true;
  }
  comando.manejador();
  return true;
}

void Ventana::enComando(int id, std::function<void()> manejador, ReglaAyuda regla) {
  comandos_[id] = RegistroComando{std::move(manejador), regla};
}

void Ventana::ponAyudaComandos(std::string archivo, std::int16_t& bandera) {
  ayuda_ = AyudaComandos{std::move(archivo), &bandera};
}

void Ventana::WMEnterIdle(bool desdeMenu) {
  if (!ayuda_) return;
  *ayuda_->bandera = 0;
  if (!desdeMenu || !GetKeyState(Tecla::F1)) return;
  *ayuda_->bandera = 1;
  // Like posting Enter: the highlighted item's command runs next and sees the flag. When
  // the open menu offers nothing to choose, the request would linger until a later
  // command chosen without F1.
  if (!eligeItemResaltado()) *ayuda_->bandera = 0;
}

void Ventana::SetCaption(const std::string& titulo) {
  titulo_ = titulo;
  if (widget_) {
    const QString t = QString::fromStdString(titulo);
    widget_->exterior->setWindowTitle(t);
  }
}

std::unique_ptr<Menu> Ventana::SetMenu(std::unique_ptr<Menu> nuevo) {
  if (menu_) menu_->alCambiar(nullptr);
  std::unique_ptr<Menu> anterior = std::move(menu_);
  menu_ = std::move(nuevo);
  conectaMenu();
  return anterior;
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

void Ventana::resaltaItem(int id) { resaltado_ = id; }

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

bool Ventana::SetTimer(int id, int periodoMs) {
  if (!interaccion().creaTemporizador(*this, id, periodoMs)) return false;
  if (QCoreApplication::instance() && interaccion().temporizadoresReales()) {
    auto t = std::make_unique<QTimer>();
    t->setInterval(periodoMs);
    QObject::connect(t.get(), &QTimer::timeout, [this, id] { WMTimer(id); });
    t->start();
    temporizadores_->activos[id] = std::move(t);
  }
  return true;
}

void Ventana::KillTimer(int id) { temporizadores_->activos.erase(id); }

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

void Ventana::crea() { creaEn(nullptr, false); }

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

void Ventana::destruye() {
  if (destruida_) return;
  destruida_ = true;
  temporizadores_->activos.clear();
  WMDestroy();
  if (widget_) widget_->exterior->hide();
  if (alDestruirse) alDestruirse();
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

Ventana* WindowFromPoint(Punto pantalla) {
  if (qobject_cast<QApplication*>(QCoreApplication::instance())) {
    for (QWidget* w = QApplication::widgetAt(pantalla.x, pantalla.y); w; w = w->parentWidget())
      if (auto* lienzo = dynamic_cast<LienzoQt*>(w)) return &lienzo->ventana();
  }
  const auto& v = todas();
  for (auto it = v.rbegin(); it != v.rend(); ++it) {
    Ventana* candidata = *it;
    if (candidata->creada() || candidata->destruida()) continue;
    const Punto p = candidata->ScreenToClient(pantalla);
    if (candidata->GetClientRect().contiene(p)) return candidata;
  }
  return nullptr;
}

QWidget* Ventana::widget() const { return widget_ ? widget_->lienzo : nullptr; }

}  // namespace plat
