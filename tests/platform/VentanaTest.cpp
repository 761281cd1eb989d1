/*
 * Tests the window layer from the single window up to the running application. Many cases build no
 * widget at all: size and origin are set by hand and painting is read from the backing surface,
 * while others call crea() and look at the Qt widgets that result. Frame tests follow commands,
 * activation and closing through the list of document windows, including when a closed window is
 * really deleted. The application tests run the main loop, so their windows must post a quit or
 * Run() would not return.
 */
#include "platform/Ventana.h"

#include <gtest/gtest.h>

#include <filesystem>

#include <QCoreApplication>
#include <QDialog>
#include <QEventLoop>
#include <QImage>
#include <QMainWindow>
#include <QMenuBar>
#include <QScreen>
#include <QTimer>
#include <QMdiSubWindow>
#include <QThread>
#include <QWidget>

#include "platform/AcercaDe.h"
#include "platform/Aplicacion.h"
#include "platform/DialogoQt.h"
#include "tests/apoyo/InteraccionGuionada.h"
#include "tests/apoyo/PruebaQt.h"
#include "platform/VentanaMarco.h"

namespace {

// Paints a black cell at drawing position (100, 100)-(120, 120) and counts paints.
class VentanaCelda : public plat::Ventana {
 public:
  explicit VentanaCelda(plat::Ventana* padre = nullptr, std::string titulo = "celda")
      : Ventana(padre, std::move(titulo), plat::EstiloVentana().conBarras()) {}
  void Paint(plat::Contexto& dc, const plat::Rect& r) override {
    ++pintados;
    // Keeps the rectangle in drawing coordinates, which differ from client coordinates once the
    // window is scrolled.
    ultimo = r;
    dc.FillRect({100, 100, 120, 120}, plat::Brocha::Negra);
  }
  void WMMDIActivate(bool activa) override { activaciones.push_back(activa); }
  bool CanClose() override { return dejaCerrar; }
  void WMDestroy() override { destruida = true; }
  int pintados = 0;
  plat::Rect ultimo;
  std::vector<bool> activaciones;
  bool dejaCerrar = true;
  bool destruida = false;
};

QRgb blanco() { return qRgb(255, 255, 255); }

TEST(Ventana, RepaintRequestsLeadToPaintOnTheBackingSurface) {
  VentanaCelda v;
  v.ponTamanoCliente(300, 200);
  // Giving the window a size is enough to queue a repaint, even though no widget was created.
  EXPECT_TRUE(v.repintePendiente());
  v.UpdateWindow();
  EXPECT_EQ(v.pintados, 1);
  EXPECT_EQ(v.ultimo, (plat::Rect{0, 0, 300, 200}));
  EXPECT_EQ(v.superficie().pixel(110, 110), qRgb(0, 0, 0));
  v.UpdateWindow();
  EXPECT_EQ(v.pintados, 1);  // nothing pending

  // The two areas are merged into their bounding rectangle and painted in one call: {0, 0, 50, 50}
  // and {40, 40, 60, 70} give {0, 0, 60, 70}.
  v.InvalidateRect({0, 0, 50, 50});
  v.InvalidateRect({40, 40, 60, 70});
  v.UpdateWindow();
  EXPECT_EQ(v.pintados, 2);
  EXPECT_EQ(v.ultimo, (plat::Rect{0, 0, 60, 70}));
}

TEST(Ventana, DirectDrawingStaysUntilTheAreaIsRepainted) {
  VentanaCelda v;
  v.ponTamanoCliente(300, 200);
  v.UpdateWindow();
  {
    // The block ends the life of the drawing context before the surface is read and repainted.
    plat::Contexto dc = v.GetDC();
    dc.FillRect({10, 10, 20, 20}, plat::Brocha::Negra);
  }
  EXPECT_EQ(v.superficie().pixel(15, 15), qRgb(0, 0, 0));
  v.InvalidateRect({0, 0, 30, 30});
  v.UpdateWindow();
  // The repainted area is wiped to white before Paint runs, and Paint draws only its cell, so the
  // direct mark is lost.
  EXPECT_EQ(v.superficie().pixel(15, 15), blanco());
  EXPECT_EQ(v.superficie().pixel(110, 110), qRgb(0, 0, 0));  // outside the repainted area
}

TEST(Ventana, PaintIsShiftedByTheScrollPositionInCells) {
  VentanaCelda v;
  v.ponTamanoCliente(100, 100);
  // One cell is 50 by 50 pixels, so the client area of 100 by 100 shows 2 cells each way.
  v.SetUnits(50, 50);
  v.SetRange(30, 30);
  v.ScrollTo(1, 2);
  EXPECT_EQ(v.scroller().XPos, 1);
  EXPECT_EQ(v.scroller().YPos, 2);
  v.UpdateWindow();
  // Drawing (100..120) lies at client (50..70, 0..20) when scrolled to cell (1, 2).
  EXPECT_EQ(v.superficie().pixel(55, 5), qRgb(0, 0, 0));
  // Paint receives the visible part of the drawing: cell (1, 2) starts at (50, 100), and adding
  // the client size gives the corner (150, 200).
  EXPECT_EQ(v.ultimo, (plat::Rect{50, 100, 150, 200}));
  v.ScrollTo(100, -3);  // kept inside the range: 30 cells minus the 2 visible
  EXPECT_EQ(v.scroller().XPos, 28);
  EXPECT_EQ(v.scroller().YPos, 0);
}

TEST(Ventana, ScreenCoordinatesFollowTheClientOrigin) {
  VentanaCelda v;
  v.ponOrigenPantalla({300, 200});
  EXPECT_EQ(v.ClientToScreen({10, 20}), (plat::Punto{310, 220}));
  EXPECT_EQ(v.ScreenToClient({310, 220}), (plat::Punto{10, 20}));
}

TEST(Ventana, ClosingAsksCanClose) {
  VentanaCelda v;
  v.dejaCerrar = false;
  EXPECT_FALSE(v.CloseWindow());
  // A refusal stops the close before WMDestroy, so the window stays usable and can be asked again.
  EXPECT_FALSE(v.destruida);
  v.dejaCerrar = true;
  EXPECT_TRUE(v.CloseWindow());
  EXPECT_TRUE(v.destruida);
}

TEST(Ventana, TheWidgetShowsTheSurface) {
  plat::aseguraAplicacionPrueba();
  VentanaCelda v;
  v.crea();
  v.widget()->window()->show();
  v.ponTamanoCliente(200, 150);
  EXPECT_EQ(v.GetClientRect(), (plat::Rect{0, 0, 200, 150}));
  // grab() makes the widget draw itself, so this checks what the widget shows and not just the
  // surface behind it.
  QImage captura = v.widget()->grab().toImage();
  EXPECT_EQ(captura.pixelColor(110, 110), QColor(Qt::black));
  // A lower bound, since showing and resizing may each cause a paint.
  EXPECT_GE(v.pintados, 1);
}

class Marco : public plat::VentanaMarco {
 public:
  // The command handler captures this, so it must not outlive the frame that registered it.
  Marco() : VentanaMarco("ZE_LormiEditor") { enComando(24331, [this] { ++nuevas; }); }
  int nuevas = 0;
};

TEST(VentanaMarco, CommandsReachTheActiveChildFirstThenTheFrame) {
  Marco m;
  // The frame takes ownership and hands back a reference to the base class; the cast holds because
  // the object passed in was a VentanaCelda.
  auto& a = static_cast<VentanaCelda&>(m.creaHijaMDI(std::make_unique<VentanaCelda>(&m, "a")));
  int deA = 0;
  a.enComando(24333, [&] { ++deA; });
  // 24333 is known only to the child and 24331 only to the frame, so the second call shows the
  // fall-through; a number neither knows gives false.
  EXPECT_TRUE(m.ejecutaComando(24333));
  EXPECT_TRUE(m.ejecutaComando(24331));
  EXPECT_FALSE(m.ejecutaComando(9999));
  EXPECT_EQ(deA, 1);
  EXPECT_EQ(m.nuevas, 1);
}

TEST(VentanaMarco, ActivationAndClosingOfDocumentWindows) {
  Marco m;
  auto& a = static_cast<VentanaCelda&>(m.creaHijaMDI(std::make_unique<VentanaCelda>(&m, "a")));
  auto& b = static_cast<VentanaCelda&>(m.creaHijaMDI(std::make_unique<VentanaCelda>(&m, "b")));
  EXPECT_EQ(m.hijaActiva(), &b);
  // Adding b activates it, which first had to deactivate a: one true on its own arrival, one false
  // on b's.
  EXPECT_EQ(a.activaciones, (std::vector<bool>{true, false}));
  m.activaHija(a);
  EXPECT_EQ(b.activaciones, (std::vector<bool>{true, false}));
  a.dejaCerrar = false;
  EXPECT_FALSE(m.CanClose());  // a refuses; b closes
  // Asking the frame is not a dry run: children that agree are closed even when another refuses.
  // The assertion protects the index below.
  ASSERT_EQ(m.hijasMDI().size(), 1u);
  EXPECT_EQ(m.hijasMDI()[0], &a);
  a.dejaCerrar = true;
  EXPECT_TRUE(a.CloseWindow());
  // The list and the active child are already up to date when CloseWindow returns, without a turn
  // of the event loop.
  EXPECT_TRUE(m.hijasMDI().empty());
  EXPECT_EQ(m.hijaActiva(), nullptr);
}

TEST(VentanaMarco, DocumentWindowsLiveInTheFramesArea) {
  plat::aseguraAplicacionPrueba();
  Marco m;
  m.crea();
  auto& a = static_cast<VentanaCelda&>(m.creaHijaMDI(std::make_unique<VentanaCelda>(&m, "a")));
  a.AppendSystemMenu(24390, "Acercar");
  a.EnableSystemMenuItem(24390, plat::EstadoItem::Gris);
  EXPECT_FALSE(a.systemMenuHabilitado(24390));
  // The frame was realised first, so a document window added afterwards gets its widget at once.
  ASSERT_NE(a.widget(), nullptr);
  EXPECT_TRUE(m.widget()->isAncestorOf(a.widget()));
  EXPECT_EQ(m.hijaActiva(), &a);
  m.TileChildren();
  m.CascadeChildren();
  // Both arrangements need only run without trouble; afterwards the child agrees to close, so the
  // frame reports success.
  EXPECT_TRUE(m.CloseChildren());
}

class PrincipalQueAbandona : public plat::Ventana {
 public:
  PrincipalQueAbandona() : Ventana(nullptr, "ZE-LormiEntrenador") {}
  void SetupWindow() override {
    plat::PostQuitMessage(0);
    // Reached because PostQuitMessage only records the request and returns; the rest of the set-up
    // still runs.
    sigueSetup = true;
  }
  bool sigueSetup = false;
};

class AppQueAbandona : public plat::Aplicacion {
 public:
  using Aplicacion::Aplicacion;
  void InitMainWindow() override { MainWindow = std::make_unique<PrincipalQueAbandona>(); }
};

TEST(Aplicacion, AQuitDuringSetUpEndsRunBeforeTheLoop) {
  plat::aseguraAplicacionPrueba();
  int argc = 1;
  // A writable array, because argv holds pointers to non-const char and a string literal would not
  // convert.
  char nombre[] = "Murvo";
  char* argv[] = {nombre, nullptr};
  AppQueAbandona app("Murvorena", argc, argv);
  // The result is the code given to PostQuitMessage. A request forgotten during set-up would leave
  // Run() waiting in its loop.
  EXPECT_EQ(app.Run(), 0);
  EXPECT_TRUE(static_cast<PrincipalQueAbandona&>(*app.MainWindow).sigueSetup);
}

// Opens nothing: records what it was handed once the window showed, and ends the loop.
class AppConArchivos : public plat::Aplicacion {
 public:
  using Aplicacion::Aplicacion;
  void InitMainWindow() override {
    MainWindow = std::make_unique<plat::Ventana>(nullptr, "ZE-LormiSimulador");
  }
  // Takes down the paths and the window's visibility at the moment of the call, then posts the
  // quit that lets Run() return.
  void AbreArgumentos(const std::vector<std::string>& rutas) override {
    abiertas = rutas;
    visible = MainWindow->widget()->window()->isVisible();
    plat::PostQuitMessage(0);
  }
  std::vector<std::string> abiertas;
  bool visible = false;
};

TEST(Aplicacion, TheCommandLineFilesReachTheProgramAsAbsolutePathsOnceItsWindowShows) {
  plat::aseguraAplicacionPrueba();
  int argc = 3;
  char nombre[] = "Kelto", relativa[] = "redes/../xor.RED", absoluta[] = "/tmp/otra.RED";
  char* argv[] = {nombre, relativa, absoluta, nullptr};
  AppConArchivos app("Keltoula", argc, argv);
  // The expected path has "redes/.." folded away and the working directory put in front; the path
  // that was absolute already stays as given.
  const std::string esperada = (std::filesystem::current_path() / "xor.RED").string();
  EXPECT_EQ(app.argumentos(), (std::vector<std::string>{esperada, "/tmp/otra.RED"}));
  EXPECT_EQ(app.Run(), 0);
  EXPECT_EQ(app.abiertas, app.argumentos());
  EXPECT_TRUE(app.visible);
}

}  // namespace

