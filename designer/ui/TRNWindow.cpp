/*
 * Sets up an editing window and handles its commands, menu state, zoom keys and history. The
 * network, grid, selection and current mode live in Editor; this class turns platform events into
 * changes of that state and shows the result in the caption, the menu and the status line. A mode
 * command goes through entraEnModo, which stores the mode that later mouse actions follow.
 * Editor.Fase is nonzero during a drag, and keys and wheel are ignored until it returns to 0. Menu
 * and status line belong to the frame, so each window writes its own state into them when
 * activated.
 */
#include "designer/ui/TRNWindow.h"

#include "designer/model/ComandosVexdra.h"
#include "platform/Interaccion.h"
#include "designer/model/ModosEditor.h"
#include "designer/model/NombresRed.h"
#include "resources/Recursos.h"
#include "designer/ui/TMENSAJE.h"

namespace vexdra {

namespace {

plat::EstiloVentana estiloEditor() {
  return plat::EstiloVentana().conBarras().conIcono("VEXDRAWINICON");
}

// The pictures are drawn many times a paint: converted once to the surface's format.
QImage imagenDe(const char* nombre) {
  return recursos::LoadBitmap(nombre).convertToFormat(QImage::Format_RGB32);
}

}  // namespace

TRNWindow::TRNWindow(plat::Ventana* padre, Compartido& compartido, std::string Title)
    : plat::Ventana(padre, std::move(Title), estiloEditor()), comun(compartido) {
  // A cell is 100 pixels at scale 1. Escalar later sets 100 / Escala, so scale 4 gives 25.
  scroller().XUnit = scroller().YUnit = 100;
  SetRange(kLadoGrilla, kLadoGrilla);
  registraComandos();
  // The menu follows every step made, undone or redone.
  Editor.alCambiarHistorial = [this] { cambiaMenu(); };
}

TRNWindow::~TRNWindow() = default;

void TRNWindow::registraComandos() {
  struct Registro {
    int id;
    void (TRNWindow::*manejador)();
  };
  static constexpr Registro kComandos[] = {
      {CM_CORTAR, &TRNWindow::CMCortar},
      {CM_COPIAR, &TRNWindow::CMCopiar},
      {CM_PEGAR, &TRNWindow::CMPegar},
      {CM_MOVER, &TRNWindow::CMMover},
      {CM_SEL_BLOQUE, &TRNWindow::CMSelBloque},
      {CM_BLOQUE_ORIGEN, &TRNWindow::CMConectarPrimerBloque},
      {CM_BLOQUE_DESTINO, &TRNWindow::CMConectarSegundoBloque},
      {CM_COPIAR_PORTAPAPELES, &TRNWindow::CMCopiarAlClipBoard},
      {CM_ADD_ENTRADA, &TRNWindow::CMAddEntrada},
      {CM_ADD_OCULTA, &TRNWindow::CMAddOculta},
      {CM_ADD_SALIDA, &TRNWindow::CMAddSalida},
      {CM_DEL_NEURONA, &TRNWindow::CMDelNeurona},
      {CM_GET_NEURONA, &TRNWindow::CMGetNeurona},
      {CM_PUT_NEURONA, &TRNWindow::CMPutNeurona},
      {CM_MERGE_NEURONA, &TRNWindow::CMMergeNeurona},
      {CM_ADD_SINAPSIS, &TRNWindow::CMAddSinapsis},
      {CM_DEL_SINAPSIS, &TRNWindow::CMDelSinapsis},
      {CM_GET_SINAPSIS, &TRNWindow::CMGetSinapsis},
      {CM_PUT_SINAPSIS, &TRNWindow::CMPutSinapsis},
      {CM_DESHACER, &TRNWindow::CMDeshacer},
      {CM_REHACER, &TRNWindow::CMRehacer},
  };
  // Every command of the menu gives way to its help topic; the zoom commands come
  // from the system menu and have no help.
  ponAyudaComandos(kAyudaVexdra, comun.tfF1Pressed);
  const auto conAyuda = plat::ReglaAyuda::Con;
  // The member pointer is copied into the lambda, so the stored command does not refer to the loop
  // variable r.
  for (const Registro& r : kComandos) enComando(r.id, [this, f = r.manejador] { (this->*f)(); }, conAyuda);
  // The two save commands return an int, so they do not fit the table's void member pointers and
  // are registered apart.
  enComando(CM_GUARDAR, [this] { CMSalvarArchivo(); }, conAyuda);
  enComando(CM_GUARDAR_COMO, [this] { CMSalvarComoArchivo(); }, conAyuda);
}

void TRNWindow::SetupWindow() {
  AppendSystemMenu(CM_ZOOM_IN, "Acercar");
  AppendSystemMenu(CM_ZOOM_OUT, "Alejar");
  // Stays null for a window without parent; cambiaMenu and CanClose test for that before they
  // touch the menu.
  MenuPadre = padre() ? padre()->GetMenu() : nullptr;
  informa(kSinComando);
  NeuronaBmp0 = imagenDe("ENTRADA");
  NeuronaBmp1 = imagenDe("OCULTA");
  NeuronaBmp2 = imagenDe("SALIDA");
  Pen = plat::Pluma{plat::EstiloPluma::Guiones, 0, plat::Color{0, 0, 0}};
  Editor.NombreArchivo = titulo();
  Editor.Nuevo = 1;
  // Network and grid must both exist before Cargar, which fills the one and places its neurons in
  // the other.
  Editor.RedNeuronal = std::make_unique<RedNeuDis>();
  Editor.Pantalla = std::make_unique<Grilla>();
  if (esNombreArchivo(Editor.NombreArchivo)) {
    // Must come before Cargar, which sets Nuevo back to 1 when it refuses the file so that the
    // first save asks for a name.
    Editor.Nuevo = 0;
    Cargar(Editor.NombreArchivo, *Editor.RedNeuronal);
  }
  Editor.Comando = 0;
  Editor.Escala = kEscalaInicial;
  Escalar();
  Editor.Fase = 0;
  // A corner of -1 means no block is selected; entraEnModo tests for it before it uses the
  // corners.
  Editor.RSelWinTL = Editor.RSelWinBR = PosGrilla{-1, -1};
  Editor.EnPrimerBloque = 0;
  // Cleared after loading, so that a file just opened can be closed without the save question.
  Editor.Modif = 0;
  PoneTitulo();
  ScreenRect = plat::GetClipCursor();
  HCursor = plat::cursorFlecha();
  SetFocus();
}

void TRNWindow::WMDestroy() {
  NeuronaBmp0 = NeuronaBmp1 = NeuronaBmp2 = QImage();
  Pen = plat::Pluma{};
}

void TRNWindow::informa(const std::string& texto) {
  if (comun.Informativa) comun.Informativa->putTexto(texto);
}

void TRNWindow::avisa(const std::string& texto, const std::string& titulo) {
  plat::MessageBox(this, texto, titulo, plat::Icono::Exclamacion, plat::Botones::Ok);
}

Vista TRNWindow::vista() const {
  const plat::Scroller& s = scroller();
  // A copy of the scroll state at this moment: ask again after scrolling or zooming.
  return Vista{s.XUnit, s.YUnit, s.XPos, s.YPos};
}

void TRNWindow::PoneTitulo() { SetCaption(textoTitulo(Editor.NombreArchivo, Editor.Escala)); }

void TRNWindow::cambiaMenu() {
  if (!MenuPadre) return;
  // The enabled items depend on this window's state and on the clipboard shared by all windows.
  for (auto [id, habilitado] : Editor.estadoMenu(comun.hayClipBoard != 0))
    MenuPadre->EnableMenuItem(id, habilitado ? plat::EstadoItem::Habilitado : plat::EstadoItem::Gris);
  MenuPadre->ModifyMenu(CM_DESHACER, Editor.textoDeshacer());
  MenuPadre->ModifyMenu(CM_REHACER, Editor.textoRehacer());
}

void TRNWindow::CMDeshacer() {
  // When there is nothing to undo, deshace returns false and neither the drag state nor the
  // picture is touched.
  if (Editor.deshace()) trasHistorial();
}

void TRNWindow::CMRehacer() {
  if (Editor.rehace()) trasHistorial();
}

void TRNWindow::trasHistorial() {
  Editor.Fase = 0;
  Invalidate();
}

bool TRNWindow::CanClose() {
  // Only Cancel keeps the window open, and CMSalvarArchivo also returns it when no file was chosen
  // or writing failed. Answering No goes on to close and drops the changes.
  if (Editor.Modif == 1 && CMSalvarArchivo() == plat::IdCancelar) return false;
  if (MenuPadre) {
    // The menu is the frame's, so this window's entries are withdrawn here; a window activated
    // afterwards sets them again through cambiaMenu.
    for (int id : Editor.itemsDeVentana()) MenuPadre->EnableMenuItem(id, plat::EstadoItem::Gris);
    MenuPadre->ModifyMenu(CM_DESHACER, "&Deshacer");
    MenuPadre->ModifyMenu(CM_REHACER, "&Rehacer");
  }
  if (comun.Informativa) {
    comun.Informativa->putActual(PosGrilla{0, 0});
    comun.Informativa->putTexto(kSinVentanas);
  }
  return true;
}

void TRNWindow::WMMDIActivate(bool activa) {
  // The window losing activation leaves menu and status line alone; the one gaining it overwrites
  // them.
  if (!activa) return;
  // Entering the mode again brings back its text and cursor. A Comando that is no mode, such as
  // the initial 0, gives the neutral text.
  if (modo(Editor.Comando)) entraEnModo(Editor.Comando);
  else informa(kSinComando);
  cambiaMenu();
}

void TRNWindow::WMSysCommand(int id) {
  if (id == CM_ZOOM_IN) CMZoomIn();
  else if (id == CM_ZOOM_OUT) CMZoomOut();
}

bool TRNWindow::WMKeyDown(plat::TeclaCliente tecla, bool control) {
  // A drag's rubber band is drawn where the grid was: it must not move under it.
  if (Editor.Fase != 0) return true;
  if (control && tecla == plat::TeclaCliente::Mas) {
    // The key counts as handled even when zooming is disabled, so at the last scale it does not
    // reach the base class.
    if (systemMenuHabilitado(CM_ZOOM_IN)) CMZoomIn();
    return true;
  }
  if (control && tecla == plat::TeclaCliente::Menos) {
    if (systemMenuHabilitado(CM_ZOOM_OUT)) CMZoomOut();
    return true;
  }
  return plat::Ventana::WMKeyDown(tecla, control);
}

void TRNWindow::WMMouseWheel(int muescas, bool horizontal, bool control) {
  if (Editor.Fase != 0) return;
  // Without Ctrl the base class gets the wheel and scrolls.
  if (!control) return plat::Ventana::WMMouseWheel(muescas, horizontal, control);
  // One scale step a turn of the wheel, however many notches it carried.
  const int id = muescas > 0 ? CM_ZOOM_IN : CM_ZOOM_OUT;
  if (systemMenuHabilitado(id)) WMSysCommand(id);
}

// ---- the mode commands ----

void TRNWindow::entraEnModo(int id) {
  // An id that is no mode returns here, before Comando changes, so the current mode stays in
  // force.
  const std::optional<Modo> m = modo(id);
  if (!m) return;
  Editor.Comando = static_cast<std::int16_t>(id);
  informa(m->texto);
  // A mode that names no cursor keeps the one already in use.
  if (m->cursor) {
    HCursor = plat::LoadCursor(m->cursor);
    Editor.NewMouse = 1;
  }
  if (id == CM_MOVER) {
    Editor.rehaceRecuadro();
  } else if (id == CM_SEL_BLOQUE) {
    Editor.EnPrimerBloque = 0;
    const bool esquinas = Editor.RSelWinTL.X != -1 && Editor.RSelWinTL.Y != -1 && Editor.RSelWinBR.X != -1 &&
                          Editor.RSelWinBR.Y != -1;
    // The corners are validated only once both are set, and the frame is put on the grid only for
    // the result 0. After SetupWindow the corners are (-1, -1), so nothing is framed.
    if (esquinas && Editor.Pantalla->validaRecuadro(Editor.RSelWinTL, Editor.RSelWinBR) == 0)
      Editor.Pantalla->putRecuadro(Editor.RSelWinTL, Editor.RSelWinBR);
  }
  // Modes without this flag leave Fase as it is.
  if (m->terminaArrastre) Editor.Fase = 0;
}

// These commands only switch the mode; the grid changes on a later mouse press or release. Each is
// a method of its own because kComandos holds pointers to methods without arguments.
void TRNWindow::CMPegar() { entraEnModo(CM_PEGAR); }
void TRNWindow::CMMover() { entraEnModo(CM_MOVER); }
void TRNWindow::CMSelBloque() { entraEnModo(CM_SEL_BLOQUE); }
void TRNWindow::CMAddEntrada() { entraEnModo(CM_ADD_ENTRADA); }
void TRNWindow::CMAddOculta() { entraEnModo(CM_ADD_OCULTA); }
void TRNWindow::CMAddSalida() { entraEnModo(CM_ADD_SALIDA); }
void TRNWindow::CMDelNeurona() { entraEnModo(CM_DEL_NEURONA); }
void TRNWindow::CMGetNeurona() { entraEnModo(CM_GET_NEURONA); }
void TRNWindow::CMMergeNeurona() { entraEnModo(CM_MERGE_NEURONA); }
void TRNWindow::CMAddSinapsis() { entraEnModo(CM_ADD_SINAPSIS); }
void TRNWindow::CMDelSinapsis() { entraEnModo(CM_DEL_SINAPSIS); }
void TRNWindow::CMGetSinapsis() { entraEnModo(CM_GET_SINAPSIS); }

}  // namespace vexdra
