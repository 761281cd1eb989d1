/*
 * Draws on a QImage through one QPainter that lives as long as the context and is shifted so that
 * logical (0, 0) falls on the origin. Selecting a pen, brush or raster operation stores it, passes
 * it to the painter and returns the old one, so a caller can put it back. Text and pictures change
 * the painter only between save and restore. The focus frame writes surface pixels itself, so it
 * applies the origin and the clip by its own arithmetic.
 */
#include "platform/Contexto.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>

#include <map>
#include <optional>
#include <tuple>

#include "resources/Recursos.h"

namespace plat {

namespace {

QColor colorDe(Brocha b) {
  switch (b) {
    case Brocha::Blanca: return Qt::white;
    case Brocha::Gris: return QColor(128, 128, 128);
    case Brocha::Negra: return Qt::black;
    // The callers test for the hollow brush first, so transparent is only a fallback.
    case Brocha::Hueca: break;
  }
  return Qt::transparent;
}

QRect rectQt(const Rect& r) { return QRect(r.left, r.top, r.ancho(), r.alto()); }

// The pictures are few and drawn at a few sizes, over and over: each size is made once.
const QImage& estiradaEnCache(const QImage& origen, int ancho, int alto) {
  // QImage changes its cacheKey when its pixels are altered, so an edited picture gets new
  // entries.
  static std::map<std::tuple<qint64, int, int>, QImage> cache;
  const auto clave = std::make_tuple(origen.cacheKey(), ancho, alto);
  auto it = cache.find(clave);
  if (it != cache.end()) return it->second;
  if (cache.size() >= 256) cache.clear();  // pictures that went away leave their sizes behind
  const QImage estirada = recursos::estiradaConservandoNegro(origen, ancho, alto);
  // The reference points into the map and holds until a later call clears it, so use it at once,
  // as StretchBlt does.
  return cache.emplace(clave, estirada).first->second;
}

}  // namespace

struct Contexto::Impl {
  // The member initialisers have run by now, so the painter starts with the solid black pen and
  // the white brush instead of Qt's default of no brush. The raster operation needs no call, since
  // Copia matches the painter's own start mode.
  Impl(QImage& s, Punto o) : superficie(s), origen(o), pintor(&s) {
    pintor.translate(o.x, o.y);
    pintor.setRenderHint(QPainter::Antialiasing, false);
    aplicaPluma();
    aplicaBrocha();
  }

  void aplicaPluma() {
    QPen pen(QColor(pluma.color.r, pluma.color.g, pluma.color.b));
    // Width 0 and 1 are both one device pixel, whatever the transform.
    pen.setWidth(pluma.ancho <= 1 ? 0 : pluma.ancho);
    pen.setStyle(pluma.estilo == EstiloPluma::Guiones ? Qt::DashLine : Qt::SolidLine);
    // Qt's default square cap would carry a wide line half its width past the end point.
    pen.setCapStyle(Qt::FlatCap);
    pintor.setPen(pen);
  }

  void aplicaBrocha() {
    if (brocha == Brocha::Hueca) pintor.setBrush(Qt::NoBrush);
    else pintor.setBrush(colorDe(brocha));
  }

  void aplicaOperacion() {
    // With a black pen the result is NOT (0 XOR d), which is NOT d: white 0xffffff turns to
    // 0x000000, and the same line drawn again turns it back.
    pintor.setCompositionMode(operacion == OperacionRaster::NoXorPluma
                                  ? QPainter::RasterOp_NotSourceXorDestination
                                  : QPainter::CompositionMode_SourceOver);
  }

  // Inverts one surface pixel given in logical coordinates, when it lies on the surface.
  void invierte(int x, int y) {
    // With origin (10, 5), logical (-3, 2) is surface pixel (7, 7).
    const int sx = x + origen.x, sy = y + origen.y;
    if (sx < 0 || sy < 0 || sx >= superficie.width() || sy >= superficie.height()) return;
    // The clip is kept in logical coordinates, so it is tested with x and y, not sx and sy.
    if (recorte && !recorte->contiene({x, y})) return;
    // Flips the colour bits and keeps the top byte: 0xff112233 becomes 0xffeeddcc.
    superficie.setPixel(sx, sy, superficie.pixel(sx, sy) ^ 0x00ffffffu);
  }

