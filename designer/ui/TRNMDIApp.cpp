/*
 * Runs the designer's main frame: it builds the menu and status line, ties command ids to methods
 * and opens editing windows. The windows get a reference to comun, through which they share the
 * clipboard, the folders, the help flag, the connection switch and the status line. A file reaches
 * the program in two ways: as the document of a new window, or as a block in the clipboard that
 * waits to be pasted. The constructor sets the menu before SetupWindow grays its items.
 */
#include "designer/ui/TRNMDIApp.h"

#include <algorithm>

#include "designer/model/ArchivoRedDis.h"
#include "platform/Ayuda.h"
#include "designer/model/ComandosVexdra.h"
#include "platform/Dialogo.h"
#include "designer/model/EstadoEditor.h"
#include "platform/Interaccion.h"
#include "designer/ui/MenuVexdra.h"
#include "designer/model/NombresRed.h"
#include "platform/AcercaDe.h"
#include "designer/ui/TMENSAJE.h"
#include "designer/ui/TRNWindow.h"

namespace vexdra {

TRNMDIApp::TRNMDIApp(std::string titulo)
    : ConCompartido(), plat::VentanaMarco(std::move(titulo), plat::EstiloVentana().conIcono("VEXDRAAPPICON")) {
  SetMenu(std::make_unique<plat::Menu>(tablaMenuVexdra()));
  // agregaHija takes over the status line; comun keeps a plain pointer to it, which WMSize and the
  // editing windows use.
  comun.Informativa = &static_cast<TMensajeWindow&>(agregaHija(std::make_unique<TMensajeWindow>(this)));
  registraComandos();
}

TRNMDIApp::~TRNMDIApp() = default;

void TRNMDIApp::registraComandos() {
  // The frame and its windows share one menu-help flag: F1 in the frame's menu
  // reaches the active window's command too.
  ponAyudaComandos(kAyudaVexdra, comun.tfF1Pressed);
  const auto con = plat::ReglaAyuda::Con;
  enComando(CM_NUEVO, [this] { CMNuevo(); }, con);
  enComando(CM_CARGAR, [this] { CMAbrirArchivo(); }, con);
  enComando(CM_INCLUIR_RED, [this] { CMEncadenar(); }, con);
  enComando(CM_TERMINAR, [this] { CMTerminar(); }, con);
  // With F1 "&Contenido" shows its own topic 24410; chosen plainly, the contents 24411.
  enComando(CM_AYUDA, [this] { CMAyuda(); }, con);
  enComando(CM_CASCADA, [this] { CMCascadeChildren(); }, con);
  enComando(CM_DISTRIBUIR, [this] { CMTileChildren(); }, con);
  enComando(CM_ARREGLAR_ICONOS, [this] { CMArrangeIcons(); }, con);
  enComando(CM_CERRAR_TODO, [this] { CMCloseChildren(); }, con);
  // These last two take the rule Sin, unlike the commands above.
  enComando(CM_MOSTRAR, [this] { CMMostrar(); }, plat::ReglaAyuda::Sin);
  enComando(CM_ACERCA, [this] { CMAbout(); }, plat::ReglaAyuda::Sin);
}

void TRNMDIApp::SetupWindow() {
  contAnonimo = 0;
  comun.hayClipBoard = 0;
  plat::Menu* menu = GetMenu();
  menu->EnableMenuItem(CM_PEGAR, plat::EstadoItem::Gris);
  // The same list is grayed again when an editing window closes, in TRNWindow::CanClose.
  for (int id : EstadoEditor::itemsDeVentana()) menu->EnableMenuItem(id, plat::EstadoItem::Gris);
  comun.mostrarConexiones = 1;
  // Shown last, when the counters and menu items already have their starting state.
  CMAbout();
}

void TRNMDIApp::WMSize(int ancho, int alto) {
  // With a height of 300 the documents end at 279 and the status line starts at 280. A height
  // below 21 would give a negative value, which max turns into 0.
  ponAreaDocumentos(plat::Rect{0, 0, ancho, std::max(0, alto - 21)});
  comun.Informativa->MoveWindow(0, alto - 20, ancho, alto);
  comun.Informativa->Invalidate();
}

void TRNMDIApp::CMNuevo() {
  // The name uses the counter before it is raised, so the first new window after SetupWindow is
  // named from 0.
  std::string nombre = nombreAnonimo(contAnonimo);
  ++contAnonimo;
  creaHijaMDI(std::make_unique<TRNWindow>(this, comun, std::move(nombre)));
}

void TRNMDIApp::CMAbrirArchivo() {
  std::string ruta = "*.RED";
  // ruta goes in as the file pattern and comes back as the chosen path; when the dialog yields
  // none, no window is created.
  if (!comun.carpetas.pide({this, plat::TipoArchivo::Abrir, "Cargar Red"}, ruta)) return;
  creaHijaMDI(std::make_unique<TRNWindow>(this, comun, std::move(ruta)));
}

void TRNMDIApp::abreArchivos(const std::vector<std::string>& rutas) {
  for (const std::string& ruta : rutas) creaHijaMDI(std::make_unique<TRNWindow>(this, comun, ruta));
}

void TRNMDIApp::CMEncadenar() {
  std::string ruta = "*.RED";
  if (!comun.carpetas.pide({this, plat::TipoArchivo::Abrir, "Cargar Red"}, ruta)) return;
  // Read aside: a file that cannot be included leaves the user's clipboard as it was.
  auto incluida = std::make_unique<RNClipBoard>();
  // The cells are compared only if the file was loaded. Both tests must pass, since the grid holds
  // one neuron per cell.
  if (incluyeRed(ruta.c_str(), *incluida) != CargaRed::cargada ||
      !EstadoEditor::ocupaCeldasDistintas(*incluida)) {
    plat::MessageBox(this, "Formato de Archivo Incompatible.", "Error", plat::Icono::Exclamacion,
                     plat::Botones::Ok);
    return;
  }
  comun.RedClipBoard = std::move(incluida);
  GetMenu()->EnableMenuItem(CM_PEGAR, plat::EstadoItem::Habilitado);
  // The flag tells the windows the same as the menu item: cambiaMenu hands it to estadoMenu at
  // each update, so paste is judged with the block in mind.
  comun.hayClipBoard = 1;
}

void TRNMDIApp::CMTerminar() { CloseWindow(); }

void TRNMDIApp::CMMostrar() {
  comun.mostrarConexiones = comun.mostrarConexiones ? 0 : 1;
  GetMenu()->CheckMenuItem(CM_MOSTRAR, comun.mostrarConexiones == 1);
  // Arranging repaints every window; the one the user maximized stays maximized.
  plat::Ventana* maximizada = hijaMaximizada();
  // The cascade comes second, so the windows end up cascaded even if the user had tiled them.
  TileChildren();
  CascadeChildren();
  if (maximizada) maximizaHija(*maximizada);
}

void TRNMDIApp::CMAyuda() { plat::WinHelpContexto(kAyudaVexdra, kTemaContenido); }

void TRNMDIApp::CMCascadeChildren() { CascadeChildren(); }

void TRNMDIApp::CMTileChildren() { TileChildren(); }

void TRNMDIApp::CMArrangeIcons() { ArrangeIcons(); }

void TRNMDIApp::CMCloseChildren() { CloseChildren(); }

void TRNMDIApp::CMAbout() {
  plat::Dialogo acercaDe(this, plat::plantillaAcercaDe(plat::Programa::Vexdra));
  acercaDe.Execute();
}

}  // namespace vexdra
