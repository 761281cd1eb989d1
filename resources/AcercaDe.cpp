// The about-box picture and the attribution lines.
#include <QPainter>

#include "resources/Recursos.h"
#include "resources/RecursosInternos.h"

namespace recursos {

namespace {

// Fixed, while the width is the caller's: dibujaRed spreads its rows between 40 and 210 to fit.
constexpr int kAltoAcercaDe = 250;

// A small layered network over a dark blue ground.
void dibujaRed(QPainter& p, int ancho) {
  const int capas[] = {3, 4, 2};
  // The layers stand at one sixth, one half and five sixths of the width: 50, 150 and 250 for 300.
  const int x0 = ancho / 6, paso = ancho / 3;
  auto centro = [&](int capa, int i) {
    const int n = capas[capa];
    // Integer division spaces the layer's n neurons: three of them fall at rows 82, 125 and 167.
    return QPoint(x0 + capa * paso, 40 + (i + 1) * 170 / (n + 1));
  };
  // Connections go first, so that the filled circles cover their ends.
  p.setPen(QPen(QColor(255, 255, 0), 2));
  for (int c = 0; c < 2; ++c)
    for (int i = 0; i < capas[c]; ++i)
      for (int j = 0; j < capas[c + 1]; ++j) p.drawLine(centro(c, i), centro(c + 1, j));
  p.setPen(QPen(Qt::white, 2));
  const QColor rellenos[] = {QColor(0, 255, 0), QColor(0, 255, 255), QColor(255, 0, 0)};
  for (int c = 0; c < 3; ++c)
    for (int i = 0; i < capas[c]; ++i) {
      p.setBrush(rellenos[c]);
      p.drawEllipse(centro(c, i), 14, 14);
    }
}

// The 16 colours of the classic palette.
QList<QRgb> paleta16() {
  return {qRgb(0, 0, 0),     qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
          qRgb(0, 0, 128),   qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
          qRgb(128, 128, 128), qRgb(255, 0, 0), qRgb(0, 255, 0),   qRgb(255, 255, 0),
          qRgb(0, 0, 255),   qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

}  // namespace

QImage imagenAcercaDe(int ancho, int colores) {
  QImage lienzo(ancho, kAltoAcercaDe, QImage::Format_RGB32);
  {
    // The inner scope ends the painter before the canvas is converted.
    QPainter p(&lienzo);
    // A colour of the 16-colour palette, so the reduction leaves it whole.
    p.fillRect(lienzo.rect(), QColor(0, 0, 128));
    p.setRenderHint(QPainter::Antialiasing);
    dibujaRed(p, ancho);
  }
  // Antialiased edges have shades outside the palette, which are reduced to its entries here. A
  // count below 16 still gets all 16 colours; any count above 16 gets a table of up to 256 chosen
  // by Qt.
  if (colores <= 16) return lienzo.convertToFormat(QImage::Format_Indexed8, paleta16());
  return lienzo.convertToFormat(QImage::Format_Indexed8);
}

const std::array<std::string, 3>& lineasAtribucion() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::array<std::string, 3> lineas = {
      "Redes Neuronales: diseño, entrenamiento y simulación",
      "Desarrollado por el equipo del proyecto Redes Neuronales",
      "Versión para Linux, distribuida con su código fuente"};
  return lineas;
}

}  // namespace recursos
