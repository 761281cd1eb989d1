#include "platform/VentanaMarco.h"

#include <algorithm>
#include <optional>
#include <utility>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QStyle>

#include "platform/VentanaQt.h"

namespace plat {

namespace {

// The smallest default size of a document window, in pixels.
constexpr int kAnchoMinimoDocumento = 320;
constexpr int kAltoMinimoDocumento = 240;

// The size a new document window gets in an area of this size: two thirds of it, at
// least the minimum, never more than the area.
QSize tamanoDocumento(const QSize& area) {
  return QSize(std::max(kAnchoMinimoDocumento, area.width() * 2 / 3),
               std::max(kAltoMinimoDocumento, area.height() * 2 / 3))
      .boundedTo(area.expandedTo(QSize(1, 1)));
}

// How far each cascaded window sits from the one before: one title bar.
int pasoCascada(const QMdiSubWindow& sub) {
  return std::max(1, sub.style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, &sub));
}

// The next place of a cascade in 'area' for a window of 'tamano' after one at 'anterior':
// one step down and right, back at the top-left corner when it would not fit whole.
QPoint siguienteEnCascada(const QPoint& anterior, int paso, const QSize& tamano, const QSize& area) {
  const QPoint p = anterior + QPoint(paso, paso);
  if (p.x() < 0 || p.y() < 0 || p.x() + tamano.width() > area.width() ||
      p.y() + tamano.height() > area.height())
    return QPoint(0, 0);
  return p;
}

}  // namespace

// Deletes a frame's closed document windows when it is deleted itself, which Qt's
// deferred deletion does once control is back in the event loop that was running when
// the window closed (never inside a dialog opened by the closing handler).
class BarrenderoCerradas : public QObject {
 public:
  explicit BarrenderoCerradas(VentanaMarco& marco) : marco_(marco) {}
  ~BarrenderoCerradas() override;

 private:
  VentanaMarco& marco_;
};

struct VentanaMarco::Qt {
  QMdiArea* area = nullptr;
  BarrenderoCerradas* barrendero = nullptr;  // the pending deletion, if any
};

BarrenderoCerradas::~BarrenderoCerradas() {
  marco_.qt_->barrendero = nullptr;
  marco_.cerradas_.clear();
}

VentanaMarco::VentanaMarco(std::string titulo, EstiloVentana estilo)
    : Ventana(nullptr, std::move(titulo), std::move(estilo)), qt_(std::make_unique<Qt>()) {}

VentanaMarco::~VentanaMarco() {
  // Children's widgets go before the frame's own; closed ones too. A document widget
  // leaving the area makes it activate another one, whose window may be gone already.
  activa_ = nullptr;
  if (qt_->area) qt_->area->blockSignals(true);
  delete qt_->barrendero;
  cerradas_.clear();
  hijasMDI_.clear();
  fijas_.clear();
}

void VentanaMarco::alCrearWidgets() {
  qt_->area = new QMdiArea(widget());
  // A window dragged or left beyond the area's edges stays reachable by scrolling.
  qt_->area->setHorizontalScrollBarPolicy(::Qt::ScrollBarAsNeeded);
  qt_->area->setVerticalScrollBarPolicy(::Qt::ScrollBarAsNeeded);
  qt_->area->setGeometry(0, 0, widget()->width(), widget()->height());
  QObject::connect(qt_->area, &QMdiArea::subWindowActivated, [this](QMdiSubWindow* sub) {
    for (auto& h : hijasMDI_)
      if (h->widget_ && h->widget_->documento == sub) return cambiaActiva(h.get());
  });
  for (auto& h : hijasMDI_) creaWidgetsHija(*h, true);
  for (auto& h : fijas_) creaWidgetsHija(*h, false);
}

