// Drawing the network at the window's scale, the zoom commands and the picture
// put on the system clipboard.
#include <algorithm>

#include <QImage>

#include "designer/model/ComandosVexdra.h"
#include "platform/Cursor.h"
#include "designer/ui/DibujoConexiones.h"
#include "platform/Portapapeles.h"
#include "designer/ui/TMENSAJE.h"
#include "designer/ui/TRNWindow.h"

namespace vexdra {

namespace {

// The cells whose pictures may meet the span [desde, hasta) of pixels.
std::pair<int, int> celdasEntre(int desde, int hasta, int escala) {
  const int primera = std::max(0, desde * escala / 100 - 1);
  const int ultima = std::min(kLadoGrilla - 1, hasta * escala / 100 + 1);
  return {primera, ultima};
}

}  // namespace

void TRNWindow::Paint(plat::Contexto& dc, const plat::Rect& r) {
  PaintDCWin = &dc;
  dibujaNeuronas(dc, r);
  if (comun.mostrarConexiones) dibujaConexiones(dc, r);
  const int borde = bordeGrilla(Editor.Escala);
  dc.MoveTo(borde, 0);
  dc.LineTo(borde, borde);
  dc.LineTo(0, borde);
  if (Editor.haySeleccion()) dc.FrameRect(marcoSeleccion(Editor.RSelWinTL, Editor.RSelWinBR, vista()), plat::Brocha::Negra);
  PaintDCWin = nullptr;
}

void TRNWindow::dibujaNeuronas(plat::Contexto& dc, const plat::Rect& r) {
  // Pictures never overlap (one per cell, each inside its cell), so only the
  // cells the repaint meets are drawn, in any order.
  const QImage* imagenes[] = {&NeuronaBmp0, &NeuronaBmp1, &NeuronaBmp2};
  const auto [x0, x1] = celdasEntre(r.left, r.right, Editor.Escala);
  const auto [y0, y1] = celdasEntre(r.top, r.bottom, Editor.Escala);
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) {
      const std::uint16_t id = Editor.Pantalla->Contenido[x][y];
      if (id == 0) continue;
      const std::uint16_t tipo = Editor.RedNeuronal->consulta(id).getTipo();
      if (tipo > NeuSalida) continue;
      const PosGrilla celda{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
      dc.StretchBlt(cuadroCelda(celda, Editor.Escala), *imagenes[tipo]);
    }
}

void TRNWindow::dibujaConexiones(plat::Contexto& dc, const plat::Rect& r) {
  // The lines go straight into the surface's pixels (see TrazadoLineas.h): the same
  // pixels whatever part of the window is repainted, visiting only those inside it.
  QImage& superficie = dc.superficie();
  const BufferPixeles buffer{reinterpret_cast<std::uint32_t*>(superficie.bits()), superficie.width(),
                             superficie.height(), superficie.bytesPerLine() / 4,
                             dc.origen()};
  vexdra::dibujaConexiones(buffer, *Editor.RedNeuronal, *Editor.Pantalla, Editor.Escala, r);
}

void TRNWindow::Escalar() {
  const int u = ladoCelda(Editor.Escala);
  SetUnits(u, u);
  PoneTitulo();
  Invalidate();
}

void TRNWindow::CMZoomIn() {
  if (Editor.Escala == kEscalaMinima) return;
  --Editor.Escala;
  if (Editor.Escala == kEscalaMinima) EnableSystemMenuItem(CM_ZOOM_IN, plat::EstadoItem::Gris);
  if (Editor.Escala == kEscalaMaxima - 1) EnableSystemMenuItem(CM_ZOOM_OUT, plat::EstadoItem::Habilitado);
  Escalar();
}

void TRNWindow::CMZoomOut() {
  if (Editor.Escala == kEscalaMaxima) return;
  ++Editor.Escala;
  if (Editor.Escala == kEscalaMinima + 1) EnableSystemMenuItem(CM_ZOOM_IN, plat::EstadoItem::Habilitado);
  if (Editor.Escala == kEscalaMaxima) EnableSystemMenuItem(CM_ZOOM_OUT, plat::EstadoItem::Gris);
  Escalar();
}

void TRNWindow::CMCopiarAlClipBoard() {
  informa("Copiando Imagen Grafica al PortaPapeles");
  const plat::Cursor previo = plat::SetCursor(plat::cursorEspera());
  const std::int16_t escala = Editor.Escala;
  QImage imagen(kLadoImagen, kLadoImagen, QImage::Format_RGB32);
  imagen.fill(Qt::white);
  {
    plat::Contexto dc(imagen);
    dc.recorta(plat::Rect{0, 0, kLadoImagen, kLadoImagen});
    Editor.Escala = kEscalaInicial;
    Paint(dc, plat::Rect{0, 0, kLadoImagen, kLadoImagen});
    Editor.Escala = escala;
  }
  plat::ponImagenPortapapeles(imagen);
  plat::SetCursor(previo);
  Editor.Comando = CM_SEL_BLOQUE;
  Editor.NewMouse = 1;
  HCursor = plat::LoadCursor("IDC_BLOQUE");
  informa("Seleccionando Bloque");
}

}  // namespace vexdra
