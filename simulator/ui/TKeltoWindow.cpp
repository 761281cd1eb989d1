/*
 * Sets up the main window, wires its menu commands and keeps the menu in step with the simulation
 * state. The constructor builds the grid, menu, scroller and command table; SetupWindow then gives
 * Simulacion its start values, and the handlers work on that one shared state. Whoever changes
 * HayRed, FeedForw or MostrarConex must call cambiaMenu afterwards, because the menu is not
 * derived from them on its own.
 */
#include "simulator/ui/TKeltoWindow.h"

#include "platform/AcercaDe.h"
#include "platform/Ayuda.h"
#include "simulator/ui/ComandosKelto.h"
#include "platform/Dialogo.h"
#include "platform/Interaccion.h"
#include "simulator/ui/MenuKelto.h"
#include "resources/Recursos.h"

namespace kelto {

namespace {

plat::EstiloVentana estiloKelto() {
  plat::EstiloVentana e;
  e.barrasDesplazamiento = true;
  e.icono = "ICON";
  return e;
}

}  // namespace

TKeltoWindow::TKeltoWindow(plat::Ventana* padre, std::string titulo)
    : plat::Ventana(padre, std::move(titulo), estiloKelto()) {
  Simulacion.Pantalla = std::make_unique<Grilla>();
  SetMenu(std::make_unique<plat::Menu>(tablaMenuKelto()));
  // One scroll unit is one cell, and a larger Escala means a smaller cell: 2 gives 100 / 2 = 50,
  // and 3 gives 33 by integer division. Escala must not be zero here.
  scroller().XUnit = scroller().YUnit = 100 / Simulacion.Escala;
  SetRange(kLadoGrilla, kLadoGrilla);
  registraComandos();
}

TKeltoWindow::~TKeltoWindow() = default;

// Each command number of the menu gets its handler here. The connections toggle, the help contents
// and the about box go without the help rule; the other commands follow it.
void TKeltoWindow::registraComandos() {
  using plat::ReglaAyuda;
  ponAyudaComandos(kAyudaKelto, tfF1Pressed);
  enComando(CM_CARGAR_RED, [this] { CMAbrirArchivo(); }, ReglaAyuda::Con);
  enComando(CM_TERMINAR, [this] { CMExit(); }, ReglaAyuda::Con);
  enComando(CM_GENERAR, [this] { CMGenerar(); }, ReglaAyuda::Con);
  enComando(CM_PROPAGAR_PATRONES, [this] { CMPropat(); }, ReglaAyuda::Con);
  enComando(CM_MOSTRAR_CONEXIONES, [this] { CMMostrar(); }, ReglaAyuda::Sin);
  enComando(CM_ACERCAR, [this] { CMZoomIn(); }, ReglaAyuda::Con);
  enComando(CM_ALEJAR, [this] { CMZoomOut(); }, ReglaAyuda::Con);
  enComando(CM_PROPAGAR, [this] { propagar(); }, ReglaAyuda::Con);
  enComando(CM_CONTENIDO, [this] { CMAyuda(); }, ReglaAyuda::Sin);
  enComando(CM_ACERCA, [this] { CMAbout(); }, ReglaAyuda::Sin);
  enComando(CM_DIAGRAMA_PESOS, [this] { CMDiagramaPesos(); }, ReglaAyuda::Con);
  enComando(CM_MAPA_RESPUESTA, [this] { CMMapaRespuesta(); }, ReglaAyuda::Con);
}

void TKeltoWindow::SetupWindow() {
  NeuronaBmp0 = recursos::LoadBitmap("ENTRADA");
  NeuronaBmp1 = recursos::LoadBitmap("OCULTA");
  NeuronaBmp2 = recursos::LoadBitmap("SALIDA");
  Pen = plat::Pluma{plat::EstiloPluma::Guiones, 0, plat::Color{0, 0, 0}};
  Simulacion.NombreArchivo = titulo();
  Simulacion.Pantalla = std::make_unique<Grilla>();
  Simulacion.RedNeuronal.reset();
  Simulacion.Escala = 2;
  Simulacion.HayRed = 0;
  Simulacion.MostrarConex = 1;
  // Reads the fields set above, so it has to come after them; with HayRed at 0 the items that need
  // a network start gray.
  cambiaMenu();
  CMAbout();
}

void TKeltoWindow::WMDestroy() {
  NeuronaBmp0 = NeuronaBmp1 = NeuronaBmp2 = QImage();
  Pen = plat::Pluma{};
  cierraVistas();
}

// Leaves the two zoom items alone: CMZoomIn and CMZoomOut switch those as Escala reaches or leaves
// its limits.
void TKeltoWindow::cambiaMenu() {
  plat::Menu* menu = GetMenu();
  auto estado = [](bool habilitado) {
    return habilitado ? plat::EstadoItem::Habilitado : plat::EstadoItem::Gris;
  };
  menu->EnableMenuItem(CM_PROPAGAR, estado(Simulacion.HayRed));
  menu->EnableMenuItem(CM_GENERAR, estado(Simulacion.HayRed));
  // Pattern files need a feed-forward network as well as a loaded one, the same condition CMPropat
  // tests before it runs.
  menu->EnableMenuItem(CM_PROPAGAR_PATRONES, estado(Simulacion.HayRed && Simulacion.FeedForw));
  menu->EnableMenuItem(CM_DIAGRAMA_PESOS, estado(Simulacion.HayRed));
  menu->EnableMenuItem(CM_MAPA_RESPUESTA, estado(Simulacion.HayRed));
  menu->CheckMenuItem(CM_MOSTRAR_CONEXIONES, Simulacion.MostrarConex != 0);
  DrawMenuBar();
}

void TKeltoWindow::avisa(const std::string& texto, const std::string& titulo) {
  plat::MessageBox(this, texto, titulo, plat::Icono::Exclamacion, plat::Botones::Ok);
}

void TKeltoWindow::CMExit() {
  CloseWindow();
}

void TKeltoWindow::propagar() {
  if (!Simulacion.HayRed) return;
  Simulacion.RedNeuronal->propaga();
  // Propagation can change the output of many neurons, so the whole window is repainted and not
  // single cells.
  Invalidate();
}

void TKeltoWindow::CMAyuda() { plat::WinHelpContenido(kAyudaKelto); }

void TKeltoWindow::CMAbout() {
  plat::Dialogo acercaDe(this, plat::plantillaAcercaDe(plat::Programa::Kelto));
  acercaDe.Execute();
}

}  // namespace kelto