void VentanaMarco::creaWidgetsHija(Ventana& hija, bool documento) {
  if (!creada()) return;
  // The window the new one cascades from: the active one, before the new one joins.
  QMdiSubWindow* ultima = documento ? qt_->area->activeSubWindow() : nullptr;
  hija.creaEn(documento ? static_cast<QWidget*>(qt_->area) : widget(), documento);
  if (documento && (hija.estilo().ancho <= 0 || hija.estilo().alto <= 0)) {
    // A document window the program leaves unsized opens at two thirds of the area,
    // not at the few pixels an empty client asks for.
    hija.widget_->exterior->resize(tamanoDocumento(qt_->area->viewport()->size()));
  }
  hija.widget_->exterior->show();
  if (documento) colocaNueva(*hija.widget_->documento, ultima);
  if (!documento) hija.widget_->exterior->raise();
}

void VentanaMarco::colocaNueva(QMdiSubWindow& nueva, QMdiSubWindow* ultima) {
  // Whole inside the area, cascading from the last window as document areas do.
  const QSize area = qt_->area->viewport()->size();
  QPoint lugar(0, 0);
  if (ultima && !ultima->isMaximized() && !ultima->isMinimized())
    lugar = siguienteEnCascada(ultima->pos(), pasoCascada(nueva), nueva.size(), area);
  if (!nueva.isMaximized()) nueva.move(lugar);
}

Ventana& VentanaMarco::creaHijaMDI(std::unique_ptr<Ventana> hija) {
  Ventana& h = *hija;
  hijasMDI_.push_back(std::move(hija));
  if (creada()) {
    creaWidgetsHija(h, true);
    qt_->area->setActiveSubWindow(h.widget_->documento);
  } else {
    // Without widgets the window is set up at once, as the platform would on creation.
    if (!h.setupHecho_) {
      h.setupHecho_ = true;
      h.SetupWindow();
    }
  }
  cambiaActiva(&h);
  return h;
}

Ventana& VentanaMarco::agregaHija(std::unique_ptr<Ventana> hija) {
  Ventana& h = *hija;
  fijas_.push_back(std::move(hija));
  creaWidgetsHija(h, false);
  return h;
}

Ventana* VentanaMarco::hijaActiva() const { return activa_; }

std::vector<Ventana*> VentanaMarco::hijasMDI() const {
  std::vector<Ventana*> r;
  for (const auto& h : hijasMDI_) r.push_back(h.get());
  return r;
}

void VentanaMarco::cambiaActiva(Ventana* nueva) {
  if (nueva == activa_) return;
  Ventana* anterior = activa_;
  activa_ = nueva;
  if (anterior) anterior->WMMDIActivate(false);
  if (nueva) nueva->WMMDIActivate(true);
}

void VentanaMarco::activaHija(Ventana& hija) {
  if (hija.widget_ && hija.widget_->documento && qt_->area)
    qt_->area->setActiveSubWindow(hija.widget_->documento);
  cambiaActiva(&hija);
}

bool VentanaMarco::cierraHija(Ventana& hija) {
  auto esta = [&](const auto& h) { return h.get() == &hija; };
  if (std::find_if(hijasMDI_.begin(), hijasMDI_.end(), esta) == hijasMDI_.end()) return false;
  if (!hija.CanClose()) return false;
  // CanClose may have run a modal box, during which the list may have changed.
  auto it = std::find_if(hijasMDI_.begin(), hijasMDI_.end(), esta);
  if (it == hijasMDI_.end()) return false;
  hija.destruye();
  cerradas_.push_back(std::move(*it));
  hijasMDI_.erase(it);
  const bool eraActiva = activa_ == &hija;
  if (eraActiva) activa_ = nullptr;
  // Out of the area now: the area activates another window, as when the widget goes.
  if (hija.widget_ && hija.widget_->documento && qt_->area)
    qt_->area->removeSubWindow(hija.widget_->documento);
  if (eraActiva && !activa_ && !hijasMDI_.empty()) activaHija(*hijasMDI_.back());
  programaBorrado();
  return true;
}

