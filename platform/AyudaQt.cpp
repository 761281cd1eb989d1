#include "AyudaQt.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMessageBox>
#include <QTextBrowser>
#include <QUrl>

namespace plat {

namespace {

// The help file's name without directory (either separator) and extension.
QString baseDelArchivo(const std::string& archivo) {
  QString nombre = QString::fromStdString(archivo);
  const qsizetype corte = std::max(nombre.lastIndexOf('/'), nombre.lastIndexOf('\\'));
  nombre = nombre.mid(corte + 1);
  const qsizetype punto = nombre.lastIndexOf('.');
  return punto > 0 ? nombre.left(punto) : nombre;
}

// The entry of 'dir' whose name equals 'nombre' ignoring case, if any.
std::optional<QString> entradaSinMayusculas(const QDir& dir, const QString& nombre) {
  for (const QString& e : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
    if (e.compare(nombre, Qt::CaseInsensitive) == 0) return dir.filePath(e);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> buscaTemaAyuda(const std::string& carpeta, const PedidoAyuda& pedido) {
  const QString base = baseDelArchivo(pedido.archivo);
  if (base.isEmpty() || base == "." || base == "..") return std::nullopt;
  const auto libro = entradaSinMayusculas(QDir(QString::fromStdString(carpeta)), base);
  if (!libro || !QFileInfo(*libro).isDir()) return std::nullopt;
  const QString tema = pedido.tipo == TipoAyuda::Contenido
                           ? QStringLiteral("index.html")
                           : QString::number(pedido.contexto) + QStringLiteral(".html");
  const auto archivo = entradaSinMayusculas(QDir(*libro), tema);
  if (!archivo || !QFileInfo(*archivo).isFile()) return std::nullopt;
  return archivo->toStdString();
}

std::string textoAyudaAusente(const PedidoAyuda& pedido) {
  if (pedido.tipo == TipoAyuda::Contenido)
    return "No se encontró la ayuda: archivo \"" + pedido.archivo + "\", índice.";
  return "No se encontró la ayuda: archivo \"" + pedido.archivo + "\", tema " +
         std::to_string(pedido.contexto) + ".";
}

void muestraAyuda(const PedidoAyuda& pedido) {
  const QString carpeta = QCoreApplication::applicationDirPath() + QStringLiteral("/ayuda");
  const auto tema = buscaTemaAyuda(carpeta.toStdString(), pedido);
  if (!tema) {
    QMessageBox::information(nullptr, QStringLiteral("Ayuda"),
                             QString::fromStdString(textoAyudaAusente(pedido)));
    return;
  }
  // One viewer for the whole program, reused by every request, as a help viewer is.
  static QTextBrowser* visor = nullptr;
  if (!visor) {
    visor = new QTextBrowser;
    visor->setAttribute(Qt::WA_DeleteOnClose, false);
    visor->resize(640, 480);
  }
  visor->setWindowTitle(QString::fromStdString(pedido.archivo));
  visor->setSource(QUrl::fromLocalFile(QString::fromStdString(*tema)));
  visor->show();
  visor->raise();
}

}  // namespace plat
