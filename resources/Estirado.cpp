// Stretching a picture into a cell the way the display does by default.
#include <algorithm>

#include "resources/Recursos.h"

namespace recursos {

namespace {

// The first source row or column that destination pixel 'i' of 'destino' covers.
int primeraFuente(int i, int fuente, int destino) {
  return static_cast<int>(static_cast<long long>(i) * fuente / destino);
}

}  // namespace

QImage estiradaConservandoNegro(const QImage& imagen, int ancho, int alto) {
  if (imagen.isNull() || ancho <= 0 || alto <= 0) return {};
  const QImage fuente = imagen.convertToFormat(QImage::Format_RGB32);
  const int fw = fuente.width(), fh = fuente.height();
  QImage r(ancho, alto, QImage::Format_RGB32);
  for (int y = 0; y < alto; ++y) {
    const int y0 = primeraFuente(y, fh, alto);
    const int y1 = std::max(y0 + 1, primeraFuente(y + 1, fh, alto));
    auto* fila = reinterpret_cast<QRgb*>(r.scanLine(y));
    for (int x = 0; x < ancho; ++x) {
      const int x0 = primeraFuente(x, fw, ancho);
      const int x1 = std::max(x0 + 1, primeraFuente(x + 1, fw, ancho));
      QRgb v = 0xFFFFFFFFu;
      for (int sy = y0; sy < y1; ++sy) {
        const auto* f = reinterpret_cast<const QRgb*>(fuente.constScanLine(sy));
        for (int sx = x0; sx < x1; ++sx) v &= f[sx];
      }
      fila[x] = v;
    }
  }
  return r;
}

}  // namespace recursos
