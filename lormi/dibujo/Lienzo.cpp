#include "lormi/dibujo/Lienzo.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include <cstdlib>
#include <memory>

namespace lormi {

namespace {

// Qt's notes about fonts and platforms are not the user's business here.
void silencio(QtMsgType tipo, const QMessageLogContext&, const QString& mensaje) {
  if (tipo == QtFatalMsg) {
    std::fputs(mensaje.toLocal8Bit().constData(), stderr);
    std::abort();
  }
}

}  // namespace

GraficosSinPantalla::GraficosSinPantalla() {
  if (QGuiApplication::instance() != nullptr) return;
  // Nothing is ever shown: the offscreen platform serves whatever display there is.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  qInstallMessageHandler(silencio);
  static int argc = 1;
  static char nombre[] = "lormi";
  static char* argv[] = {nombre, nullptr};
  Aplicacion = std::make_unique<QGuiApplication>(argc, argv);
}

GraficosSinPantalla::~GraficosSinPantalla() = default;

std::string renderiza(FormatoImagen formato, int ancho, int alto, int factor,
                      const std::function<void(QPainter&)>& dibuja) {
  QByteArray bytes;
  QBuffer buffer(&bytes);
  buffer.open(QIODevice::WriteOnly);
  if (formato == FormatoImagen::Png) {
    QImage imagen(ancho * factor, alto * factor, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    {
      QPainter pintor(&imagen);
      pintor.scale(factor, factor);
      dibuja(pintor);
    }
    imagen.save(&buffer, "PNG");
  } else {
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    // At the usual screen resolution a viewer shows the picture at its size in pixels.
    svg.setResolution(96);
    svg.setSize(QSize(ancho * factor, alto * factor));
    svg.setViewBox(QRect(0, 0, ancho * factor, alto * factor));
    {
      QPainter pintor(&svg);
      pintor.scale(factor, factor);
      dibuja(pintor);
    }
  }
  return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

}  // namespace lormi