  QImage& superficie;
  Punto origen;
  QPainter pintor;
  Pluma pluma;
  Brocha brocha = Brocha::Blanca;
  OperacionRaster operacion = OperacionRaster::Copia;
  bool transparente = false;
  Punto actual;
  // A second copy of the painter's clip, for invierte, which does not go through the painter.
  std::optional<Rect> recorte;
};

Contexto::Contexto(QImage& superficie, Punto origen)
    : impl_(std::make_unique<Impl>(superficie, origen)) {}
// Defaulted here because unique_ptr needs the complete Impl to delete it.
Contexto::~Contexto() = default;
Contexto::Contexto(Contexto&&) noexcept = default;
Contexto& Contexto::operator=(Contexto&&) noexcept = default;

Pluma Contexto::SelectObject(const Pluma& pluma) {
  Pluma anterior = impl_->pluma;
  impl_->pluma = pluma;
  impl_->aplicaPluma();
  return anterior;
}

Brocha Contexto::SelectObject(Brocha brocha) {
  Brocha anterior = impl_->brocha;
  impl_->brocha = brocha;
  impl_->aplicaBrocha();
  return anterior;
}

OperacionRaster Contexto::SetROP2(OperacionRaster operacion) {
  OperacionRaster anterior = impl_->operacion;
  impl_->operacion = operacion;
  impl_->aplicaOperacion();
  return anterior;
}

void Contexto::SetBkModeTransparente(bool transparente) { impl_->transparente = transparente; }

void Contexto::MoveTo(int x, int y) { impl_->actual = {x, y}; }

void Contexto::LineTo(int x, int y) {
  impl_->pintor.drawLine(impl_->actual.x, impl_->actual.y, x, y);
  impl_->actual = {x, y};
}

void Contexto::Polyline(const std::vector<Punto>& puntos) {
  if (puntos.size() < 2) return;
  QPolygon poligono;
  for (Punto p : puntos) poligono << QPoint(p.x, p.y);
  impl_->pintor.drawPolyline(poligono);
}

// Qt's one-pixel outline reaches one pixel past the width it is given, so (0, 0, 10, 10) passes a
// 9 by 9 rectangle and covers pixels 0 to 9.
void Contexto::Ellipse(int left, int top, int right, int bottom) {
  // The bounding box's right and bottom edges lie outside the shape.
  impl_->pintor.drawEllipse(QRect(left, top, right - left - 1, bottom - top - 1));
}

// Four strips make the frame. For a rectangle from (2, 3) to (6, 8) the right strip is at x = 5
// and the bottom one at y = 7, the last pixels inside.
void Contexto::FrameRect(const Rect& r, Brocha brocha) {
  if (brocha == Brocha::Hueca || r.vacio()) return;
  const QColor c = colorDe(brocha);
  QPainter& p = impl_->pintor;
  p.fillRect(QRect(r.left, r.top, r.ancho(), 1), c);
  p.fillRect(QRect(r.left, r.bottom - 1, r.ancho(), 1), c);
  p.fillRect(QRect(r.left, r.top, 1, r.alto()), c);
  p.fillRect(QRect(r.right - 1, r.top, 1, r.alto()), c);
}

void Contexto::FillRect(const Rect& r, Brocha brocha) {
  if (brocha == Brocha::Hueca || r.vacio()) return;
  impl_->pintor.fillRect(rectQt(r), colorDe(brocha));
}

void Contexto::TextOut(int x, int y, const std::string& texto) {
  TextOut(x, y, texto, texto.size());
}

void Contexto::TextOut(int x, int y, const std::string& texto, std::size_t n) {
  QPainter& p = impl_->pintor;
  // An n beyond the end takes the whole text, as substr stops there.
  const QString s = QString::fromStdString(texto.substr(0, n));
  const QFontMetrics fm(p.font());
  p.save();
  // Text is always painted, never inverted.
  p.setCompositionMode(QPainter::CompositionMode_SourceOver);
  if (!impl_->transparente)
    p.fillRect(QRect(x, y, fm.horizontalAdvance(s), fm.height()), Qt::white);
  p.setPen(Qt::black);
  // drawText wants the baseline, so the ascent is added to the top: y = 20 with an ascent of 12
  // draws at 32.
  p.drawText(QPoint(x, y + fm.ascent()), s);
  p.restore();
}

void Contexto::StretchBlt(const Rect& destino, const QImage& origen) {
  if (destino.ancho() <= 0 || destino.alto() <= 0 || origen.isNull()) return;
  QPainter& p = impl_->pintor;
  p.save();
  // The picture's pixels replace the surface's (no blending, no smoothing).
  p.setCompositionMode(QPainter::CompositionMode_Source);
  p.drawImage(QPoint(destino.left, destino.top),
              estiradaEnCache(origen, destino.ancho(), destino.alto()));
  p.restore();
}

void Contexto::DrawFocusRect(const Rect& r) {
  if (r.vacio()) return;
  // Every other pixel of the outline, each visited once, so a second call restores it.
  auto punto = [&](int x, int y) {
    // The dots depend on the coordinates, not on the corner: on row 0 pixels 0, 2 and 4 flip.
    if (((x + y) & 1) == 0) impl_->invierte(x, y);
  };
  for (int x = r.left; x < r.right; ++x) punto(x, r.top);
  // In a rectangle one pixel high the top and bottom rows are the same, and flipping it twice
  // would leave nothing drawn.
  if (r.alto() > 1)
    for (int x = r.left; x < r.right; ++x) punto(x, r.bottom - 1);
  // The rows already hold the corners, so the sides start one pixel in at both ends.
  for (int y = r.top + 1; y < r.bottom - 1; ++y) punto(r.left, y);
  if (r.ancho() > 1)
    for (int y = r.top + 1; y < r.bottom - 1; ++y) punto(r.right - 1, y);
}

void Contexto::recorta(const Rect& r) {
  // Both copies of the clip must change together, or the focus frame and the painter would clip
  // differently. A later call replaces the clip and does not intersect it.
  impl_->recorte = r;
  impl_->pintor.setClipRect(rectQt(r));
}

Punto Contexto::origen() const { return impl_->origen; }

QImage& Contexto::superficie() { return impl_->superficie; }

}  // namespace plat
