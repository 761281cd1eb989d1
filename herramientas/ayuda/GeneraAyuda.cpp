// Build step: turns the Markdown pages of docs/ayuda into the HTML pages and the help
// project (ayuda.qhp) that qhelpgenerator compresses into the help beside the programs.
//   generaAyuda <help folder> <output folder>
// Fails, naming each fault, on a page without a title, a broken link or anchor, a
// missing picture or a context number answered twice.
#include <cstdio>
#include <cstdlib>

#include <QGuiApplication>

#include "herramientas/ayuda/ProyectoAyuda.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "uso: generaAyuda <carpeta de la ayuda> <carpeta de salida>\n");
    return 2;
  }
  // The Markdown reader lays text out with fonts: it needs a GUI application, no display.
  setenv("QT_QPA_PLATFORM", "offscreen", 1);
  QGuiApplication app(argc, argv);
  ProyectoAyuda proyecto;
  const bool bien = proyecto.lee(QString::fromLocal8Bit(argv[1])) && proyecto.comprueba() &&
                    proyecto.escribe(QString::fromLocal8Bit(argv[2]));
  for (const QString& e : proyecto.errores()) std::fprintf(stderr, "ayuda: %s\n", qPrintable(e));
  return bien ? 0 : 1;
}