namespace {

TEST(Ventana, WindowFromPointFindsTheTopmostWindowUnderThePointer) {
  VentanaCelda abajo, arriba;
  abajo.ponOrigenPantalla({0, 0});
  abajo.ponTamanoCliente(300, 300);
  arriba.ponOrigenPantalla({100, 100});
  arriba.ponTamanoCliente(50, 50);
  // (120, 120) lies in both windows, as arriba covers 100 to 150 each way, so the answer depends
  // on stacking. (20, 20) is only in abajo, and x = 400 is beyond its 300 pixels.
  EXPECT_EQ(plat::WindowFromPoint({120, 120}), &arriba);
  EXPECT_EQ(plat::WindowFromPoint({20, 20}), &abajo);
  EXPECT_EQ(plat::WindowFromPoint({400, 20}), nullptr);
}

TEST(Ventana, ScriptedTimersAreGrantedButNeverTick) {
  plat::aseguraAplicacionPrueba();
  // While this object exists the scripted interaction stands in for the real one, and that is what
  // keeps the timer silent.
  plat::InteraccionGuionada guion;
  struct Contador : plat::Ventana {
    Contador() : Ventana(nullptr, "t") {}
    void WMTimer(int) override { ++ticks; }
    int ticks = 0;
  } v;
  ASSERT_TRUE(v.SetTimer(0, 1));
  // The pause gives a running timer time to fall due, and processEvents would then deliver it, so
  // zero ticks is not just a matter of haste.
  QThread::msleep(5);
  QCoreApplication::processEvents();
  EXPECT_EQ(v.ticks, 0);
}

}  // namespace

