#include "TRNMDIApp.h"

#include <algorithm>

#include "ArchivoRedDis.h"
#include "Ayuda.h"
#include "ComandosVexdra.h"
#include "Dialogo.h"
#include "EstadoEditor.h"
#include "Interaccion.h"
#include "MenuVexdra.h"
#include "NombresRed.h"
#include "Recursos.h"
#include "TMENSAJE.h"
#include "TRNWindow.h"
#include "Teclado.h"

namespace vexdra {

TRNMDIApp::TRNMDIApp(std::string titulo)
    : plat::VentanaMarco(std::move(titulo), plat::EstiloVentana().conIcono("VEXDRAAPPICON")) {
  SetMenu(std::make_unique<plat::Menu>(tablaMenuVexdra()));
  comun.Informativa = &static_cast<TMensajeWindow&>(agregaHija(std::make_unique<TMensajeWindow>(this)));
  registraComandos();
}

TRNMDIApp::~TRNMDIApp() = default;

void TRNMDIApp::conAyuda(int id, std::function<void()> manejador) {
  enComando(id, [this, id, manejador = std::move(manejador)] {
    if (comun.tfF1Pressed) {
      plat::WinHelpContexto(kAyudaVexdra, static_cast<std::uint32_t>(id));
      comun.tfF1Pressed = 0;
      return;
    }
    manejador();
  });
}

void TRNMDIApp::registraComandos() {
  conAyuda(CM_NUEVO, [this] { CMNuevo(); });
  conAyuda(CM_CARGAR, [this] { CMAbrirArchivo(); });
  conAyuda(CM_INCLUIR_RED, [this] { CMEncadenar(); });
  conAyuda(CM_TERMINAR, [this] { CMTerminar(); });
  conAyuda(CM_AYUDA, [this] { CMAyuda(); });
  conAyuda(CM_CASCADA, [this] { CMCascadeChildren(); });
  conAyuda(CM_DISTRIBUIR, [this] { CMTileChildren(); });
  conAyuda(CM_ARREGLAR_ICONOS, [this] { CMArrangeIcons(); });
  conAyuda(CM_CERRAR_TODO, [this] { CMCloseChildren(); });
  enComando(CM_MOSTRAR, [this] { CMMostrar(); });
  enComando(CM_ACERCA, [this] { CMAbout(); });
}

void TRNMDIApp::SetupWindow() {
  contAnonimo = 0;
  comun.hayClipBoard = 0;
  plat::Menu* menu = GetMenu();
  menu->EnableMenuItem(CM_PEGAR, plat::EstadoItem::Gris);
  for (int id : EstadoEditor::itemsDeVentana()) menu->EnableMenuItem(id, plat::EstadoItem::Gris);
  comun.mostrarConexiones = 1;
  CMAbout();
}

void TRNMDIApp::WMSize(int ancho, int alto) {
  ponAreaDocumentos(plat::Rect{0, 0, ancho, std::max(0, alto - 21)});
  comun.Informativa->MoveWindow(0, alto - 20, ancho, alto);
  comun.Informativa->Invalidate();
}

void TRNMDIApp::WMEnterIdle(bool desdeMenu) {
  comun.tfF1Pressed = 0;
  if (desdeMenu && plat::GetKeyState(plat::Tecla::F1)) {
    comun.tfF1Pressed = 1;
    eligeItemResaltado();
  }
}

void TRNMDIApp::CMNuevo() {
  std::string nombre = nombreAnonimo(contAnonimo);
  ++contAnonimo;
  creaHijaMDI(std::make_unique<TRNWindow>(this, comun, std::move(nombre)));
}

void TRNMDIApp::CMAbrirArchivo() {
  std::string ruta = "*.RED";
  if (!plat::interaccion().dialogoArchivo({this, plat::TipoArchivo::Abrir, "Cargar Red"}, ruta))
    return;
  creaHijaMDI(std::make_unique<TRNWindow>(this, comun, std::move(ruta)));
}

void TRNMDIApp::CMEncadenar() {
  std::string ruta = "*.RED";
  if (!plat::interaccion().dialogoArchivo({this, plat::TipoArchivo::Abrir, "Cargar Red"}, ruta))
    return;
  // Read aside: a file that cannot be included leaves the user's clipboard as it was.
  auto incluida = std::make_unique<RNClipBoard>();
  if (incluyeRed(ruta.c_str(), *incluida) != CargaRed::cargada ||
      !EstadoEditor::ocupaCeldasDistintas(*incluida)) {
    plat::MessageBox(this, "Formato de Archivo Incompatible.", "Error", plat::Icono::Exclamacion,
                     plat::Botones::Ok);
    return;
  }
  comun.RedClipBoard = std::move(incluida);
  GetMenu()->EnableMenuItem(CM_PEGAR, plat::EstadoItem::Habilitado);
  comun.hayClipBoard = 1;
}

void TRNMDIApp::CMTerminar() { CloseWindow(); }

void TRNMDIApp::CMMostrar() {
  comun.mostrarConexiones = comun.mostrarConexiones ? 0 : 1;
  GetMenu()->CheckMenuItem(CM_MOSTRAR, comun.mostrarConexiones == 1);
  TileChildren();
  CascadeChildren();
}

void TRNMDIApp::CMAyuda() { plat::WinHelpContexto(kAyudaVexdra, kTemaContenido); }

void TRNMDIApp::CMCascadeChildren() { CascadeChildren(); }

void TRNMDIApp::CMTileChildren() { TileChildren(); }

void TRNMDIApp::CMArrangeIcons() { ArrangeIcons(); }

void TRNMDIApp::CMCloseChildren() { CloseChildren(); }

void TRNMDIApp::CMAbout() {
  plat::Dialogo acercaDe(this, recursos::plantillaAcercaDe(recursos::Programa::Vexdra));
  acercaDe.Execute();
}

}  // namespace vexdra
