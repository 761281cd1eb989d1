#include "lormi/dibujo/DibujoRed.h"

#include <QImage>
#include <QPainter>

#include "simulator/model/GeometriaKelto.h"
#include "resources/Recursos.h"

namespace lormi {

namespace {

using kelto::marcaActiva;

const QColor kGris(128, 128, 128);

QRect rect(const plat::Rect& r) { return QRect(r.left, r.top, r.right - r.left, r.bottom - r.top); }

// A pen of one device pixel (width 0) or wider, square-ended as the platform's.
QPen pluma(const QColor& color, int ancho, Qt::PenStyle estilo) {
  QPen p(color);
  p.setWidth(ancho <= 1 ? 0 : ancho);
  p.setStyle(estilo);
  p.setCapStyle(Qt::FlatCap);
  return p;
}

void dibujaNeuronas(QPainter& pintor, const VistaRed& v) {
  const QImage imagenes[] = {recursos::LoadBitmap("ENTRADA").convertToFormat(QImage::Format_RGB32),
                             recursos::LoadBitmap("OCULTA").convertToFormat(QImage::Format_RGB32),
                             recursos::LoadBitmap("SALIDA").convertToFormat(QImage::Format_RGB32)};
  const QPen marca = pluma(Qt::black, 0, Qt::DashLine);
  for (const NeuronaDibujada& n : v.neuronas) {
    if (n.tipo <= NeuSalida) {
      // Shrunk as the simulator's display shrinks them, black strokes kept.
      const QRect cuadro = rect(cuadroCelda(n.celda, v.escala));
      pintor.drawImage(cuadro.topLeft(), recursos::estiradaConservandoNegro(
                                             imagenes[n.tipo], cuadro.width(), cuadro.height()));
    }
    // Only the simulator marks a neuron whose output is above 0.5.
    if (v.estilo == EstiloDibujo::Simulador && n.salida > 0.5f) {
      const plat::Rect m = marcaActiva(n.celda, v.escala);
      pintor.setPen(marca);
      pintor.setBrush(kGris);
      pintor.drawEllipse(QRect(m.left, m.top, m.right - m.left - 1, m.bottom - m.top - 1));
    }
  }
}

// The simulator draws weights above 0 red and the rest blue, one pixel wider; the
// designer draws negative weights red, the rest blue, and fixed ones dashed.
QPen plumaConexion(const VistaRed& v, const ConexionDibujada& c) {
  if (v.estilo == EstiloDibujo::Simulador)
    return c.peso > 0 ? pluma(Qt::red, 0, Qt::SolidLine) : pluma(Qt::blue, 1, Qt::SolidLine);
  return pluma(c.peso < 0 ? Qt::red : Qt::blue, 0, c.fija ? Qt::DashLine : Qt::SolidLine);
}

void dibujaConexiones(QPainter& pintor, const VistaRed& v) {
  pintor.setBrush(Qt::NoBrush);
  for (const ConexionDibujada& c : v.conexiones) {
    pintor.setPen(plumaConexion(v, c));
    if (c.mismaNeurona) {
      const auto lazo = lazoConexion(c.desde, v.escala);
      QPolygon poligono;
      for (const plat::Punto& p : lazo) poligono << QPoint(p.x, p.y);
      pintor.drawPolyline(poligono);
    } else {
      const auto linea = lineaConexion(c.desde, c.hasta, v.escala);
      pintor.drawLine(linea[0].x, linea[0].y, linea[1].x, linea[1].y);
    }
  }
}

}  // namespace

int ladoDibujo(const VistaRed& vista) { return bordeGrilla(vista.escala) + 1; }

void dibujaRed(QPainter& pintor, const VistaRed& v) {
  pintor.setRenderHint(QPainter::Antialiasing, false);
  pintor.fillRect(QRect(0, 0, ladoDibujo(v), ladoDibujo(v)), Qt::white);
  dibujaNeuronas(pintor, v);
  if (v.mostrarConexiones) dibujaConexiones(pintor, v);
  // The simulator draws the border with its dashed pen, the designer with the
  // surface's plain one.
  pintor.setPen(v.estilo == EstiloDibujo::Simulador ? pluma(Qt::black, 0, Qt::DashLine)
                                                    : pluma(Qt::black, 0, Qt::SolidLine));
  const int borde = bordeGrilla(v.escala);
  pintor.drawPolyline(QPolygon({QPoint(borde, 0), QPoint(borde, borde), QPoint(0, borde)}));
}

}  // namespace lormi
