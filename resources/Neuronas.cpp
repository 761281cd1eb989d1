// The neuron pictures: a circle in columns 20 to 70 and rows 25 to 74, the type's
// letter drawn in strokes (no font needed), and a triangle whose tip is at (80, 50),
// where connections leave a neuron; they enter at (20, 50).
#include <QPainter>

#include "resources/RecursosInternos.h"

namespace recursos {

namespace {

constexpr int kLado = 100;

// The letter in strokes, centred on (45, 50).
void dibujaLetra(QPainter& p, char letra) {
  switch (letra) {
    case 'E':
      p.drawPolyline(QPolygon({QPoint(51, 38), QPoint(39, 38), QPoint(39, 62), QPoint(51, 62)}));
      p.drawLine(39, 50, 48, 50);
      break;
    case 'O':
      p.drawEllipse(QRect(38, 38, 14, 24));
      break;
    case 'S':
      p.drawPolyline(QPolygon({QPoint(51, 40), QPoint(48, 38), QPoint(42, 38), QPoint(39, 41),
                               QPoint(39, 47), QPoint(42, 50), QPoint(48, 50), QPoint(51, 53),
                               QPoint(51, 59), QPoint(48, 62), QPoint(42, 62), QPoint(39, 60)}));
      break;
    default: break;
  }
}

}  // namespace

QImage imagenNeurona(char letra) {
  QImage lienzo(kLado, kLado, QImage::Format_RGB32);
  lienzo.fill(Qt::white);
  {
    QPainter p(&lienzo);
    p.setRenderHint(QPainter::Antialiasing, false);
    QPen pen(Qt::black);
    pen.setWidth(2);
    p.setPen(pen);
    // The outline's outer pixels run from column 20 to 70 and row 25 to 74.
    p.drawEllipse(QRect(21, 26, 48, 48));
    pen.setWidth(0);
    p.setPen(pen);
    p.setBrush(Qt::black);
    p.drawPolygon(QPolygon({QPoint(70, 45), QPoint(80, 50), QPoint(70, 55)}));
    pen.setWidth(2);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    dibujaLetra(p, letra);
  }
  return aMonocromo(lienzo);
}

QImage aMonocromo(const QImage& imagen) {
  // Index 0 white, 1 black, whatever the conversion chose.
  QImage r(imagen.size(), QImage::Format_Mono);
  r.setColorTable({qRgb(255, 255, 255), qRgb(0, 0, 0)});
  for (int y = 0; y < imagen.height(); ++y)
    for (int x = 0; x < imagen.width(); ++x)
      r.setPixel(x, y, qGray(imagen.pixel(x, y)) < 128 ? 1 : 0);
  return r;
}

}  // namespace recursos