namespace {

// Climbs from the window's widget through its parents to the enclosing sub-window. Gives null when
// the window has no widget or does not sit in a document area.
QMdiSubWindow* subVentanaDe(plat::Ventana& v) {
  for (QWidget* w = v.widget(); w; w = w->parentWidget())
    if (auto* sub = qobject_cast<QMdiSubWindow*>(w)) return sub;
  return nullptr;
}

TEST(VentanaMarco, ClosingADocumentWindowOnScreenAsksItAndRemovesIt) {
  plat::aseguraAplicacionPrueba();
  Marco m;
  m.crea();
  auto& a = static_cast<VentanaCelda&>(m.creaHijaMDI(std::make_unique<VentanaCelda>(&m, "a")));
  ASSERT_NE(subVentanaDe(a), nullptr);
  a.dejaCerrar = false;
  // Closes from the Qt side, so the request has to travel from the sub-window to CanClose, the
  // reverse of calling CloseWindow.
  subVentanaDe(a)->close();
  QCoreApplication::processEvents();
  ASSERT_EQ(m.hijasMDI().size(), 1u);
  a.dejaCerrar = true;
  // The sub-window can be looked up again because the refused close left it in place.
  subVentanaDe(a)->close();
  QCoreApplication::processEvents();
  EXPECT_TRUE(m.hijasMDI().empty());
}

// A frame that lays out its document area and a status line as the designer does.
class MarcoConEstado : public plat::VentanaMarco {
 public:
  MarcoConEstado() : VentanaMarco("ZE_LormiEditor") {
    // The frame owns the status window; estado is only a borrowed pointer, valid as long as the
    // frame keeps that child.
    estado = &agregaHija(std::make_unique<plat::Ventana>(this, "estado"));
  }
  // Both parts are placed from the bottom edge. With a height of 100 the document area ends at 79
  // and the status line starts at 80, leaving one row between them.
  void WMSize(int ancho, int alto) override {
    ponAreaDocumentos({0, 0, ancho, alto - 21});
    estado->MoveWindow(0, alto - 20, ancho, alto);
  }
  plat::Ventana* estado;
};

TEST(VentanaMarco, FixedChildrenArePlacedByTheFrame) {
  plat::aseguraAplicacionPrueba();
  MarcoConEstado m;
  m.crea();
  m.widget()->window()->show();
  m.ponTamanoCliente(400, 100);
  // Lets pending layout and resize events run before positions are read.
  QCoreApplication::processEvents();
  ASSERT_NE(m.estado->widget(), nullptr);
  EXPECT_TRUE(m.widget()->isAncestorOf(m.estado->widget()));
  const QPoint arriba = m.estado->widget()->mapTo(m.widget(), QPoint(0, 0));
  EXPECT_EQ(arriba, QPoint(0, 80));
  EXPECT_EQ(m.estado->GetClientRect().ancho(), 400);
}

}  // namespace

