// The base of every window of the programs. A program's window class derives from
// Ventana and overrides the handlers it needs (Paint, commands by number, mouse,
// timer, CanClose...). The Qt widget behind it is created by crea() (the
// application does it for the main window); until then, and in tests, the window
// still has its backing surface, menu, scroller and timers, and every handler can
// be called directly.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/Contexto.h"
#include "platform/Cursor.h"
#include "geometria/Geometria.h"
#include "platform/Menu.h"

class QImage;
class QWidget;

namespace plat {

class VentanaQt;

// Scroll state in units (a unit is one grid cell): position, range and pixels per unit.
struct Scroller {
  int XUnit = 1, YUnit = 1;    // pixels per unit
  int XRange = 0, YRange = 0;  // units each way
  int XPos = 0, YPos = 0;      // first unit shown
};

// Where the pointer is, as the platform's hit test answers it.
enum class ZonaPuntero {
  Cliente,  // over the client area
  Fuera     // elsewhere (during a drag the pointer may leave the window)
};

// Window decoration and size; build it with the chained setters.
struct EstiloVentana {
  bool barrasDesplazamiento = false;  // horizontal and vertical scroll bars
  bool redimensionable = true;        // sizing border
  bool maximizar = true;              // maximize box
  int ancho = 0, alto = 0;            // outer size in pixels; 0 = platform default
  std::string icono;                  // icon resource ("ICON"); empty for none

  // With horizontal and vertical scroll bars.
  EstiloVentana& conBarras() { barrasDesplazamiento = true; return *this; }
  // Without sizing border and maximize box.
  EstiloVentana& fijo() { redimensionable = false; maximizar = false; return *this; }
  // Without maximize box.
  EstiloVentana& sinMaximizar() { maximizar = false; return *this; }
  // With this outer size.
  EstiloVentana& tamano(int a, int h) { ancho = a; alto = h; return *this; }
  // With this icon resource.
  EstiloVentana& conIcono(std::string nombre) { icono = std::move(nombre); return *this; }
};

// Whether a command gives way to its help topic while the menu-help flag is set.
enum class ReglaAyuda { Sin, Con };

// A key the client area answers: the scrolling keys, and plus and minus (with Ctrl, zoom).
enum class TeclaCliente { Izquierda, Derecha, Arriba, Abajo, RePag, AvPag, Inicio, Fin, Mas, Menos };

// A window: handlers to override plus the operations the programs call.
class Ventana {
 public:
  // A window with a parent (null for a top-level window) and a caption.
  Ventana(Ventana* padre, std::string titulo, EstiloVentana estilo = {});
  virtual ~Ventana();
  Ventana(const Ventana&) = delete;
  Ventana& operator=(const Ventana&) = delete;

  // ---- handlers ----
  // Runs once after the window is created (by crea(), or at once for a document window
  // added to a frame that has no widgets).
  virtual void SetupWindow() {}
  // Repaints the window into 'dc' (already shifted by the scroll position); 'rect' is
  // the area to repaint, in the same coordinates.
  virtual void Paint(Contexto& dc, const Rect& rect);
  // A menu command by number; true when handled. The default runs what enComando
  // registered, applying the help rule (see ponAyudaComandos).
  virtual bool WMCommand(int id);
  // A command of the window's system menu (items added by AppendSystemMenu).
  virtual void WMSysCommand(int /*id*/) {}
  // The left button went down at a client point.
  virtual void WMLButtonDown(Punto /*cliente*/) {}
  // The left button came up (after a press in this window).
  virtual void WMLButtonUp(Punto /*cliente*/) {}
  // The right button went down at a client point.
  virtual void WMRButtonDown(Punto /*cliente*/) {}
  // The pointer moved over the window; 'pantalla' is its screen position.
  virtual void WMMouseMove(Punto /*cliente*/, Punto /*pantalla*/, bool /*botonIzquierdo*/) {}
  // The hit-test query, with every pointer movement over the client area and, while
  // the left button is held after a press in this window, wherever the pointer is;
  // 'pantalla' is the pointer's screen position, 'zona' the platform's own result.
  // Runs before the cursor request and WMMouseMove of the same movement.
  virtual void WMNCHitTest(Punto /*pantalla*/, ZonaPuntero /*zona*/) {}
  // The cursor request that follows each hit test: the cursor to show over the
  // client area now, or std::nullopt for the platform's default (the window's
  // cursor, ponCursorVentana).
  virtual std::optional<Cursor> WMSetCursor(ZonaPuntero /*zona*/) { return std::nullopt; }
  // A key pressed while the client area has the focus, with Ctrl held or not; true when
  // the window used it. The default scrolls a window with scroll bars: the arrows one
  // unit, the page keys one client area, Home and End to the top and the bottom.
  virtual bool WMKeyDown(TeclaCliente tecla, bool control);
  // The mouse wheel over the client area turned 'muescas' notches (positive: away from
  // the user, or to the left), vertically or not, with Ctrl held or not. The default
  // scrolls a window with scroll bars, about three lines of text a notch.
  virtual void WMMouseWheel(int muescas, bool horizontal, bool control);
  // A tick of timer 'id'.
  virtual void WMTimer(int /*id*/) {}
  // The platform is idle while a menu (true) or a dialog (false) is open: the F1 route.
  // The default, for a window that declared its help: clears the menu-help flag, and
  // when a menu is open with F1 down sets it and chooses the highlighted item.
  virtual void WMEnterIdle(bool desdeMenu);
  // This child window of a frame was activated (true) or deactivated.
  virtual void WMMDIActivate(bool /*activa*/) {}
  // The client area changed size.
  virtual void WMSize(int /*ancho*/, int /*alto*/) {}
  // The window is being destroyed.
  virtual void WMDestroy() {}
  // Asked before the window closes; false keeps it open.
  virtual bool CanClose() { return true; }

