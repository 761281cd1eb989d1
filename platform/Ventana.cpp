#include "Ventana.h"

#include <algorithm>

#include <QApplication>
#include <QCoreApplication>
#include <QImage>
#include <QLayout>
#include <QTimer>

#include "Interaccion.h"
#include "VentanaMarco.h"
#include "VentanaQt.h"
#include "CursorQt.h"

namespace plat {

namespace {

constexpr int kAnchoInicial = 640;
constexpr int kAltoInicial = 480;

// Every living window, oldest first, for WindowFromPoint.
std::vector<Ventana*>& todas() {
  static std::vector<Ventana*> v;
  return v;
}

Rect unionDe(const Rect& a, const Rect& b) {
  return Rect{std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
              std::max(a.bottom, b.bottom)};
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
  auto manejador = it->second;
  manejador();
  return true;
}

void Ventana::enComando(int id, std::function<void()> manejador) {
  comandos_[id] = std::move(manejador);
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

void Ventana::eligeItemResaltado() {
  if (widget_ && widget_->eligeResaltado()) return;
  // No open menu on screen: choose the item a test highlighted, as Enter would.
  if (resaltado_ != 0) WMCommand(resaltado_);
}

void Ventana::Invalidate() { InvalidateRect(GetClientRect()); }

void Ventana::InvalidateRect(const Rect& cliente) {
  const Rect todo = GetClientRect();
  Rect r{std::max(cliente.left, 0), std::max(cliente.top, 0), std::min(cliente.right, todo.right),
         std::min(cliente.bottom, todo.bottom)};
  if (r.vacio()) return;
  pendiente_ = pendiente_ ? unionDe(*pendiente_, r) : r;
  if (widget_) widget_->lienzo->update();
}

void Ventana::UpdateWindow() {
  pintaPendiente();
  if (widget_) widget_->lienzo->update();
}

void Ventana::pintaPendiente() {
  if (!pendiente_) return;
  const Rect r = *pendiente_;
  pendiente_.reset();
  const Punto desplazamiento{scroller_.XPos * scroller_.XUnit, scroller_.YPos * scroller_.YUnit};
  {
    Contexto fondo(*superficie_);
    fondo.FillRect(r, Brocha::Blanca);
  }
  Contexto dc(*superficie_, Punto{-desplazamiento.x, -desplazamiento.y});
  const Rect logico{r.left + desplazamiento.x, r.top + desplazamiento.y,
                    r.right + desplazamiento.x, r.bottom + desplazamiento.y};
  dc.recorta(logico);
  Paint(dc, logico);
}

Contexto Ventana::GetDC() {
  // Direct drawing shows once control returns to the loop; the surface keeps it.
  if (widget_) widget_->lienzo->update();
  return Contexto(*superficie_);
}

QImage& Ventana::superficie() { return *superficie_; }

Rect Ventana::GetClientRect() const {
  return Rect{0, 0, superficie_->width(), superficie_->height()};
}

void Ventana::ajustaSuperficie(int ancho, int alto) {
  ancho = std::max(ancho, 1);
  alto = std::max(alto, 1);
  if (superficie_ && superficie_->width() == ancho && superficie_->height() == alto) return;
  superficie_ = std::make_unique<QImage>(ancho, alto, QImage::Format_RGB32);
  superficie_->fill(Qt::white);
  pendiente_ = GetClientRect();
}

void Ventana::ponTamanoCliente(int ancho, int alto) {
  if (widget_) {
    // The client widget is sized by its layout: grow the outer window by the difference.
    QWidget* exterior = widget_->exterior;
    if (exterior->layout()) exterior->layout()->activate();
    const QSize falta = QSize(ancho, alto) - widget_->lienzo->size();
    exterior->resize(exterior->size() + falta);
    if (exterior->layout()) exterior->layout()->activate();
  } else {
    ajustaSuperficie(ancho, alto);
    WMSize(ancho, alto);
  }
}

void Ventana::MoveWindow(int x, int y, int ancho, int alto) {
  if (widget_ && !widget_->principal && !widget_->documento) {
    widget_->exterior->setGeometry(x, y, ancho, alto);
  } else if (!widget_) {
    origenPantalla_ = padre_ ? padre_->ClientToScreen(Punto{x, y}) : Punto{x, y};
    ponTamanoCliente(ancho, alto);
  } else {
    widget_->exterior->setGeometry(x, y, ancho, alto);
  }
}

Punto Ventana::ClientToScreen(Punto cliente) const {
  if (widget_) {
    const QPoint p = widget_->lienzo->mapToGlobal(QPoint(cliente.x, cliente.y));
    return Punto{p.x(), p.y()};
  }
  return Punto{cliente.x + origenPantalla_.x, cliente.y + origenPantalla_.y};
}

Punto Ventana::ScreenToClient(Punto pantalla) const {
  if (widget_) {
    const QPoint p = widget_->lienzo->mapFromGlobal(QPoint(pantalla.x, pantalla.y));
    return Punto{p.x(), p.y()};
  }
  return Punto{pantalla.x - origenPantalla_.x, pantalla.y - origenPantalla_.y};
}

void Ventana::SetUnits(int xUnit, int yUnit) {
  scroller_.XUnit = std::max(xUnit, 1);
  scroller_.YUnit = std::max(yUnit, 1);
  ScrollTo(scroller_.XPos, scroller_.YPos);
  Invalidate();
}

void Ventana::SetRange(int xRange, int yRange) {
  scroller_.XRange = std::max(xRange, 0);
  scroller_.YRange = std::max(yRange, 0);
  ScrollTo(scroller_.XPos, scroller_.YPos);
}

int Ventana::maximoX() const {
  return std::max(0, scroller_.XRange - superficie_->width() / scroller_.XUnit);
}

int Ventana::maximoY() const {
  return std::max(0, scroller_.YRange - superficie_->height() / scroller_.YUnit);
}

void Ventana::ScrollTo(int x, int y) {
  x = std::clamp(x, 0, maximoX());
  y = std::clamp(y, 0, maximoY());
  const bool cambia = x != scroller_.XPos || y != scroller_.YPos;
  scroller_.XPos = x;
  scroller_.YPos = y;
  if (widget_) widget_->actualizaBarras();
  if (cambia) Invalidate();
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
  if (padre_) {
    if (auto* marco = padre_->comoMarco()) return marco->cierraHija(*this);
  }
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
