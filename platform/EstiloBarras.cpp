/*
 * Lets the application's style draw the whole scroll bar, then paints a darker thumb over it,
 * through one shared proxy style built on first request.
 */
#include "platform/EstiloBarras.h"

#include <QApplication>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyleOptionSlider>

namespace plat {

namespace {

class EstiloBarrasQt : public QProxyStyle {
 public:
  void drawComplexControl(ComplexControl control, const QStyleOptionComplex* opcion,
                          QPainter* p, const QWidget* w) const override {
    QProxyStyle::drawComplexControl(control, opcion, p, w);
    const auto* barra = qstyleoption_cast<const QStyleOptionSlider*>(opcion);
    if (control != CC_ScrollBar || barra == nullptr || barra->minimum == barra->maximum) return;
    const QRect pulgar = subControlRect(control, opcion, SC_ScrollBarSlider, w).adjusted(2, 2, -2, -2);
    if (pulgar.isEmpty()) return;
    const bool pulsado = barra->activeSubControls & SC_ScrollBarSlider && barra->state & State_Sunken;
    const QPalette& paleta = barra->palette;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->setPen(paleta.color(QPalette::Shadow));
    p->setBrush(pulsado ? paleta.color(QPalette::Dark) : paleta.color(QPalette::Mid));
    // The half-pixel inset centres the one-pixel outline on whole pixels, so antialiasing does not
    // smear it over two.
    p->drawRoundedRect(QRectF(pulgar).adjusted(0.5, 0.5, -0.5, -0.5), 2, 2);
    p->restore();
  }
};

}  // namespace

QStyle* estiloBarras() {
  // The QPointer turns null when qApp deletes the style, so a later call builds a new one instead
  // of returning a dangling pointer.
  static QPointer<QStyle> estilo;
  if (!estilo) {
    estilo = new EstiloBarrasQt;
    estilo->setParent(qApp);
  }
  return estilo;
}

}  // namespace plat