  // ---- commands ----
  // Registers the handler of command 'id' (used by the default WMCommand). With
  // ReglaAyuda::Con, while the menu-help flag is set the command opens its help topic
  // instead of running.
  void enComando(int id, std::function<void()> manejador, ReglaAyuda regla = ReglaAyuda::Sin);
  // Declares the help file of this window's commands and the program's menu-help flag
  // (it must outlive the window; windows that share one flag share the F1 request).
  void ponAyudaComandos(std::string archivo, std::int16_t& bandera);
  // Runs command 'id' as if its menu item had been chosen; true when handled.
  bool ejecutaComando(int id) { return WMCommand(id); }

  // ---- caption and menus ----
  // The caption.
  const std::string& titulo() const { return titulo_; }
  // Changes the caption.
  void SetCaption(const std::string& titulo);
  // The menu bar shown (null when none).
  Menu* GetMenu() { return menu_.get(); }
  // Shows 'nuevo' as the menu bar and returns the one it replaces (swap of menu bars).
  std::unique_ptr<Menu> SetMenu(std::unique_ptr<Menu> nuevo);
  // Redraws the menu bar (state changes show at once anyway; kept for the programs' order).
  void DrawMenuBar();
  // Appends an item to the window's system menu (child windows: the window's own menu).
  void AppendSystemMenu(int id, const std::string& texto);
  // Enables or grays an item of the system menu.
  void EnableSystemMenuItem(int id, EstadoItem estado);
  // True when system-menu item 'id' exists and is enabled.
  bool systemMenuHabilitado(int id) const;
  // The items appended to the system menu (null when none).
  const Menu* menuSistema() const { return menuSistema_.get(); }
  // Makes the highlighted item of the open menu be chosen (the Enter key of the F1 route);
  // false when the menu on screen highlights nothing that can be chosen (a grayed item,
  // a popup title). Without a menu on screen it chooses the item resaltaItem marked.
  bool eligeItemResaltado();
  // Marks item 'id' as the highlighted one when no menu is open on screen (tests).
  void resaltaItem(int id);

  // ---- painting ----
  // Asks for a full repaint.
  void Invalidate();
  // Asks for a repaint of 'cliente' (client coordinates).
  void InvalidateRect(const Rect& cliente);
  // Runs the pending repaint now: Paint into the backing surface over the requested area.
  void UpdateWindow();
  // True while a repaint is pending.
  bool repintePendiente() const { return pendiente_.has_value(); }
  // A context for drawing directly on the backing surface, in client coordinates.
  Contexto GetDC();
  // The backing surface: the widget shows it; tests read its pixels.
  QImage& superficie();

  // ---- geometry ----
  // The client rectangle (0, 0, width, height).
  Rect GetClientRect() const;
  // Sets the client size (a window not yet created keeps it for its surface).
  void ponTamanoCliente(int ancho, int alto);
  // Places a child window inside its parent's client area.
  void MoveWindow(int x, int y, int ancho, int alto);
  // A client point in screen coordinates.
  Punto ClientToScreen(Punto cliente) const;
  // A screen point in client coordinates.
  Punto ScreenToClient(Punto pantalla) const;
  // The screen position of the client origin of a window with no widget (tests).
  void ponOrigenPantalla(Punto origen) { origenPantalla_ = origen; }

  // ---- scrolling (windows with scroll bars) ----
  // The scroll state.
  Scroller& scroller() { return scroller_; }
  const Scroller& scroller() const { return scroller_; }
  // Sets pixels per unit; the position stays where the range allows. Repaints.
  void SetUnits(int xUnit, int yUnit);
  // Sets the range in units.
  void SetRange(int xRange, int yRange);
  // Scrolls to unit (x, y), kept inside the range. Repaints.
  void ScrollTo(int x, int y);
  // Scrolls by (dx, dy) units.
  void ScrollBy(int dx, int dy) { ScrollTo(scroller_.XPos + dx, scroller_.YPos + dy); }