namespace {

// A document window that closes itself from its own command and goes on afterwards,
// as the designer's windows do; it tells the test when its object is deleted.
class VentanaQueSeCierra : public VentanaCelda {
 public:
  // borrada belongs to the test and is written by the destructor, so it must still exist when the
  // window is deleted.
  VentanaQueSeCierra(plat::VentanaMarco* marco, bool& borrada)
      : VentanaCelda(marco, "anonim00.red"), borrada_(borrada) {
    enComando(24351, [this, marco, &borrada] {
      CloseWindow();
      hijasAlCerrar = marco->hijasMDI().size();
      // A dialog opened after the close runs a nested loop: still no deletion.
      QEventLoop anidado;
      // Ends the nested loop on its first turn. Qt does not carry out a deferred delete in a loop
      // nested deeper than the one where it was requested, so the object survives this.
      QTimer::singleShot(0, &anidado, &QEventLoop::quit);
      anidado.exec();
      vivaAlVolver = !borrada;
      if (vivaAlVolver) SetCaption("cerrada");  // its own members are still there
    });
  }
  ~VentanaQueSeCierra() override { borrada_ = true; }
  // 99 cannot be mistaken for a real count if the command never ran.
  std::size_t hijasAlCerrar = 99;
  bool vivaAlVolver = false;

