/*
 * Ties the menu commands and a periodic timer to the training state. The constructor builds both
 * bars and binds the commands; SetupWindow then starts the timer, which trains only on ticks that
 * find Estado.Iterando set. CMEntrenar and CMParar change that flag and swap the bars, while a run
 * that ends by itself is closed from WMTimer. The bars must swap once per change of the flag, or
 * the wrong one is shown.
 */
#include "trainer/ui/MurvorenaWindow.h"

#include "platform/AcercaDe.h"
#include "platform/Aplicacion.h"
#include "platform/Ayuda.h"
#include "trainer/ui/ComandosMurvo.h"
#include "trainer/ui/MenuMurvo.h"
#include "platform/Dialogo.h"
#include "platform/Interaccion.h"
#include "trainer/model/PasoEntrenamiento.h"
#include "trainer/ui/TEntrenaDialog.h"

namespace murvo {

namespace {

constexpr int kTemporizador = 0;
// With at most one iteration a tick, 50 ms limits a run to about 20 iterations a second.
constexpr int kPeriodoMs = 50;
constexpr const char* kSinDialogoParametros =
    "El algoritmo no pudo abrir su diálogo de parámetros: falta su biblioteca de diálogos "
    "(libDialogosAlgoritmos.so.1) en la carpeta del algoritmo.";

// Panel and chart texts are placed at fixed pixels (values at x = 520, the status line at y =
// 298), so a smaller window would cut them off.
plat::EstiloVentana estiloMurvo() {
  plat::EstiloVentana e;
  e.redimensionable = false;
  e.maximizar = false;
  e.ancho = 600;
  e.alto = 340;
  e.icono = "ICON";
  return e;
}

}  // namespace

MurvorenaWindow::MurvorenaWindow(plat::Ventana* padre, std::string titulo)
    : plat::Ventana(padre, std::move(titulo), estiloMurvo()),
      HMenuProv(std::make_unique<plat::Menu>(tablaMenuParar())) {
  SetMenu(std::make_unique<plat::Menu>(tablaMenuPrincipal()));
  registraComandos();
}

MurvorenaWindow::~MurvorenaWindow() { KillTimer(kTemporizador); }

void MurvorenaWindow::registraComandos() {
  using plat::ReglaAyuda;
  ponAyudaComandos(kAyudaMurvo, Estado.tfF1Pressed);
  enComando(CM_CARGAR_RED, [this] { CMAbrirArchivo(); }, ReglaAyuda::Con);
  enComando(CM_GUARDAR_RED, [this] { CMSalvarArchivo(); }, ReglaAyuda::Con);
  enComando(CM_GUARDAR_COMO, [this] { CMSalvarComoArchivo(); }, ReglaAyuda::Con);
  enComando(CM_INICIALIZA, [this] { CMInicializa(); }, ReglaAyuda::Con);
  enComando(CM_CARGAR_PATRONES, [this] { CMAbrirPatron(); }, ReglaAyuda::Con);
  enComando(CM_TERMINAR, [this] { CMExit(); }, ReglaAyuda::Con);
  enComando(CM_LIMITES, [this] { CMOpciones(); }, ReglaAyuda::Con);
  enComando(CM_ALGORITMO, [this] { CMAbrirAlgoritmo(); }, ReglaAyuda::Con);
  enComando(CM_PARAMETROS, [this] { CMParametros(); }, ReglaAyuda::Con);
  enComando(CM_GENERALIZA, [this] { CMGeneraliza(); }, ReglaAyuda::Con);
  enComando(CM_VISTA_VIVA, [this] { CMVistaViva(); }, ReglaAyuda::Con);
  enComando(CM_ENTRENAR, [this] { CMEntrenar(); }, ReglaAyuda::Con);
  enComando(CM_CONTENIDO, [this] { CMAyuda(); }, ReglaAyuda::Sin);
  enComando(CM_ACERCA, [this] { CMAbout(); }, ReglaAyuda::Sin);
  enComando(CM_PARAR, [this] { CMParar(); }, ReglaAyuda::Sin);
}

void MurvorenaWindow::SetupWindow() {
  // The about box holds this method until it is closed, so the timer and the grayed items are set
  // up first.
  creaTemporizador();
  cambiaMenu();
  CMAbout();
}

void MurvorenaWindow::creaTemporizador() {
  // Starting at Retry lets the first failure enter the loop, which ends with a timer or with
  // Cancel. Without a timer no iteration could run, so Cancel quits the program.
  int respuesta = plat::IdReintentar;
  bool creado = SetTimer(kTemporizador, kPeriodoMs);
  while (!creado && respuesta == plat::IdReintentar) {
    respuesta = plat::MessageBox(tieneFoco() ? this : nullptr, "No se pudo crear 'TIMER'",
                                 "Error...", plat::Icono::Ninguno,
                                 plat::Botones::ReintentarCancelar);
    if (respuesta == plat::IdReintentar) creado = SetTimer(kTemporizador, kPeriodoMs);
  }
  if (!creado) plat::PostQuitMessage(0);
}

plat::Menu* MurvorenaWindow::menuPrincipal() {
  plat::Menu* mostrado = GetMenu();
  // While the stop menu is shown, the main one is the bar held in HMenuProv.
  return mostrado != nullptr && mostrado->existe(CM_CARGAR_RED) ? mostrado : HMenuProv.get();
}

void MurvorenaWindow::cambiaMenu() {
  plat::Menu* m = menuPrincipal();
  auto estado = [](std::int16_t flag) {
    return flag ? plat::EstadoItem::Habilitado : plat::EstadoItem::Gris;
  };
  // The flags open the menu step by step: a plug-in allows loading a network, a network allows
  // loading patterns, and patterns allow training.
  m->EnableMenuItem(CM_CARGAR_RED, estado(Estado.HayAlgoritmo));
  for (int id : {CM_GUARDAR_RED, CM_GUARDAR_COMO, CM_INICIALIZA, CM_CARGAR_PATRONES,
                 CM_PARAMETROS}) {
    m->EnableMenuItem(id, estado(Estado.HayRed));
  }
  m->EnableMenuItem(CM_GENERALIZA, estado(Estado.HayPatron));
  m->EnableMenuItem(CM_ENTRENAR, estado(Estado.HayPatron));
  m->CheckMenuItem(CM_GENERALIZA, Estado.HayGenera != 0);
  DrawMenuBar();
}

// SetMenu hands back the bar it replaces, which becomes the held one, so a second call undoes the
// first.
void MurvorenaWindow::cambiaBarraDeMenu() { HMenuProv = SetMenu(std::move(HMenuProv)); }

void MurvorenaWindow::WMTimer(int) {
  ResultadoPaso r = pasoEntrenamiento(Estado, libreria.entradas());
  if (!r.itero) return;
  if (r.dibujaMuestra) dibujaMuestra(r.ite);
  if (r.repinta || r.saturada) Invalidate();
  // The best network goes back before the live view's last picture, which shows it.
  if (r.termino) conservaMejor();
  actualizaVistaViva(r.termino);
  // The step has already cleared Iterando, so only the bar is left to change.
  if (r.termino) cambiaBarraDeMenu();
  if (r.diverge)
    plat::MessageBox(this, "La Red divergio: su error ya no es un numero...!!!",
                     "Error entrenando Red", plat::Icono::Informacion, plat::Botones::Ok);
}

void MurvorenaWindow::CMEntrenar() {
  // Only from the main menu: the stop menu is shown exactly while a run goes on.
  if (!Estado.HayRed || !Estado.HayPatron || Estado.Iterando) return;
  Estado.Modif = 1;
  // A count of 0 makes the first tick sample 0, which sets the chart scales and repaints
  // everything.
  Estado.iterar = 0;
  preparaTemprana();
  Estado.Iterando = 1;
  Estado.Saturacion.reinicia();
  ritmoVista.reinicia();  // the live view shows the run's first iteration at once
  cambiaBarraDeMenu();
}

// Unlike CMEntrenar, keeps the counter and the saturation watch: a run stopped at 130 iterations
// goes on from 130.
void MurvorenaWindow::reanuda() {
  if (!Estado.HayRed || !Estado.HayPatron || Estado.Iterando) return;
  Estado.Iterando = 1;
  cambiaBarraDeMenu();
}

void MurvorenaWindow::CMParar() {
  // CanClose calls this with no run in progress too; a swap then would bring up the stop menu.
  if (!Estado.Iterando) return;
  Estado.Iterando = 0;
  conservaMejor();
  cambiaBarraDeMenu();
}

void MurvorenaWindow::CMOpciones() {
  // The dialog works on a copy, so leaving it without Ok changes no limit.
  Estructura datos{Estado.IteraMax, Estado.ErrorMax, Estado.Paciencia};
  TEntrenaDialog dialogo(this, &datos);
  if (dialogo.Execute() != plat::IdOk) return;
  Estado.ErrorMax = datos.error;
  Estado.IteraMax = datos.iter;
  Estado.Paciencia = datos.paciencia;
  Invalidate();
}

void MurvorenaWindow::CMParametros() {
  if (!Estado.HayRed) return;  // the plug-in's entries need a loaded network
  // A plug-in whose dialog library is not beside it shows nothing and says why only
  // on the standard error, which a window program's user does not see.
  if (libreria.entradas().parametros(widget()) == PARAMETROS_SIN_DIALOGO)
    plat::MessageBox(this, kSinDialogoParametros, "Parámetros del Algoritmo", plat::Icono::Exclamacion,
                     plat::Botones::Ok);
}

void MurvorenaWindow::CMInicializa() {
  if (!Estado.HayRed) return;
  libreria.entradas().inicializaPeso();
  actualizaVistaViva(true);
}

void MurvorenaWindow::CMExit() {
  CloseWindow();
}

void MurvorenaWindow::CMAyuda() { plat::WinHelpContenido(kAyudaMurvo); }

void MurvorenaWindow::CMAbout() {
  plat::Dialogo acercaDe(this, plat::plantillaAcercaDe(plat::Programa::Murvo));
  acercaDe.Execute();
}

}  // namespace murvo