void VentanaMarco::programaBorrado() {
  // Without a Qt application there is no loop to return to: they go with the frame.
  if (qt_->barrendero || !QCoreApplication::instance()) return;
  qt_->barrendero = new BarrenderoCerradas(*this);
  qt_->barrendero->deleteLater();
}

void VentanaMarco::CascadeChildren() {
  if (qt_->area) cascadaEnArea();
  for (auto& h : hijasMDI_) h->Invalidate();
}

void VentanaMarco::cascadaEnArea() {
  // Each window gets a usable size again: the size a new window gets, or the size the
  // program gave it when smaller (Qt's own cascade sizes them to their nearly empty
  // size hints).
  const QSize area = qt_->area->viewport()->size();
  const QSize porDefecto = tamanoDocumento(area);
  QMdiSubWindow* activa = qt_->area->activeSubWindow();
  std::vector<std::pair<QMdiSubWindow*, QSize>> orden;
  std::optional<std::pair<QMdiSubWindow*, QSize>> ultima;
  for (const auto& h : hijasMDI_) {
    QMdiSubWindow* sub = h->widget_ ? h->widget_->documento : nullptr;
    if (!sub || sub->isMinimized() || !sub->isVisible()) continue;
    QSize tamano = porDefecto;
    if (h->estilo().ancho > 0 && h->estilo().alto > 0)
      tamano = tamano.boundedTo(QSize(h->estilo().ancho, h->estilo().alto));
    if (sub == activa) ultima = std::pair(sub, tamano);  // the active one on top
    else orden.emplace_back(sub, tamano);
  }
  if (ultima) orden.push_back(*ultima);
  QPoint lugar(0, 0);
  bool primera = true;
  for (auto [sub, tamano] : orden) {
    if (sub->isMaximized()) sub->showNormal();
    lugar = primera ? QPoint(0, 0) : siguienteEnCascada(lugar, pasoCascada(*sub), tamano, area);
    primera = false;
    sub->setGeometry(QRect(lugar, tamano));
    sub->raise();
  }
  if (activa) qt_->area->setActiveSubWindow(activa);
}

Ventana* VentanaMarco::hijaMaximizada() const {
  for (const auto& h : hijasMDI_)
    if (h->widget_ && h->widget_->documento && h->widget_->documento->isMaximized()) return h.get();
  return nullptr;
}

void VentanaMarco::maximizaHija(Ventana& hija) {
  if (!hija.widget_ || !hija.widget_->documento) return;
  activaHija(hija);
  hija.widget_->documento->showMaximized();
}

void VentanaMarco::TileChildren() {
  if (qt_->area) qt_->area->tileSubWindows();
  for (auto& h : hijasMDI_) h->Invalidate();
}

void VentanaMarco::ArrangeIcons() {
  // Minimized document windows are lined up along the bottom of the area.
  if (!qt_->area) return;
  int x = 0;
  for (QMdiSubWindow* sub : qt_->area->subWindowList()) {
    if (!sub->isMinimized()) continue;
    sub->move(x, qt_->area->height() - sub->height());
    x += sub->width();
  }
}

bool VentanaMarco::CloseChildren() {
  bool todas = true;
  for (Ventana* h : hijasMDI())
    if (!cierraHija(*h)) todas = false;
  return todas;
}

void VentanaMarco::ajustaAreaPorDefecto(int ancho, int alto) {
  if (qt_->area && areaDocumentos_.vacio()) qt_->area->setGeometry(0, 0, ancho, alto);
}

void VentanaMarco::ponAreaDocumentos(const Rect& cliente) {
  areaDocumentos_ = cliente;
  if (qt_->area) qt_->area->setGeometry(cliente.left, cliente.top, cliente.ancho(), cliente.alto());
}

bool VentanaMarco::WMCommand(int id) {
  if (activa_ && activa_->WMCommand(id)) return true;
  return Ventana::WMCommand(id);
}

bool VentanaMarco::CanClose() { return CloseChildren(); }

}  // namespace plat