 private:
  bool& borrada_;
};

TEST(VentanaMarco, AWindowClosedFromItsOwnHandlerIsDeletedOnlyBackInTheLoop) {
  plat::aseguraAplicacionPrueba();
  // Deferred deletion has to hold both for a window with a sub-window around it and for one
  // without widgets.
  for (bool conWidgets : {false, true}) {
    SCOPED_TRACE(conWidgets ? "with widgets" : "without widgets");
    Marco m;
    if (conWidgets) m.crea();
    auto& otra = m.creaHijaMDI(std::make_unique<VentanaCelda>(&m, "otra"));
    bool borrada = false;
    auto& v = static_cast<VentanaQueSeCierra&>(
        m.creaHijaMDI(std::make_unique<VentanaQueSeCierra>(&m, borrada)));
    // Chosen from the loop, as a menu item is.
    QEventLoop bucle;
    // Running the command inside a loop matters: a deferred delete is tied to the loop level at
    // which it is requested.
    QTimer::singleShot(0, &bucle, [&] {
      EXPECT_TRUE(m.ejecutaComando(24351));
      EXPECT_FALSE(borrada);
      EXPECT_EQ(v.hijasAlCerrar, 1u);
      EXPECT_TRUE(v.vivaAlVolver);
      EXPECT_TRUE(v.destruida);  // WMDestroy ran at the close
      bucle.quit();
    });
    bucle.exec();
    // The loop has ended, so deferred deletes still waiting are delivered by hand. From here on v
    // may refer to a deleted object, and only the flag and the frame are examined.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(borrada);
    EXPECT_EQ(m.hijasMDI(), std::vector<plat::Ventana*>{&otra});
    EXPECT_EQ(m.hijaActiva(), &otra);
  }
}

TEST(VentanaMarco, AClosedWindowNotYetDeletedGoesWithItsFrame) {
  plat::aseguraAplicacionPrueba();
  bool borrada = false;
  {
    Marco m;
    m.crea();
    auto& v = m.creaHijaMDI(std::make_unique<VentanaQueSeCierra>(&m, borrada));
    EXPECT_TRUE(v.CloseWindow());
    EXPECT_TRUE(m.hijasMDI().empty());
    // Closed and off the list, but still alive, because no event loop has run since.
    EXPECT_FALSE(borrada);
  }
  // The frame's destructor must also delete windows that were closed and are still waiting,
  // although its list no longer shows them.
  EXPECT_TRUE(borrada);
  // Delivers whatever deferred deletes remain after the frame has gone; one that still pointed at
  // the window would delete it a second time.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

}  // namespace

namespace {

// A main window with the simulator's menu bar that shows the about box while it is set
// up, as every program does; it notes where the box opened.
class PrincipalConAcercaDe : public plat::Ventana {
 public:
  explicit PrincipalConAcercaDe(plat::EstiloVentana estilo)
      : Ventana(nullptr, "ZE-LormiSimulador", std::move(estilo)) {
    using namespace plat;
    // The menu is attached in the constructor, so it is known before crea() builds the window and
    // its size can allow for the bar.
    SetMenu(std::make_unique<Menu>(TablaMenu{
        popup("&Archivo", {item(24330, "&Cargar Red"), separador(), item(24340, "&Terminar")}),
        popup("&Opciones", {item(24395, "&Generar programa en C++"),
                            item(24394, "&Propagar Archivo de Patrones")}),
        popup("&Ver", {item(24390, "&Acercar"), item(24391, "A&lejar")}),
        item(24392, "&Propagar"),
        popupAyuda("A&yuda", {item(24397, "&Contenido"), separador(), item(24396, "&Acerca de...")})}));
  }
  // Runs inside crea(), before the test shows the main window. The box is shown without a modal
  // loop, so the set-up goes on and its centre can be noted while it is still open.
  void SetupWindow() override {
    plat::Dialogo acercaDe(this, plat::plantillaAcercaDe(plat::Programa::Kelto));
    auto caja = plat::realizaDialogo(acercaDe, widget());
    caja->show();  // where the modal run shows it
    centroCaja = caja->geometry().center();
  }
  QPoint centroCaja;
};

TEST(Ventana, MainWindowsOpenWhereTheScreenShowsThemWholeAndTheirBoxesCentreOnThem) {
  plat::aseguraAplicacionPrueba();
  struct Caso {
    const char* nombre;
    plat::EstiloVentana estilo;
  };
  for (const Caso& c : {Caso{"size left to the platform", plat::EstiloVentana().conBarras()},
                        Caso{"fixed size", plat::EstiloVentana().fijo().tamano(600, 340)}}) {
    SCOPED_TRACE(c.nombre);
    PrincipalConAcercaDe v(c.estilo);
    v.crea();
    auto* ventana = qobject_cast<QMainWindow*>(v.widget()->window());
    ASSERT_NE(ventana, nullptr);
    ventana->show();  // as the application does after the set-up
    // The available area leaves out space reserved by panels and the like, so it is stricter than
    // the full screen.
    const QRect zona = ventana->screen()->availableGeometry();
    // A width above zero marks a style with a size of its own, which must be kept exactly;
    // otherwise the platform picks one.
    if (c.estilo.ancho > 0) {
      EXPECT_EQ(ventana->size(), QSize(600, 340));
    } else {
      // Not Qt's shrunken empty window: the whole bar shows, no overflow button.
      EXPECT_GE(ventana->width(), ventana->menuBar()->sizeHint().width());
      EXPECT_GE(ventana->width(), zona.width() / 2);
      EXPECT_GE(ventana->height(), zona.height() / 2);
    }
    EXPECT_TRUE(zona.contains(ventana->geometry()));
    // Centred before the frame was known: off by at most the frame's width.
    EXPECT_LE((ventana->geometry().center() - zona.center()).manhattanLength(), 12);
    // The box opened before the window was shown centres on where it shows (Qt allows
    // for a frame it cannot measure yet: at most 10 by 40 pixels).
    EXPECT_LE((v.centroCaja - ventana->geometry().center()).manhattanLength(), 50);
  }
}

// What the title bar offers: a window manager shows a maximize button and a sizing
// border only where the window asks for them, and a dialog only its close button.
TEST(Ventana, FixedWindowsAndDialogsAskForNoMaximizeAndKeepTheirSize) {
  plat::aseguraAplicacionPrueba();
  struct Caso {
    const char* nombre;
    plat::EstiloVentana estilo;
    // Two separate expectations: the style without maximize loses the button but can still be
    // resized.
    bool maximiza, redimensiona;
  };
  for (const Caso& c :
       {Caso{"fixed, its size given", plat::EstiloVentana().fijo().tamano(600, 340), false, false},
        Caso{"fixed, the platform's size", plat::EstiloVentana().fijo(), false, false},
        Caso{"without maximize", plat::EstiloVentana().sinMaximizar(), false, true},
        Caso{"plain", plat::EstiloVentana(), true, true}}) {
    SCOPED_TRACE(c.nombre);
    PrincipalConAcercaDe v(c.estilo);
    v.crea();
    QWidget* ventana = v.widget()->window();
    const Qt::WindowFlags f = ventana->windowFlags();
    EXPECT_EQ(f.testFlag(Qt::WindowMaximizeButtonHint), c.maximiza);
    EXPECT_TRUE(f.testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
    // Qt pins a window's size by making minimum and maximum equal, so a difference means that it
    // can be resized.
    EXPECT_EQ(ventana->minimumSize() != ventana->maximumSize(), c.redimensiona);
  }
  plat::Dialogo acercaDe(nullptr, plat::plantillaAcercaDe(plat::Programa::Murvo));
  auto caja = plat::realizaDialogo(acercaDe);
  const Qt::WindowFlags f = caja->windowFlags();
  EXPECT_FALSE(f & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint |
                    Qt::WindowContextHelpButtonHint));
  EXPECT_TRUE(f.testFlag(Qt::WindowCloseButtonHint));
  EXPECT_EQ(caja->minimumSize(), caja->maximumSize());
}

}  // namespace
