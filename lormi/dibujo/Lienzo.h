// Pictures as files: a drawing rendered into PNG or SVG bytes without a display.
#pragma once

#include <functional>
#include <memory>
#include <string>

class QGuiApplication;
class QPainter;

namespace lormi {

// The picture formats dibujar writes.
enum class FormatoImagen { Png, Svg };

// The offscreen graphics the drawing and its text need, while it lives; nothing
// is started when the process already has an application.
class GraficosSinPantalla {
 public:
  GraficosSinPantalla();
  ~GraficosSinPantalla();
  GraficosSinPantalla(const GraficosSinPantalla&) = delete;
  GraficosSinPantalla& operator=(const GraficosSinPantalla&) = delete;

 private:
  std::unique_ptr<QGuiApplication> Aplicacion;
};

// The bytes of a picture (with graphics started) of ancho x alto units drawn by 'dibuja' at 'factor'
// pixels per unit (PNG), or as a vector picture of that many pixels (SVG).
std::string renderiza(FormatoImagen formato, int ancho, int alto, int factor,
                      const std::function<void(QPainter&)>& dibuja);

}  // namespace lormi
