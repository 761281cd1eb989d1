// The error log dibujar reads (entrenar --registro's CSV), then the charts drawn
// from it.
#include <QImage>
#include <QPainter>

#include "tests/fuzz/Comprobaciones.h"
#include "lormi/dibujo/DibujoGraficas.h"
#include "tests/apoyo/PruebaQt.h"

using namespace lormi;

std::string compruebaRegistroErrores(std::string_view datos) {
  RegistroErrores r;
  const Fallo f = leeRegistro(std::string(datos), "registro.csv", r);
  if (!f.ok()) return f.codigo == Salida::DatosInvalidos ? "" : "a refusal of an unexpected kind";
  const std::size_t n = r.iteraciones.size();
  // An accepted log has at least one iteration and a value for it in each series; this is settled
  // before anything is drawn.
  if (n == 0 || r.rms.size() != n || r.max.size() != n || r.generalizacion.size() != n)
    return "series of different lengths";
  plat::aseguraAplicacionPrueba();
  QImage imagen(kAnchoGraficas, kAltoGraficas, QImage::Format_RGB32);
  // Declared after the image, so it is destroyed first: a painter must not outlive what it paints
  // on.
  QPainter pintor(&imagen);
  dibujaGraficas(pintor, r);
  return "";
}
