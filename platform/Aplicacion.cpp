#include "platform/Aplicacion.h"

#include <filesystem>
#include <system_error>

#include <QApplication>
#include <QTimer>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <QWidget>

namespace plat {

namespace {

struct Salida {
  bool pedida = false;
  int estado = 0;
};

Salida& salida() {
  static Salida s;
  return s;
}

}  // namespace

bool cargaTraduccionesEspanol() {
  auto* app = QCoreApplication::instance();
  if (!app) return false;
  QLocale::setDefault(QLocale(QLocale::Spanish));
  auto* qt = new QTranslator(app);
  const QString carpeta = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // qt_es pulls qtbase_es (standard buttons, file dialogs); qtbase_es alone as a fallback.
  if (!qt->load(QStringLiteral("qt_es"), carpeta) && !qt->load(QStringLiteral("qtbase_es"), carpeta)) {
    delete qt;
    return false;
  }
  QCoreApplication::installTranslator(qt);
  return true;
}

Aplicacion::Aplicacion(std::string nombre, int& argc, char** argv) : nombre_(std::move(nombre)) {
  if (!QCoreApplication::instance()) propia_ = std::make_unique<QApplication>(argc, argv);
  // Qt has taken its own options out of argc and argv; the rest are files. They are
  // made absolute now, before anything changes the working folder.
  for (int i = 1; i < argc; ++i) {
    std::error_code ec;
    const std::filesystem::path absoluta = std::filesystem::absolute(argv[i], ec);
    argumentos_.push_back(ec ? std::string(argv[i]) : absoluta.lexically_normal().string());
  }
  QCoreApplication::setApplicationName(QString::fromStdString(nombre_));
  cargaTraduccionesEspanol();
  salida() = Salida{};
}

Aplicacion::~Aplicacion() {
  // Windows go before the Qt application they live in.
  MainWindow.reset();
  propia_.reset();
}

int Aplicacion::Run() {
  InitMainWindow();
  if (!MainWindow) return 1;
  MainWindow->alDestruirse = [] { PostQuitMessage(salida().pedida ? salida().estado : 0); };
  MainWindow->crea();
  // A quit asked for during set-up ends the program before the loop starts.
  if (salida().pedida || MainWindow->destruida()) return salida().estado;
  MainWindow->widget()->window()->show();
  // Queued, so that the window is on screen before the first file's boxes.
  if (!argumentos_.empty())
    QTimer::singleShot(0, propia_ ? propia_.get() : QCoreApplication::instance(),
                       [this] { AbreArgumentos(argumentos_); });
  const int estado = QApplication::exec();
  return salida().pedida ? salida().estado : estado;
}

void PostQuitMessage(int estado) {
  salida().pedida = true;
  salida().estado = estado;
  QCoreApplication::exit(estado);
}

}  // namespace plat
