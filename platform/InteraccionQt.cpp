#include "platform/InteraccionQt.h"

#include <algorithm>
#include <map>

#include <QApplication>
#include <QClipboard>
#include <QCursor>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHeaderView>
#include <QMessageBox>
#include <QScreen>
#include <QSpacerItem>
#include <QTreeView>

#include "platform/AyudaQt.h"
#include "platform/DialogoQt.h"
#include "platform/FocoModal.h"
#include "platform/Ventana.h"

namespace plat {

namespace {

std::map<Tecla, bool>& teclas() {
  static std::map<Tecla, bool> estado;
  return estado;
}

QWidget* widgetDe(const Ventana* v) { return v ? v->widget() : nullptr; }

QMessageBox::Icon iconoQt(Icono icono) {
  switch (icono) {
    case Icono::Informacion: return QMessageBox::Information;
    case Icono::Exclamacion: return QMessageBox::Warning;
    case Icono::Pregunta: return QMessageBox::Question;
    case Icono::Ninguno: break;
  }
  return QMessageBox::NoIcon;
}

QMessageBox::StandardButtons botonesQt(Botones botones) {
  switch (botones) {
    case Botones::SiNo: return QMessageBox::Yes | QMessageBox::No;
    case Botones::SiNoCancelar: return QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel;
    case Botones::ReintentarCancelar: return QMessageBox::Retry | QMessageBox::Cancel;
    case Botones::Ok: break;
  }
  return QMessageBox::Ok;
}

int respuestaDe(int boton) {
  switch (boton) {
    case QMessageBox::Yes: return IdSi;
    case QMessageBox::No: return IdNo;
    case QMessageBox::Cancel: return IdCancelar;
    case QMessageBox::Retry: return IdReintentar;
    default: return IdOk;
  }
}

bool tieneComodin(const QString& s) { return s.contains('*') || s.contains('?'); }

// Room in a title bar beside its caption: the window's icon, its buttons and margins.
constexpr int kMargenTitulo = 120;

// Qt sizes a box to its text and buttons; a caption longer than that would be cut in
// the title bar ("Tipo de ... ulacion..."): the box is made wide enough for it.
void ensanchaParaElTitulo(QMessageBox& box) {
  auto* rejilla = qobject_cast<QGridLayout*>(box.layout());
  if (!rejilla) return;
  QFont negrita = box.font();
  negrita.setBold(true);  // as window managers draw captions
  const int ancho = QFontMetrics(negrita).horizontalAdvance(box.windowTitle()) + kMargenTitulo;
  rejilla->addItem(new QSpacerItem(ancho, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                   rejilla->rowCount(), 0, 1, rejilla->columnCount());
}

}  // namespace

namespace {

// Widens the dialog, up to the screen's width, until every column of the list has
// the room its texts need.
void ensanchaParaLasColumnas(QFileDialog& dialogo, QTreeView& vista) {
  const QHeaderView* cabecera = vista.header();
  int necesario = 0;
  for (int i = 0; i < cabecera->count(); ++i)
    if (!cabecera->isSectionHidden(i))
      necesario += std::max(static_cast<const QAbstractItemView&>(vista).sizeHintForColumn(i),
                            cabecera->sectionSizeHint(i));
  const int falta = necesario - vista.viewport()->width();
  if (falta <= 0) return;
  int ancho = dialogo.width() + falta;
  if (const QScreen* pantalla = dialogo.screen())
    ancho = std::min(ancho, pantalla->availableGeometry().width());
  if (ancho > dialogo.width()) dialogo.resize(ancho, dialogo.height());
}

}  // namespace

void ajustaColumnasArchivos(QFileDialog& dialogo) {
  auto* vista = dialogo.findChild<QTreeView*>(QStringLiteral("treeView"));
  if (!vista) return;
  QHeaderView* cabecera = vista->header();
  cabecera->setStretchLastSection(false);
  cabecera->setSectionResizeMode(0, QHeaderView::Stretch);
  for (int i = 1; i < cabecera->count(); ++i)
    cabecera->setSectionResizeMode(i, QHeaderView::ResizeToContents);
  // Room for the name beside size, type and date, whatever size the last one kept;
  // longer names widen the dialog as the folder's files come in.
  int ancho = std::max(dialogo.width(), kAnchoDialogoArchivos);
  if (const QScreen* pantalla = dialogo.screen())
    ancho = std::min(ancho, pantalla->availableGeometry().width());
  dialogo.resize(ancho, dialogo.height());
  if (QAbstractItemModel* modelo = vista->model()) {
    const auto ensancha = [&dialogo, vista] { ensanchaParaLasColumnas(dialogo, *vista); };
    QObject::connect(modelo, &QAbstractItemModel::rowsInserted, &dialogo, ensancha,
                     Qt::QueuedConnection);
    QObject::connect(modelo, &QAbstractItemModel::layoutChanged, &dialogo, ensancha,
                     Qt::QueuedConnection);
  }
}

void anotaTecla(Tecla tecla, bool pulsada) { teclas()[tecla] = pulsada; }

int InteraccionQt::cajaMensaje(const CajaMensaje& caja) {
  QMessageBox box(iconoQt(caja.icono), QString::fromStdString(caja.titulo),
                  QString::fromStdString(caja.texto), botonesQt(caja.botones),
                  widgetDe(caja.dueno));
  ensanchaParaElTitulo(box);
  return respuestaDe(ejecutaModal(box));
}

bool InteraccionQt::dialogoArchivo(const PedidoArchivo& pedido, std::string& ruta) {
  QFileDialog dialogo(widgetDe(pedido.dueno), QString::fromStdString(pedido.titulo));
  // Qt's own dialog, so its texts follow the Spanish translation loaded at start.
  dialogo.setOption(QFileDialog::DontUseNativeDialog);
  // The programs ask their own overwrite question after the dialog.
  dialogo.setOption(QFileDialog::DontConfirmOverwrite);
  const bool guardar = pedido.tipo == TipoArchivo::Guardar;
  dialogo.setAcceptMode(guardar ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  dialogo.setFileMode(guardar ? QFileDialog::AnyFile : QFileDialog::ExistingFile);

  const QFileInfo inicial(QString::fromStdString(ruta));
  const QString nombre = inicial.fileName();
  // Without a folder Qt opens where any dialog of the process was last used.
  if (!pedido.carpeta.empty()) dialogo.setDirectory(QString::fromStdString(pedido.carpeta));
  if (!inicial.path().isEmpty() && inicial.path() != ".") dialogo.setDirectory(inicial.path());
  if (tieneComodin(nombre)) {
    // Qt's own dialog matches name filters without regard to case: "*.RED" lists xor.red.
    dialogo.setNameFilter(nombre);
    const QString extension = QFileInfo(nombre).suffix();
    if (guardar && !tieneComodin(extension) && !extension.isEmpty())
      dialogo.setDefaultSuffix(extension);
  } else if (!nombre.isEmpty()) {
    dialogo.selectFile(nombre);
  }
  ajustaColumnasArchivos(dialogo);
  if (ejecutaModal(dialogo) != QDialog::Accepted || dialogo.selectedFiles().isEmpty()) return false;
  ruta = QDir::toNativeSeparators(dialogo.selectedFiles().front()).toStdString();
  return true;
}

int InteraccionQt::ejecutaDialogo(Dialogo& dialogo) {
  std::unique_ptr<QDialog> w = realizaDialogo(dialogo, widgetDe(dialogo.padre()));
  if (dialogo.cerrado()) return dialogo.codigo();
  ejecutaModal(*w);
  return dialogo.cerrado() ? dialogo.codigo() : IdCancelar;
}

void InteraccionQt::ayuda(const PedidoAyuda& pedido) { muestraAyuda(pedido); }

bool InteraccionQt::teclaPulsada(Tecla tecla) { return teclas()[tecla]; }

bool InteraccionQt::creaTemporizador(const Ventana&, int, int) { return true; }

Punto InteraccionQt::posicionCursor() {
  const QPoint p = QCursor::pos();
  return Punto{p.x(), p.y()};
}

void InteraccionQt::muevePosicionCursor(Punto pantalla) {
  QCursor::setPos(pantalla.x, pantalla.y);
}

void InteraccionQt::ponImagenPortapapeles(const QImage& imagen) {
  QGuiApplication::clipboard()->setImage(imagen);
}

Interaccion& interaccionPorDefecto() {
  static InteraccionQt qt;
  return qt;
}

}  // namespace plat
