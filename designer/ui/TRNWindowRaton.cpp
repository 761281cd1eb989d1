// The mouse: the press, the drag with its rubber bands and automatic scrolling,
// the release, and the mode cursor.
#include "designer/model/ComandosVexdra.h"
#include "platform/Cursor.h"
#include "designer/ui/DIACONEX.h"
#include "designer/ui/DIANEURO.h"
#include "platform/Interaccion.h"
#include "designer/model/ModosEditor.h"
#include "designer/ui/TMENSAJE.h"
#include "designer/ui/TRNWindow.h"

namespace vexdra {

// Draws with an inverting raster operation: the same line drawn twice restores the pixels under
// it. Showing and erasing a band are therefore the same call, and erasing works only with exactly
// the end points used for drawing.
void TRNWindow::DibujaLinea(plat::Punto p1, plat::Punto p2) {
  // A line of no length was never drawn: inverting its one pixel would leave a dot.
  if (p1 == p2) return;
  plat::Contexto dc = GetDC();
  dc.SelectObject(Pen);
  dc.SelectObject(plat::Brocha::Hueca);
  dc.SetROP2(plat::OperacionRaster::NoXorPluma);
  dc.MoveTo(p1.x, p1.y);
  dc.LineTo(p2.x, p2.y);
}

// Erases the band by drawing it again at RSel, so RSel must still hold the band last drawn. Just
// after a press in a line mode both ends are the same point and DibujaLinea does nothing.
void TRNWindow::borraBanda() {
  if (Editor.Comando == CM_SEL_BLOQUE) GetDC().DrawFocusRect(RSel);
  else if (esModoLinea(Editor.Comando)) DibujaLinea({RSel.left, RSel.top}, {RSel.right, RSel.bottom});
}

// ---- press ----

void TRNWindow::WMLButtonDown(plat::Punto) {
  PosGrilla actual;
  ScreenToGrilla(actual);
  // A press beyond the grid starts no drag, and returns before the pointer is confined.
  if (actual.X >= kLadoGrilla || actual.Y >= kLadoGrilla) {
    Editor.Fase = 0;
    return;
  }
  Editor.Fase = 1;
  // The confinement in force before the press is kept in ScreenRect, so that WMLButtonUp or
  // consultaNeurona can put it back.
  ScreenRect = plat::GetClipCursor();
  const plat::Rect c = GetClientRect();
  // ClipCursor works in screen coordinates, so both corners are converted. The resulting rClient
  // also gives WMNCHitTest the edges that start scrolling.
  const plat::Punto ini = ClientToScreen({c.left, c.top});
  const plat::Punto fin = ClientToScreen({c.right, c.bottom});
  rClient = plat::Rect{ini.x, ini.y, fin.x, fin.y};
  plat::ClipCursor(rClient);
  const plat::Cursor previo = plat::SetCursor(plat::cursorEspera());
  actuaAlPulsar(actual, previo);
  plat::SetCursor(previo);
}

// Runs the current mode's action for a press on the grid. The modes that may open a dialog or a
// message also get the cursor from before the press, to show it again in place of the wait cursor.
void TRNWindow::actuaAlPulsar(PosGrilla actual, const plat::Cursor& previo) {
  if (esModoAgregar(Editor.Comando)) {
    // The neuron type is the command's distance from CM_ADD_ENTRADA: that command itself gives 0,
    // the next one 1. Only a nonzero result, a neuron really added, repaints the cell.
    if (Editor.agregaNeurona(actual, static_cast<std::uint16_t>(Editor.Comando - CM_ADD_ENTRADA)) != 0)
      InvalidateRect(RectInvClient(actual, actual));
  } else if (Editor.Comando == CM_DEL_NEURONA) {
    if (Editor.borraNeurona(actual)) Invalidate();
  } else if (Editor.Comando == CM_GET_NEURONA) {
    consultaNeurona(actual, previo);
  } else if (esModoLinea(Editor.Comando)) {
    // A line has to start on a neuron. On an empty cell Fase goes back to 0, so moving draws no
    // band, and the release only repaints and frees the pointer.
    if (Editor.idEn(actual) == 0) {
      Editor.Fase = 0;
      return;
    }
    Editor.Anterior = actual;
    const plat::Punto p = salidaLinea(actual, vista(), Editor.Escala);
    RSel = plat::Rect{p.x, p.y, p.x, p.y};
  } else if (Editor.Comando == CM_SEL_BLOQUE) {
    Editor.Anterior = actual;
    // The old selection's area is marked for repainting before its corner is overwritten with -1,
    // since the rectangle is worked out from those corners.
    InvalidateRect(RectInvClient(Editor.RSelWinTL, Editor.RSelWinBR));
    Editor.RSelWinTL = PosGrilla{-1, -1};
    const plat::Rect celda = RectInvClient(actual, actual);
    RSel = plat::Rect{celda.left, celda.top, celda.left, celda.top};
  } else if (Editor.Comando == CM_MOVER) {
    if (Editor.mueveBloque(actual)) Invalidate();
  } else if (Editor.Comando == CM_PEGAR) {
    pegaEn(actual, previo);
  }
}

// The dialog edits a copy, so the network changes only through modificaNeurona after OK.
void TRNWindow::consultaNeurona(PosGrilla actual, const plat::Cursor& previo) {
  const std::uint16_t id = Editor.idEn(actual);
  if (id == 0) return;
  Neurona copia = Editor.RedNeuronal->consulta(id);
  // The drag ends before the dialog opens: the pointer would otherwise stay confined to the client
  // area, and Fase would still announce a drag.
  plat::ClipCursor(ScreenRect);
  Editor.Fase = 0;
  plat::SetCursor(previo);  // the dialog is not waited for
  TNeuronaDialog dialogo(this, "DIANEURONA", &copia);
  if (dialogo.Execute() != plat::IdOk) return;
  Editor.modificaNeurona(id, copia);
  InvalidateRect(RectInvClient(actual, actual));
}

void TRNWindow::pegaEn(PosGrilla actual, const plat::Cursor& previo) {
  // The old selection's corners are saved before pega runs, so that its area can be repainted
  // afterwards whatever the paste does to the selection.
  const PosGrilla seleccionTL = Editor.RSelWinTL, seleccionBR = Editor.RSelWinBR;
  PosGrilla destino;
  const ResultadoPegado r = Editor.pega(*comun.RedClipBoard, actual, destino);
  if (r == ResultadoPegado::hecho) {
    InvalidateRect(RectInvClient(seleccionTL, seleccionBR));
    cambiaMenu();
    InvalidateRect(RectInvClient(actual, destino));
    return;
  }
  // A refused paste ends the drag at once, before its box.
  WMLButtonUp(plat::Punto{});
  // WMLButtonUp puts back the cursor it found, which here is the wait cursor of the press. The one
  // from before the press is therefore set again before the message.
  plat::SetCursor(previo);
  switch (r) {
    case ResultadoPegado::sinEspacio:
      avisa("Espacio ocupado o insuficiente para pegar la red", "Precaucion");
      break;
    case ResultadoPegado::vacio:
      avisa("El porta papeles no tiene neuronas: no se pegó nada", "Precaucion");
      break;
    case ResultadoPegado::sinConexiones:
      avisa("La red no admite más de 65535 conexiones: no se pegó nada", "Precaucion");
      break;
    case ResultadoPegado::sinIds:
      avisa("La red no admite tantas neuronas: no se pegó nada", "Precaucion");
      break;
    case ResultadoPegado::hecho:
      break;
  }
}

// ---- drag ----

void TRNWindow::WMNCHitTest(plat::Punto pantalla, plat::ZonaPuntero zona) {
  // Without a drag, or when the window has lost the focus or is an icon, no band is touched; a
  // pointer over the client area only asks for the mode cursor again.
  if (Editor.Fase == 0 || !tieneFoco() || IsIconic()) {
    if (zona == plat::ZonaPuntero::Cliente) Editor.NewMouse = 1;
    return;
  }
  PosGrilla actual;
  ScreenToGrilla(actual);
  // The old band goes before any scrolling, while RSel still names the pixels it was drawn on.
  borraBanda();
  plat::Rect nueva;
  if (Editor.Comando == CM_SEL_BLOQUE) {
    nueva = RectInvClient(Editor.Anterior, actual);
  } else if (esModoLinea(Editor.Comando)) {
    const plat::Punto p1 = salidaLinea(Editor.Anterior, vista(), Editor.Escala);
    const plat::Punto p2 = entradaLinea(actual, vista(), Editor.Escala);
    nueva = plat::Rect{p1.x, p1.y, p2.x, p2.y};
  }
  // Touching an edge of the client area (the pointer is confined to it) scrolls one cell.
  if (pantalla.y == rClient.top) {
    GrillaToScreen(actual);
    ScrollBy(0, -1);
  }
  // The bottom edge lies just outside the rectangle, so the last row the confined pointer can
  // reach is one less: with rClient.bottom at 400, row 399 scrolls. The right edge works the same
  // way.
  if (pantalla.y == rClient.bottom - 1) {
    GrillaToScreen(actual);
    ScrollBy(0, 1);
  }
  if (pantalla.x == rClient.left) {
    GrillaToScreen(actual);
    ScrollBy(-1, 0);
  }
  if (pantalla.x == rClient.right - 1) {
    GrillaToScreen(actual);
    ScrollBy(1, 0);
  }
  Editor.NewMouse = 1;
  // A scroll asked for a repaint: it goes first, so it never wipes half of the band.
  UpdateWindow();
  // RSel keeps the band about to be drawn, which the next move or the release will need to erase
  // it.
  RSel = nueva;
  if (Editor.Comando == CM_SEL_BLOQUE) GetDC().DrawFocusRect(RSel);
  else if (esModoLinea(Editor.Comando)) DibujaLinea({RSel.left, RSel.top}, {RSel.right, RSel.bottom});
}

// Hands out HCursor once per request: reading it clears NewMouse, and until someone sets it again
// the answer is nullopt.
std::optional<plat::Cursor> TRNWindow::WMSetCursor(plat::ZonaPuntero) {
  if (Editor.NewMouse != 1) return std::nullopt;
  Editor.NewMouse = 0;
  return HCursor;
}

void TRNWindow::WMMouseMove(plat::Punto, plat::Punto, bool) {
  if (!tieneFoco() || IsIconic() || !comun.Informativa) return;
  PosGrilla celda;
  ScreenToGrilla(celda);
  comun.Informativa->putActual(celda);
}

// ---- release ----

void TRNWindow::WMLButtonUp(plat::Punto) {
  // The pointer is freed before anything else, so it is no longer confined however the drag ends.
  plat::ClipCursor(ScreenRect);
  PosGrilla actual;
  ScreenToGrilla(actual);
  const plat::Punto pantalla = plat::GetCursorPos();
  const plat::Cursor previo = plat::SetCursor(plat::cursorEspera());
  // A release over another window, or with Fase already 0 because the press was refused or handled
  // by a dialog, performs no action.
  if (plat::WindowFromPoint(pantalla) != this || Editor.Fase == 0) {
    Invalidate();  // also erases any rubber band
  } else if (esModoLinea(Editor.Comando)) {
    terminaLinea(actual, previo);
  } else if (Editor.Comando == CM_SEL_BLOQUE) {
    terminaSeleccion(actual);
  }
  plat::SetCursor(previo);
  Editor.Fase = 0;
}

// Finishes a drag from the cell in Anterior to the cell under the pointer. The band is erased
// first, so a drag that ends on an empty cell leaves no line behind.
void TRNWindow::terminaLinea(PosGrilla actual, const plat::Cursor& previo) {
  const std::uint16_t origen = Editor.idEn(Editor.Anterior);
  // fusiona takes no arguments, so the target cell has to be in the editor before it is called.
  if (Editor.Comando == CM_MERGE_NEURONA) Editor.Presente = actual;
  DibujaLinea({RSel.left, RSel.top}, {RSel.right, RSel.bottom});
  RSel = plat::Rect{};
  const std::uint16_t destino = Editor.idEn(actual);  // 0 also beyond the grid
  if (destino == 0) return;
  if (Editor.Comando == CM_ADD_SINAPSIS) {
    if (Editor.agregaConexion(origen, destino) == AltaConexion::redLlena) {
      plat::SetCursor(previo);
      avisa("La red no admite más de 65535 conexiones", "Precaucion");
    }
    InvalidateRect(RectInvClient(Editor.Anterior, actual));
  } else if (Editor.Comando == CM_DEL_SINAPSIS) {
    Editor.borraConexion(origen, destino);
    InvalidateRect(RectInvClient(Editor.Anterior, actual));
  } else if (Editor.Comando == CM_GET_SINAPSIS) {
    Conexion registro = Editor.RedNeuronal->consulta(origen, destino);
    // Id 0 stands for no neuron, so a record whose origin is 0 means these two neurons have no
    // connection to edit.
    if (registro.getDesde() == 0) return;
    plat::SetCursor(previo);  // the dialog is not waited for
    TConexionDialog dialogo(this, "DIACONEXION", &registro);
    if (dialogo.Execute() != plat::IdOk) return;
    Editor.modificaUnaConexion(origen, destino, registro);
    // The area comes from the positions stored for both neurons, not from the cells where the drag
    // began and ended.
    InvalidateRect(RectInvClient(Editor.Pantalla->Posiciones[origen], Editor.Pantalla->Posiciones[destino]));
  } else if (Editor.Comando == CM_MERGE_NEURONA) {
    if (Editor.fusiona()) Invalidate();
  }
}

void TRNWindow::terminaSeleccion(PosGrilla actual) {
  Editor.seleccionaBloque(actual);
  cambiaMenu();
  // The band last drawn is erased where it is, which may differ from the clamped selection.
  GetDC().DrawFocusRect(RSel);
  // Worked out only after seleccionaBloque has settled Presente. Repainting this area lets Paint
  // draw the selection frame.
  RSel = RectInvClient(Editor.Anterior, Editor.Presente);
  InvalidateRect(RSel);
}

// ---- coordinates ----

void TRNWindow::ScreenToGrilla(PosGrilla& Point) {
  // Takes the pointer's present position instead of the point carried by the mouse message, which
  // the handlers here ignore. The cell may lie beyond the grid, so callers that need a real one
  // must check it.
  Point = celdaDeCliente(ScreenToClient(plat::GetCursorPos()), vista());
}

// Moves the mouse pointer itself to the cell; the caller gets no coordinates back. The edge
// scrolling uses it just before each ScrollBy.
void TRNWindow::GrillaToScreen(PosGrilla& Point) {
  plat::SetCursorPos(ClientToScreen(clienteDeCelda(Point, vista())));
}

plat::Rect TRNWindow::RectInvClient(PosGrilla ini, PosGrilla fin) {
  return rectInvClient(ini, fin, vista());
}

plat::Rect TRNWindow::RectInvWindow(PosGrilla ini, PosGrilla fin) {
  return rectInvWindow(ini, fin, vista());
}

// The qualified name reaches the free function; a plain ordena would find this method again and
// recurse.
void TRNWindow::ordena(PosGrilla& ini, PosGrilla& fin) { vexdra::ordena(ini, fin); }

}  // namespace vexdra
