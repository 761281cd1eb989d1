// Writes the programs' icons, as their windows draw them, into a desktop icon theme
// tree: CARPETA/hicolor/NxN/apps/NOMBRE.png for every size a desktop asks for.
// Usage: iconosEscritorio CARPETA
#include <cstdio>
#include <filesystem>
#include <string>

#include <QGuiApplication>
#include <QImage>

#include "resources/Recursos.h"

namespace {

struct IconoPrograma {
  const char* archivo;  // the name the desktop entries give as Icon=
  const char* recurso;  // the program's own icon
};

constexpr IconoPrograma kIconos[] = {
    {"vexdra", "VEXDRAAPPICON"}, {"murvo", "ICON"}, {"kelto", "ICON"}};
constexpr int kLados[] = {16, 22, 24, 32, 48, 64, 128, 256};

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "uso: iconosEscritorio CARPETA\n");
    return 2;
  }
  // QPainter on a QImage needs the GUI application's fonts and no display.
  qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  const std::filesystem::path raiz = argv[1];
  for (int lado : kLados) {
    const std::string medida = std::to_string(lado) + "x" + std::to_string(lado);
    const std::filesystem::path carpeta = raiz / "hicolor" / medida / "apps";
    std::filesystem::create_directories(carpeta);
    for (const IconoPrograma& i : kIconos) {
      const std::string ruta = (carpeta / (std::string(i.archivo) + ".png")).string();
      if (!recursos::imagenIcono(i.recurso, lado).save(QString::fromStdString(ruta), "PNG")) {
        std::fprintf(stderr, "iconosEscritorio: no se pudo escribir %s\n", ruta.c_str());
        return 1;
      }
    }
  }
  return 0;
}
