#include "platform/VentanaMarco.h"

#include <algorithm>

#include <QCoreApplication>
#include <QMdiArea>
#include <QMdiSubWindow>

#include "platform/VentanaQt.h"

namespace plat {

namespace {

// The smallest default size of a document window, in pixels.
constexpr int kAnchoMinimoDocumento = 320;
constexpr int kAltoMinimoDocumento = 240;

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
  hija.creaEn(documento ? static_cast<QWidget*>(qt_->area) : widget(), documento);
  if (documento && (hija.estilo().ancho <= 0 || hija.estilo().alto <= 0)) {
    // A document window the program leaves unsized opens at two thirds of the area,
    // not at the few pixels an empty client asks for.
    hija.widget_->exterior->resize(std::max(kAnchoMinimoDocumento, qt_->area->width() * 2 / 3),
                                   std::max(kAltoMinimoDocumento, qt_->area->height() * 2 / 3));
  }
  hija.widget_->exterior->show();
  if (!documento) hija.widget_->exterior->raise();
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
  if (qt_->area) qt_->area->cascadeSubWindows();
  for (auto& h : hijasMDI_) h->Invalidate();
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
