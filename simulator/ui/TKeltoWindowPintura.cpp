// Drawing, zoom and the mapping between pointer positions and grid cells.
#include <algorithm>

#include "simulator/model/CargaSimulacion.h"
#include "simulator/ui/ComandosKelto.h"
#include "simulator/model/GeometriaKelto.h"
#include "platform/Interaccion.h"
#include "simulator/ui/TKeltoWindow.h"
#include "simulator/ui/TValor.h"

namespace kelto {

void TKeltoWindow::Paint(plat::Contexto& dc, const plat::Rect&) {
  PaintDCWin = &dc;
  if (HayRed && RedNeuronal) {
    dc.SelectObject(Pen);
    dc.SelectObject(plat::Brocha::Gris);
    for (std::uint16_t id = 1; id <= RedNeuronal->numNeuronas(); ++id)
      dibujaNeurona(dc, RedNeuronal->consulta(id));
    dc.SelectObject(plat::Brocha::Blanca);
    if (MostrarConex) dibujaConexiones(dc);
    const int borde = bordeGrilla(Escala);
    dc.MoveTo(borde, 0);
    dc.LineTo(borde, borde);
    dc.LineTo(0, borde);
  }
  PaintDCWin = nullptr;
}

void TKeltoWindow::dibujaNeurona(plat::Contexto& dc, const NeuronaSim& n) {
  const QImage* imagenes[] = {&NeuronaBmp0, &NeuronaBmp1, &NeuronaBmp2};
  if (n.getTipo() <= NeuSalida) dc.StretchBlt(cuadroCelda(n.getPOS(), Escala), *imagenes[n.getTipo()]);
  if (n.getSalida() > 0.5f) {
    plat::Rect m = marcaActiva(n.getPOS(), Escala);
    dc.Ellipse(m.left, m.top, m.right, m.bottom);
  }
}

void TKeltoWindow::dibujaConexiones(plat::Contexto& dc) {
  struct Pintor {
    TKeltoWindow* ventana;
    plat::Contexto* dc;
  } pintor{this, &dc};
  RedNeuronal->cadaConexion([](Object& o, void* p) {
    auto& c = static_cast<ConexionSim&>(o);
    auto& [ventana, dc] = *static_cast<Pintor*>(p);
    PosGrilla desde = ventana->RedNeuronal->consulta(c.getDesde() + 1).getPOS();
    PosGrilla hasta = ventana->RedNeuronal->consulta(c.getHasta() + 1).getPOS();
    plat::Pluma pluma = c.getPeso() > 0 ? plat::Pluma{plat::EstiloPluma::Solida, 0, {255, 0, 0}}
                                        : plat::Pluma{plat::EstiloPluma::Solida, 1, {0, 0, 255}};
    plat::Pluma anterior = dc->SelectObject(pluma);
    if (c.getDesde() != c.getHasta()) {
      auto linea = lineaConexion(desde, hasta, ventana->Escala);
      dc->MoveTo(linea[0].x, linea[0].y);
      dc->LineTo(linea[1].x, linea[1].y);
    } else {
      auto lazo = lazoConexion(desde, ventana->Escala);
      dc->MoveTo(lazo[0].x, lazo[0].y);
      for (std::size_t k = 1; k < lazo.size(); ++k) dc->LineTo(lazo[k].x, lazo[k].y);
    }
    dc->SelectObject(anterior);
  }, &pintor);
}

void TKeltoWindow::Escalar() {
  SetUnits(ladoCelda(Escala), ladoCelda(Escala));
  Invalidate();
}

void TKeltoWindow::CMZoomOut() {
  if (Escala >= 5) return;
  ++Escala;
  if (Escala == 2) GetMenu()->EnableMenuItem(CM_ACERCAR, plat::EstadoItem::Habilitado);
  if (Escala == 5) GetMenu()->EnableMenuItem(CM_ALEJAR, plat::EstadoItem::Gris);
  Escalar();
}

void TKeltoWindow::CMZoomIn() {
  if (Escala <= 1) return;
  --Escala;
  if (Escala == 1) GetMenu()->EnableMenuItem(CM_ACERCAR, plat::EstadoItem::Gris);
  if (Escala == 4) GetMenu()->EnableMenuItem(CM_ALEJAR, plat::EstadoItem::Habilitado);
  Escalar();
}

void TKeltoWindow::CMMostrar() {
  MostrarConex = MostrarConex ? 0 : 1;
  cambiaMenu();
  Invalidate();
}

PosGrilla TKeltoWindow::celdaEn(plat::Punto cliente) const {
  return pantallaAGrilla(cliente.x, cliente.y, scroller().XUnit, scroller().XPos, scroller().YPos);
}

void TKeltoWindow::ScreenToGrilla(PosGrilla& celda) {
  celda = celdaEn(ScreenToClient(plat::interaccion().posicionCursor()));
}

void TKeltoWindow::GrillaToScreen(PosGrilla& celda) {
  const int unidad = scroller().XUnit;
  plat::Punto cliente{(celda.X - scroller().XPos) * unidad + unidad / 2,
                      (celda.Y - scroller().YPos) * unidad + unidad / 2};
  plat::interaccion().muevePosicionCursor(ClientToScreen(cliente));
}

plat::Rect TKeltoWindow::RectInvClient(PosGrilla a, PosGrilla b) {
  return rectInvClient(a, b, scroller().XUnit, scroller().XPos, scroller().YPos);
}

std::uint16_t TKeltoWindow::neuronaEn(plat::Punto cliente) const {
  if (!HayRed || !RedNeuronal) return 0;
  return neuronaEnCelda(*Pantalla, *RedNeuronal, celdaEn(cliente));
}

void TKeltoWindow::WMLButtonDown(plat::Punto cliente) {
  std::uint16_t id = neuronaEn(cliente);
  if (id == 0) return;
  float salida = RedNeuronal->consulta(id).getSalida();
  RedNeuronal->cambiaSalida(id, salida >= 0.5f ? 0.1f : 0.9f);
  PosGrilla celda = celdaEn(cliente);
  InvalidateRect(RectInvClient(celda, celda));
}

void TKeltoWindow::WMRButtonDown(plat::Punto cliente) {
  std::uint16_t id = neuronaEn(cliente);
  if (id == 0) return;
  float valor = RedNeuronal->consulta(id).getSalida();
  TValor dialogo(this, &valor);
  if (dialogo.Execute() == plat::IdOk) RedNeuronal->cambiaSalida(id, valor);
}

}  // namespace kelto
