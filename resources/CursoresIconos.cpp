// The cursors (32 x 32, hot spot at the top-left corner: a small arrow there plus
// the mode's sign) and the icons, drawn in code.
#include <QPainter>

#include "resources/RecursosInternos.h"

namespace recursos {

namespace {

constexpr int kLadoCursor = 32;

// The pointing arrow at the hot spot, black with a white rim so it shows on any ground.
void flecha(QPainter& p) {
  const QPolygon a({QPoint(0, 0), QPoint(0, 12), QPoint(3, 9), QPoint(6, 14), QPoint(8, 13),
                    QPoint(5, 8), QPoint(9, 8)});
  p.setPen(Qt::white);
  p.setBrush(Qt::black);
  p.drawPolygon(a);
}

}  // namespace

QImage dibujaCursor(const std::string& nombre) {
  QImage c(kLadoCursor, kLadoCursor, QImage::Format_ARGB32);
  c.fill(Qt::transparent);
  QPainter p(&c);
  if (nombre == "IDC_NEURONA") {
    p.setPen(QPen(Qt::black, 2));
    p.drawEllipse(QRect(14, 14, 14, 14));
  } else if (nombre == "IDC_SINAPSIS") {
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(12, 28, 28, 12);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({QPoint(28, 12), QPoint(21, 14), QPoint(26, 19)}));
  } else if (nombre == "IDC_BLOQUE") {
    p.setPen(QPen(Qt::black, 1, Qt::DotLine));
    p.drawRect(QRect(12, 12, 17, 17));
  } else {
    return QImage();
  }
  flecha(p);
  return c;
}

QImage dibujaIcono(const std::string& nombre, int lado) {
  QColor fondo;
  if (nombre == "ICON") fondo = QColor(0, 0, 128);
  else if (nombre == "VEXDRAAPPICON") fondo = QColor(0, 128, 0);
  else if (nombre == "VEXDRAWINICON") fondo = QColor(128, 0, 0);
  else return QImage();
  QImage i(lado, lado, QImage::Format_ARGB32);
  i.fill(fondo);
  QPainter p(&i);
  p.setRenderHint(QPainter::Antialiasing);
  // Drawn on a 32 x 32 plan at any size, so a desktop's larger icons stay sharp.
  p.scale(lado / 32.0, lado / 32.0);
  p.setPen(QPen(Qt::yellow, 1));
  const QPoint entradas[] = {QPoint(7, 8), QPoint(7, 24)};
  const QPoint salida(25, 16);
  for (QPoint e : entradas) p.drawLine(e, salida);
  p.setBrush(Qt::white);
  for (QPoint e : entradas) p.drawEllipse(e, 4, 4);
  p.drawEllipse(salida, 5, 5);
  return i;
}

}  // namespace recursos