  // ---- timers ----
  // Starts periodic timer 'id'; false when the platform refuses it.
  bool SetTimer(int id, int periodoMs);
  // Stops timer 'id'.
  void KillTimer(int id);

  // ---- focus, state, cursor ----
  // Gives the window the keyboard focus.
  void SetFocus();
  // True while the window has the keyboard focus.
  bool tieneFoco() const;
  // True when the window is minimized.
  bool IsIconic() const;
  // Shows 'cursor' over this window's client area.
  void ponCursorVentana(const Cursor& cursor);
  // The cursor shown over the client area: the last cursor request's answer, or the
  // window's cursor when the request took the default.
  const Cursor& cursorCliente() const { return cursorCliente_; }

  // ---- life ----
  // Creates the widget (and its children's) and runs SetupWindow once.
  void crea();
  // True once the widgets exist.
  bool creada() const { return widget_ != nullptr; }
  // Closes the window after CanClose agrees; a main window ends the application.
  // Returns true when it closed.
  bool CloseWindow();
  // True once the window was closed or destroyed.
  bool destruida() const { return destruida_; }
  // Runs after the window was destroyed (the application ends its loop here).
  std::function<void()> alDestruirse;
  // The parent window (null for a top-level window).
  Ventana* padre() const { return padre_; }
  // True when this window keeps its child windows and closes them itself (a frame),
  // so that a child asked to close goes through cierraHija.
  virtual bool guardaHijas() const { return false; }
  // Closes the child 'hija' this window keeps; true when it closed. A window that
  // keeps no children closes none.
  virtual bool cierraHija(Ventana& hija) {
    (void)hija;
    return false;
  }
  // The decoration and size it was made with.
  const EstiloVentana& estilo() const { return estilo_; }
  // The Qt widget (null before crea()); only platform code and window classes use it.
  QWidget* widget() const;

 protected:
  // Runs Paint over the pending area (used by the widget's paint event too).
  void pintaPendiente();
  // Runs once the widgets exist, before SetupWindow (frames build their document area).
  virtual void alCrearWidgets() {}
  // Runs when the client area took a new size, before WMSize (a frame without a
  // placement from the program makes its document area fill it).
  virtual void alRedimensionarCliente(int ancho, int alto) {
    (void)ancho;
    (void)alto;
  }

 private:
  friend class VentanaQt;
  friend class LienzoQt;
  friend class PrincipalQt;
  friend class SubVentanaQt;
  friend class VentanaMarco;
  void ajustaSuperficie(int ancho, int alto);
  void conectaMenu();
  int maximoX() const;
  int maximoY() const;
  // Creates the widgets inside 'padreQt' (a document area when 'documento').
  void creaEn(QWidget* padreQt, bool documento);
  // WMDestroy, timers stopped, widgets hidden; runs once.
  void destruye();
  // Defined beside the widget classes (VentanaWidgets.cpp), which this file and
  // Ventana.cpp do not include.
  void ocultaWidgets();
  void sueltaWidgets();
  // The window whose client widget is under screen point 'pantalla', or null when
  // there are no widgets on screen.
  static Ventana* bajoPuntero(Punto pantalla);
  friend Ventana* WindowFromPoint(Punto pantalla);

  Ventana* padre_;
  std::string titulo_;
  EstiloVentana estilo_;
  std::unique_ptr<Menu> menu_;
  std::unique_ptr<Menu> menuSistema_;
  // What enComando registered for one command number.
  struct RegistroComando {
    std::function<void()> manejador;
    ReglaAyuda regla = ReglaAyuda::Sin;
  };
  struct AyudaComandos {
    std::string archivo;
    std::int16_t* bandera = nullptr;
  };
  std::map<int, RegistroComando> comandos_;
  std::optional<AyudaComandos> ayuda_;
  std::unique_ptr<QImage> superficie_;
  std::optional<Rect> pendiente_;
  Scroller scroller_;
  Punto origenPantalla_;
  bool setupHecho_ = false;
  bool destruida_ = false;
  bool foco_ = false;
  int resaltado_ = 0;
  Cursor cursorVentana_;
  Cursor cursorCliente_;
  // The hit test and cursor request of one pointer movement (screen position).
  void rutaPuntero(Punto pantalla, ZonaPuntero zona);
  VentanaQt* widget_ = nullptr;
  struct Temporizadores;
  std::unique_ptr<Temporizadores> temporizadores_;
};

// The window whose client area is under screen point 'pantalla', or null. Windows
// without widgets (tests) are found by their screen origin and client size.
Ventana* WindowFromPoint(Punto pantalla);

}  // namespace plat
