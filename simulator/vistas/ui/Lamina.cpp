/*
 * Packs a weight diagram or a response map, with its computed geometry, into a drawing function
 * that can be run on a painter as often as needed. Raster and SVG output both run that function
 * under a painter scaled by factor, so the two formats share one layout.
 */
#include "simulator/vistas/ui/Lamina.h"

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include <algorithm>
#include <filesystem>

#include "simulator/vistas/model/GeometriaMapa.h"
#include "simulator/vistas/model/GeometriaPesos.h"
#include "simulator/vistas/ui/PinturaVistas.h"

namespace vistas {

Lamina laminaDe(const DiagramaPesos& d) {
  // The function captures copies of both the diagram and its geometry, so it stays valid after d
  // is gone.
  const GeometriaPesos g = geometriaDe(d);
  return {g.ancho, g.alto, [d, g](QPainter& p) { dibujaPesos(p, d, g); }};
}

Lamina laminaDe(const MapaRespuesta& m) {
  const GeometriaMapa g = geometriaMapaDe(m);
  return {g.ancho, g.alto, [m, g](QPainter& p) { dibujaMapa(p, m, g); }};
}

QImage imagenDe(const Lamina& l, int factor) {
  // An image of zero size cannot be painted on, so a 0 by 0 picture still gets factor by factor
  // pixels.
  QImage imagen(std::max(l.ancho, 1) * factor, std::max(l.alto, 1) * factor, QImage::Format_RGB32);
  imagen.fill(Qt::white);
  QPainter pintor(&imagen);
  pintor.scale(factor, factor);
  if (l.dibuja) l.dibuja(pintor);
  return imagen;
}

std::string bytesDe(const Lamina& l, Formato formato, int factor) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (formato == Formato::Png) {
    imagenDe(l, factor).save(&buffer, "PNG");
  } else {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // At the usual screen resolution a viewer shows the picture at its size in pixels.
    svg.setResolution(96);
    svg.setSize(QSize(l.ancho * factor, l.alto * factor));
    svg.setViewBox(QRect(0, 0, l.ancho * factor, l.alto * factor));
    // The generator writes out the document when its painter ends, so pintor must go out of scope
    // before bytes is read.
    QPainter pintor(&svg);
    pintor.fillRect(QRect(0, 0, l.ancho, l.alto), Qt::white);
    pintor.scale(factor, factor);
    if (l.dibuja) l.dibuja(pintor);
  }
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

bool formatoDeNombre(const std::string& ruta, Formato& formato) {
  std::string ext = std::filesystem::path(ruta).extension().string();
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  if (ext == ".png") formato = Formato::Png;
  else if (ext == ".svg") formato = Formato::Svg;
  else return false;
  return true;
}

}  // namespace vistas
