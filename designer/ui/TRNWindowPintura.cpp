// Drawing the network at the window's scale, the zoom commands and the picture
// put on the system clipboard.
#include <algorithm>

#include <QImage>

#include "ComandosVexdra.h"
#include "Cursor.h"
#include "Portapapeles.h"
#include "TMENSAJE.h"
#include "TRNWindow.h"

namespace vexdra {

namespace {

plat::Rect rect(RectPixeles r) { return plat::Rect{r.left, r.top, r.right, r.bottom}; }

// True when the box of the points, one pixel wider each way, meets 'r'.
template <std::size_t N>
bool toca(const std::array<PuntoPixeles, N>& puntos, const plat::Rect& r) {
  int x0 = puntos[0].x, x1 = x0, y0 = puntos[0].y, y1 = y0;
  for (const PuntoPixeles& p : puntos) {
    x0 = std::min(x0, p.x);
    x1 = std::max(x1, p.x);
    y0 = std::min(y0, p.y);
    y1 = std::max(y1, p.y);
  }
  return x1 + 1 >= r.left && x0 - 1 < r.right && y1 + 1 >= r.top && y0 - 1 < r.bottom;
}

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
  const int borde = bordeGrilla(Escala);
  dc.MoveTo(borde, 0);
  dc.LineTo(borde, borde);
  dc.LineTo(0, borde);
  if (haySeleccion()) dc.FrameRect(rect(marcoSeleccion(RSelWinTL, RSelWinBR, vista())), plat::Brocha::Negra);
  PaintDCWin = nullptr;
}

void TRNWindow::dibujaNeuronas(plat::Contexto& dc, const plat::Rect& r) {
  // Pictures never overlap (one per cell, each inside its cell), so only the
  // cells the repaint meets are drawn, in any order.
  const QImage* imagenes[] = {&NeuronaBmp0, &NeuronaBmp1, &NeuronaBmp2};
  const auto [x0, x1] = celdasEntre(r.left, r.right, Escala);
  const auto [y0, y1] = celdasEntre(r.top, r.bottom, Escala);
  for (int x = x0; x <= x1; ++x)
    for (int y = y0; y <= y1; ++y) {
      const std::uint16_t id = Pantalla->Contenido[x][y];
      if (id == 0) continue;
      const std::uint16_t tipo = RedNeuronal->consulta(id).getTipo();
      if (tipo > NeuSalida) continue;
      const PosGrilla celda{static_cast<std::int16_t>(x), static_cast<std::int16_t>(y)};
      dc.StretchBlt(rect(cuadroNeurona(celda, Escala)), *imagenes[tipo]);
    }
}

void TRNWindow::dibujaConexiones(plat::Contexto& dc, const plat::Rect& r) {
  // Every connection in the network's order, as the full drawing has them; one that
  // cannot touch the repaint area leaves no pixel there and is skipped.
  struct Pintor {
    TRNWindow* w;
    plat::Contexto* dc;
    plat::Rect area;
    plat::Pluma actual;
  } pintor{this, &dc, r, {}};
  const plat::Pluma anterior = dc.SelectObject(plat::Pluma{});
  RedNeuronal->cadaConexion(
      [](Object& o, void* arg) {
        auto& p = *static_cast<Pintor*>(arg);
        const auto& c = static_cast<ConexionDis&>(o);
        const Grilla& g = *p.w->Pantalla;
        const PosGrilla ini = g.Posiciones[c.getnFil()], fin = g.Posiciones[c.getnCol()];
        const int escala = p.w->Escala;
        const plat::Pluma pluma{c.getFija() == 1 ? plat::EstiloPluma::Guiones : plat::EstiloPluma::Solida, 0,
                                c.getPeso() < 0 ? plat::Color{255, 0, 0} : plat::Color{0, 0, 255}};
        auto traza = [&](const auto& puntos) {
          if (!toca(puntos, p.area)) return;
          if (!(pluma == p.actual)) {
            p.dc->SelectObject(pluma);
            p.actual = pluma;
          }
          p.dc->MoveTo(puntos[0].x, puntos[0].y);
          for (std::size_t k = 1; k < puntos.size(); ++k) p.dc->LineTo(puntos[k].x, puntos[k].y);
        };
        if (c.getnFil() == c.getnCol()) traza(lazoConexion(ini, escala));
        else traza(lineaConexion(ini, fin, escala));
      },
      &pintor);
  dc.SelectObject(anterior);
}

void TRNWindow::Escalar() {
  const int u = unidadCelda(Escala);
  SetUnits(u, u);
  PoneTitulo();
  Invalidate();
}

void TRNWindow::CMZoomIn() {
  if (Escala == kEscalaMinima) return;
  --Escala;
  if (Escala == kEscalaMinima) EnableSystemMenuItem(CM_ZOOM_IN, plat::EstadoItem::Gris);
  if (Escala == kEscalaMaxima - 1) EnableSystemMenuItem(CM_ZOOM_OUT, plat::EstadoItem::Habilitado);
  Escalar();
}

void TRNWindow::CMZoomOut() {
  if (Escala == kEscalaMaxima) return;
  ++Escala;
  if (Escala == kEscalaMinima + 1) EnableSystemMenuItem(CM_ZOOM_IN, plat::EstadoItem::Habilitado);
  if (Escala == kEscalaMaxima) EnableSystemMenuItem(CM_ZOOM_OUT, plat::EstadoItem::Gris);
  Escalar();
}

void TRNWindow::CMCopiarAlClipBoard() {
  informa("Copiando Imagen Grafica al PortaPapeles");
  const plat::Cursor previo = plat::SetCursor(plat::cursorEspera());
  const std::int16_t escala = Escala;
  QImage imagen(kLadoImagen, kLadoImagen, QImage::Format_RGB32);
  imagen.fill(Qt::white);
  {
    plat::Contexto dc(imagen);
    Escala = kEscalaInicial;
    Paint(dc, plat::Rect{0, 0, kLadoImagen, kLadoImagen});
    Escala = escala;
  }
  plat::ponImagenPortapapeles(imagen);
  plat::SetCursor(previo);
  Comando = CM_SEL_BLOQUE;
  NewMouse = 1;
  HCursor = plat::LoadCursor("IDC_BLOQUE");
  informa("Seleccionando Bloque");
}

}  // namespace vexdra
