// Drawing, zoom and the mapping between pointer positions and grid cells.
#include <algorithm>

#include "simulator/model/CargaSimulacion.h"
#include "simulator/ui/ComandosKelto.h"
#include "simulator/model/GeometriaKelto.h"
#include "platform/Interaccion.h"
#include "simulator/ui/TKeltoWindow.h"
#include "simulator/ui/TValor.h"

namespace kelto {

// Neurons are drawn first, so connections run over the pictures, and the border comes last. The
// pen and the gray brush chosen here serve the active marks in dibujaNeurona; the same pen draws
// the border, which is why dibujaConexiones has to put it back.
void TKeltoWindow::Paint(plat::Contexto& dc, const plat::Rect&) {
  PaintDCWin = &dc;
  if (Simulacion.HayRed && Simulacion.RedNeuronal) {
    dc.SelectObject(Pen);
    dc.SelectObject(plat::Brocha::Gris);
    // Identifiers start at 1, so the loop runs up to and including the number of neurons.
    for (std::uint16_t id = 1; id <= Simulacion.RedNeuronal->numNeuronas(); ++id)
      dibujaNeurona(dc, Simulacion.RedNeuronal->consulta(id));
    dc.SelectObject(plat::Brocha::Blanca);
    if (Simulacion.MostrarConex) dibujaConexiones(dc);
    const int borde = bordeGrilla(Simulacion.Escala);
    // Only the right and bottom edges are drawn: down from (borde, 0) to (borde, borde), then left
    // to (0, borde).
    dc.MoveTo(borde, 0);
    dc.LineTo(borde, borde);
    dc.LineTo(0, borde);
  }
  PaintDCWin = nullptr;
}

void TKeltoWindow::dibujaNeurona(plat::Contexto& dc, const NeuronaSim& n) {
  const QImage* imagenes[] = {&NeuronaBmp0, &NeuronaBmp1, &NeuronaBmp2};
  // The type is the index into the picture array, so this test keeps it inside the three entries.
  // A neuron of a higher type gets no picture but can still get its active mark.
  if (n.getTipo() <= NeuSalida) dc.StretchBlt(cuadroCelda(n.getPOS(), Simulacion.Escala), *imagenes[n.getTipo()]);
  if (n.getSalida() > 0.5f) {
    plat::Rect m = marcaActiva(n.getPOS(), Simulacion.Escala);
    dc.Ellipse(m.left, m.top, m.right, m.bottom);
  }
}

void TKeltoWindow::dibujaConexiones(plat::Contexto& dc) {
  // The callback captures nothing and receives a single untyped pointer, so the window and the
  // context travel together in this struct.
  struct Pintor {
    TKeltoWindow* ventana;
    plat::Contexto* dc;
  } pintor{this, &dc};
  Simulacion.RedNeuronal->cadaConexion([](Object& o, void* p) {
    auto& c = static_cast<ConexionSim&>(o);
    auto& [ventana, dc] = *static_cast<Pintor*>(p);
    // The simulation's connections count neurons from 0 while consulta counts from 1: an end
    // stored as 0 is neuron 1.
    PosGrilla desde = ventana->simulacion().RedNeuronal->consulta(c.getDesde() + 1).getPOS();
    PosGrilla hasta = ventana->simulacion().RedNeuronal->consulta(c.getHasta() + 1).getPOS();
    // A weight of exactly zero takes the second pen, together with the negative ones.
    plat::Pluma pluma = c.getPeso() > 0 ? plat::Pluma{plat::EstiloPluma::Solida, 0, {255, 0, 0}}
                                        : plat::Pluma{plat::EstiloPluma::Solida, 1, {0, 0, 255}};
    plat::Pluma anterior = dc->SelectObject(pluma);
    // A neuron connected to itself would give a line with equal ends, so it is drawn as a loop of
    // joined segments instead.
    if (c.getDesde() != c.getHasta()) {
      auto linea = lineaConexion(desde, hasta, ventana->simulacion().Escala);
      dc->MoveTo(linea[0].x, linea[0].y);
      dc->LineTo(linea[1].x, linea[1].y);
    } else {
      auto lazo = lazoConexion(desde, ventana->simulacion().Escala);
      dc->MoveTo(lazo[0].x, lazo[0].y);
      for (std::size_t k = 1; k < lazo.size(); ++k) dc->LineTo(lazo[k].x, lazo[k].y);
    }
    dc->SelectObject(anterior);
  }, &pintor);
}

void TKeltoWindow::Escalar() {
  SetUnits(ladoCelda(Simulacion.Escala), ladoCelda(Simulacion.Escala));
  Invalidate();
}

// Escala runs from 1, the largest cells, to 5, the smallest. Each zoom item is grayed on reaching
// its limit and enabled again one step away from it: going from 1 to 2 brings back "&Acercar", and
// arriving at 5 grays "A&lejar".
void TKeltoWindow::CMZoomOut() {
  if (Simulacion.Escala >= 5) return;
  ++Simulacion.Escala;
  if (Simulacion.Escala == 2) GetMenu()->EnableMenuItem(CM_ACERCAR, plat::EstadoItem::Habilitado);
  if (Simulacion.Escala == 5) GetMenu()->EnableMenuItem(CM_ALEJAR, plat::EstadoItem::Gris);
  Escalar();
}

void TKeltoWindow::CMZoomIn() {
  if (Simulacion.Escala <= 1) return;
  --Simulacion.Escala;
  if (Simulacion.Escala == 1) GetMenu()->EnableMenuItem(CM_ACERCAR, plat::EstadoItem::Gris);
  if (Simulacion.Escala == 4) GetMenu()->EnableMenuItem(CM_ALEJAR, plat::EstadoItem::Habilitado);
  Escalar();
}

void TKeltoWindow::CMMostrar() {
  Simulacion.MostrarConex = Simulacion.MostrarConex ? 0 : 1;
  cambiaMenu();
  Invalidate();
}

// XUnit serves both axes because the units are always set equal, in the constructor and in
// Escalar.
PosGrilla TKeltoWindow::celdaEn(plat::Punto cliente) const {
  return pantallaAGrilla(cliente.x, cliente.y, scroller().XUnit, scroller().XPos, scroller().YPos);
}

void TKeltoWindow::ScreenToGrilla(PosGrilla& celda) {
  celda = celdaEn(ScreenToClient(plat::interaccion().posicionCursor()));
}

void TKeltoWindow::GrillaToScreen(PosGrilla& celda) {
  const int unidad = scroller().XUnit;
  // Aims at the middle of the cell, counted from the scroll position: with a unit of 50 and XPos
  // 1, column 3 gives (3 - 1) * 50 + 25 = 125.
  plat::Punto cliente{(celda.X - scroller().XPos) * unidad + unidad / 2,
                      (celda.Y - scroller().YPos) * unidad + unidad / 2};
  plat::interaccion().muevePosicionCursor(ClientToScreen(cliente));
}

plat::Rect TKeltoWindow::RectInvClient(PosGrilla a, PosGrilla b) {
  return rectInvClient(a, b, scroller().XUnit, scroller().XPos, scroller().YPos);
}

// Returns 0 for "no neuron", which cannot be confused with a real one because identifiers start at
// 1.
std::uint16_t TKeltoWindow::neuronaEn(plat::Punto cliente) const {
  if (!Simulacion.HayRed || !Simulacion.RedNeuronal) return 0;
  return neuronaEnCelda(*Simulacion.Pantalla, *Simulacion.RedNeuronal, celdaEn(cliente));
}

void TKeltoWindow::WMLButtonDown(plat::Punto cliente) {
  std::uint16_t id = neuronaEn(cliente);
  if (id == 0) return;
  float salida = Simulacion.RedNeuronal->consulta(id).getSalida();
  // An output of exactly 0.5 counts as high and drops to 0.1.
  Simulacion.RedNeuronal->cambiaSalida(id, salida >= 0.5f ? 0.1f : 0.9f);
  PosGrilla celda = celdaEn(cliente);
  // Only the clicked cell changes its mark, so passing it as both corners limits the repaint to
  // it.
  InvalidateRect(RectInvClient(celda, celda));
}

void TKeltoWindow::WMRButtonDown(plat::Punto cliente) {
  std::uint16_t id = neuronaEn(cliente);
  if (id == 0) return;
  float valor = Simulacion.RedNeuronal->consulta(id).getSalida();
  // The dialog edits this local copy through the pointer, so cancelling leaves the network's
  // output as it was.
  TValor dialogo(this, &valor);
  if (dialogo.Execute() == plat::IdOk) Simulacion.RedNeuronal->cambiaSalida(id, valor);
}

}  // namespace kelto
