#include "platform/AyudaQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QMessageBox>
#include <QPointer>
#include <QStandardPaths>

#include "platform/AyudaNombres.h"
#include "platform/VisorAyuda.h"

namespace plat {

std::string textoAyudaAusente(const PedidoAyuda& pedido) {
  if (pedido.tipo == TipoAyuda::Contenido)
    return "No se encontró la ayuda: archivo \"" + pedido.archivo + "\", índice.";
  return "No se encontró la ayuda: archivo \"" + pedido.archivo + "\", tema " +
         std::to_string(pedido.contexto) + ".";
}

QString archivoAyudaInstalada() {
  return QCoreApplication::applicationDirPath() + QLatin1Char('/') +
         QLatin1String(kCarpetaAyuda) + QLatin1Char('/') + QLatin1String(kArchivoAyuda);
}

QString carpetaCacheAyuda() {
  QString base = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
  // Without a home folder the index still has to live somewhere writable.
  if (base.isEmpty() || !QDir().mkpath(base))
    base = QDir::tempPath() + QStringLiteral("/ze-lormi-") + QCoreApplication::applicationName();
  return base + QStringLiteral("/ayuda");
}

namespace {

// One viewer for the whole program, as a help viewer is; it goes with the program.
QPointer<VisorAyuda>& visor() {
  static QPointer<VisorAyuda> v;
  return v;
}

}  // namespace

VisorAyuda& visorDelPrograma() {
  if (!visor()) {
    visor() = new VisorAyuda(archivoAyudaInstalada(), carpetaCacheAyuda());
    // Its engine's threads must end before the application's statics do.
    QObject::connect(QCoreApplication::instance(), &QCoreApplication::aboutToQuit, visor().data(),
                     &cierraVisorDelPrograma);
  }
  return *visor();
}

void cierraVisorDelPrograma() { delete visor().data(); }

void muestraAyuda(const PedidoAyuda& pedido) {
  if (visorDelPrograma().abre(pedido)) return;
  QMessageBox::information(nullptr, QStringLiteral("Ayuda"),
                           QString::fromStdString(textoAyudaAusente(pedido)));
}

}  // namespace plat
