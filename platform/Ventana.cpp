/*
 * Runs a window's commands, menu-help requests, timers and destruction, and finds windows by
 * screen point. A menu command goes to its registered handler, or to its help topic when F1 raised
 * the shared flag during menu idle time; dispatching a registered command consumes that flag. Each
 * window enters a global list when constructed and leaves it in its destructor, which is what the
 * point search falls back on when no widget answers.
 */
#include "platform/Ventana.h"

#include <algorithm>

#include <QCoreApplication>
#include <QImage>
#include <QTimer>

#include "platform/Ayuda.h"
#include "platform/Interaccion.h"
#include "platform/Teclado.h"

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
  // Each dimension falls back on its own: a style of 800 by 0 gives a surface of 800 by 480.
  ajustaSuperficie(estilo_.ancho > 0 ? estilo_.ancho : kAnchoInicial,
                   estilo_.alto > 0 ? estilo_.alto : kAltoInicial);
  todas().push_back(this);
}

Ventana::~Ventana() {
  std::erase(todas(), this);
  temporizadores_->activos.clear();
  if (menu_) menu_->alCambiar(nullptr);
  sueltaWidgets();
}

void Ventana::Paint(Contexto&, const Rect&) {}

bool Ventana::WMCommand(int id) {
  auto it = comandos_.find(id);
  if (it == comandos_.end()) return false;
  // A copy: the handler may replace its own registration.
  const RegistroComando comando = it->second;
  bool pideAyuda = false;
  // The flag is cleared before either branch, so a command without a help topic runs normally and
  // the next one doesn't inherit the request.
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

std::unique_ptr<Menu> Ventana::SetMenu(std::unique_ptr<Menu> nuevo) {
  // The old menu goes back to the caller and may outlive this window, so its callback is cut
  // first.
  if (menu_) menu_->alCambiar(nullptr);
  std::unique_ptr<Menu> anterior = std::move(menu_);
  menu_ = std::move(nuevo);
  conectaMenu();
  return anterior;
}

void Ventana::resaltaItem(int id) { resaltado_ = id; }

bool Ventana::SetTimer(int id, int periodoMs) {
  if (!interaccion().creaTemporizador(*this, id, periodoMs)) return false;
  // Without an application or real timers the call still succeeds, but no QTimer is made and
  // nothing here ticks.
  if (QCoreApplication::instance() && interaccion().temporizadoresReales()) {
    auto t = std::make_unique<QTimer>();
    t->setInterval(periodoMs);
    QObject::connect(t.get(), &QTimer::timeout, [this, id] { WMTimer(id); });
    t->start();
    // Reusing a number destroys its earlier QTimer, so the new period replaces the old one.
    temporizadores_->activos[id] = std::move(t);
  }
  return true;
}

void Ventana::KillTimer(int id) { temporizadores_->activos.erase(id); }

void Ventana::destruye() {
  if (destruida_) return;
  // Set before WMDestroy so that a handler that leads back here returns at once. Timers stop
  // before it too, and alDestruirse runs last, once the widgets are hidden.
  destruida_ = true;
  temporizadores_->activos.clear();
  WMDestroy();
  ocultaWidgets();
  if (alDestruirse) alDestruirse();
}

Ventana* WindowFromPoint(Punto pantalla) {
  if (Ventana* enPantalla = Ventana::bajoPuntero(pantalla)) return enPantalla;
  const auto& v = todas();
  // Newest first: where two windows without widgets overlap, the one constructed later wins.
  for (auto it = v.rbegin(); it != v.rend(); ++it) {
    Ventana* candidata = *it;
    // Windows with widgets were already covered by bajoPuntero, so only those without are measured
    // here.
    if (candidata->creada() || candidata->destruida()) continue;
    const Punto p = candidata->ScreenToClient(pantalla);
    if (candidata->GetClientRect().contiene(p)) return candidata;
  }
  return nullptr;
}

}  // namespace plat
