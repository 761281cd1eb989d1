// The real interaction, answered by a timer that acts on the modal window Qt shows.
#include "platform/InteraccionQt.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QScreen>
#include <QThread>
#include <QTreeView>
#include <QHeaderView>

#include "tests/apoyo/CarpetaTemporal.h"
#include "platform/CarpetasDialogos.h"
#include "tests/apoyo/PruebaQt.h"

namespace {

namespace fs = std::filesystem;


// The names the dialog's list shows, once its folder has been read.
QStringList nombresListados(QFileDialog& d) {
  // Looks the view up by the object name Qt gives it inside its own dialog; without such a view
  // the result is an empty list.
  auto* lista = d.findChild<QListView*>(QStringLiteral("listView"));
  if (!lista) return {};
  QStringList nombres;
  // Qt's file model reads the folder in the background, so the rows appear some time after the
  // dialog does. This polls up to 200 times with a 10 ms sleep, at least 2 seconds in all, and
  // stops at the first round that finds a name.
  for (int espera = 0; espera < 200 && nombres.isEmpty(); ++espera) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    QThread::msleep(10);
    // Read again on each round, because the root may change while the dialog is still settling on
    // its folder.
    const QModelIndex raiz = lista->rootIndex();
    for (int i = 0; i < lista->model()->rowCount(raiz); ++i)
      if (!lista->isRowHidden(i)) nombres << lista->model()->index(i, 0, raiz).data().toString();
  }
  return nombres;
}

TEST(InteraccionQt, MessageBoxesShowTheirTextsAndReturnThePressedButton) {
  plat::aseguraAplicacionPrueba();
  plat::InteraccionQt qt;
  struct Caso {
    plat::Botones botones;
    QMessageBox::StandardButton pulsado;
    int esperado;
  };
  // No is pressed in both a three-button and a two-button box, since each set of buttons must map
  // it to the same code.
  for (const Caso& c : {Caso{plat::Botones::SiNoCancelar, QMessageBox::Yes, plat::IdSi},
                        Caso{plat::Botones::SiNoCancelar, QMessageBox::No, plat::IdNo},
                        Caso{plat::Botones::SiNo, QMessageBox::No, plat::IdNo},
                        Caso{plat::Botones::ReintentarCancelar, QMessageBox::Retry, plat::IdReintentar},
                        Caso{plat::Botones::ReintentarCancelar, QMessageBox::Cancel, plat::IdCancelar},
                        Caso{plat::Botones::Ok, QMessageBox::Ok, plat::IdOk}}) {
    // Copied out while the box is alive and checked after the call, when the box is gone.
    QString texto, titulo;
    QMessageBox::Icon icono = QMessageBox::NoIcon;
    // Must be armed before cajaMensaje, which does not return until the box is closed, and armed
    // again for each case.
    plat::alMostrarseModal([&](QWidget* w) {
      auto* caja = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(caja, nullptr);
      texto = caja->text();
      titulo = caja->windowTitle();
      icono = caja->icon();
      // The click also ends the modal loop, letting cajaMensaje return the code for this button.
      caja->button(c.pulsado)->click();
    });
    EXPECT_EQ(qt.cajaMensaje({nullptr, "Salvar Red Como", "/tmp/xor.red", plat::Icono::Pregunta,
                              c.botones}),
              c.esperado);
    // The second field of the request is the body and the third the caption, so here the path is
    // the caption.
    EXPECT_EQ(texto, "Salvar Red Como");
    EXPECT_EQ(titulo, "/tmp/xor.red");
    EXPECT_EQ(icono, QMessageBox::Question);
  }
}

TEST(InteraccionQt, AMessageBoxIsWideEnoughForItsCaption) {
  plat::aseguraAplicacionPrueba();
  plat::InteraccionQt qt;
  // The body is only "Sí", so a box sized by its text alone would be much too narrow; the caption
  // has to set the width.
  const QString titulo = QStringLiteral("Error en Archivo de Patrones, con un título largo");
  int ancho = 0, anchoTitulo = 0;
  plat::alMostrarseModal([&](QWidget* w) {
    auto* caja = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(caja, nullptr);
    // Measured before the click, while the box is still laid out on screen.
    ancho = caja->width();
    QFont negrita = caja->font();
    negrita.setBold(true);
    anchoTitulo = QFontMetrics(negrita).horizontalAdvance(caja->windowTitle());
    caja->button(QMessageBox::Ok)->click();
  });
  qt.cajaMensaje({nullptr, "Sí", titulo.toStdString(), plat::Icono::Ninguno, plat::Botones::Ok});
  // With a caption width of 0 the next check would compare the box with the 100-pixel margin
  // alone.
  EXPECT_GT(anchoTitulo, 0);
  // A title bar holds the window's icon and three buttons beside the caption, drawn bold.
  EXPECT_GE(ancho, anchoTitulo + 100) << "the caption fits beside the title bar's buttons";
}

TEST(InteraccionQt, FileDialogListsNamesWhateverTheirCaseAndReturnsTheFullPath) {
  plat::aseguraAplicacionPrueba();
  const prueba::CarpetaTemporal temporal;
  const fs::path& carpeta = temporal.ruta();
  // The name is in lower case and the pattern below in upper case, which on a case-sensitive file
  // system match only if the dialog ignores case.
  temporal.escribe("xor.red", "ZE_Lormi\n");
  temporal.escribe("otro.pat", "(0 1)\n");
  plat::InteraccionQt qt;
  QString titulo;
  QStringList listados;
  plat::alMostrarseModal([&](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    titulo = d->windowTitle();
    // Taken before anything is typed, so that the pattern alone decides what is listed.
    listados = nombresListados(*d);
    // Typed as a user would, into the dialog's name field.
    if (auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"))) nombre->setText("xor.red");
    // QFileDialog::accept is protected, so it is called by name through the meta-object.
    QMetaObject::invokeMethod(d, "accept");
  });
  // The path works both ways: it goes in as folder plus pattern and comes back as the chosen file.
  std::string ruta = (carpeta / "*.RED").string();
  ASSERT_TRUE(qt.dialogoArchivo({nullptr, plat::TipoArchivo::Abrir, "Cargar Red"}, ruta));
  EXPECT_EQ(titulo, "Cargar Red");
  EXPECT_EQ(listados, QStringList{"xor.red"});  // "*.RED" lists xor.red, not otro.pat
  EXPECT_EQ(ruta, (carpeta / "xor.red").string());

  // Calling the slot by name needs no cast from the plain QWidget the callback receives.
  plat::alMostrarseModal([](QWidget* w) { QMetaObject::invokeMethod(w, "reject"); });
  std::string cancelada = "*.PAT";
  EXPECT_FALSE(qt.dialogoArchivo({nullptr, plat::TipoArchivo::Abrir, "Cargar Patrones"}, cancelada));
  EXPECT_EQ(cancelada, "*.PAT");
}

TEST(InteraccionQt, FileDialogColumnsShowSizesTypesAndDatesWhole) {
  plat::aseguraAplicacionPrueba();
  const prueba::CarpetaTemporal temporal;
  // A long name for the first column and 422 bytes, so that the size column has several digits to
  // show.
  temporal.escribe("iris-entrenamiento-escalado.PAT", std::string(422, 'x'));
  plat::InteraccionQt qt;
  // A desktop's font, larger than the test platform's: Qt's fixed widths cut at it.
  const QFont antes = QApplication::font();
  QFont grande = antes;
  grande.setPointSize(14);
  // Set before the dialog is built, so that its columns are sized with this font. It applies to
  // the whole application and so has to be put back.
  QApplication::setFont(grande);
  std::vector<std::pair<QString, int>> cortadas;  // a column's text and the room it had
  int filas = 0, ancho = 0, anchoPantalla = 0;
  plat::alMostrarseModal([&](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    // The detail view is the one with columns; its tree is looked up below.
    d->setViewMode(QFileDialog::Detail);
    ancho = d->width();
    auto* vista = d->findChild<QTreeView*>(QStringLiteral("treeView"));
    ASSERT_NE(vista, nullptr);
    QModelIndex raiz;
    // The same wait as in nombresListados: up to 200 rounds, ending once the folder has a row.
    // raiz keeps the last root for the cell lookups that follow.
    for (int espera = 0; espera < 200 && filas == 0; ++espera) {
      QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
      QThread::msleep(10);
      raiz = vista->rootIndex();
      filas = vista->model()->rowCount(raiz);
    }
    // One more round lets work queued by the arrival of the row finish before the columns are
    // measured.
    QCoreApplication::processEvents();
    anchoPantalla = d->screen()->availableGeometry().width();
    const QFontMetrics letra(vista->font());
    // The name may be cut only when the dialog takes the whole screen's width.
    const int primera = d->width() < anchoPantalla ? 0 : 1;
    for (int fila = 0; fila < filas; ++fila)
      for (int col = primera; col < vista->header()->count(); ++col) {
        const QModelIndex celda = vista->model()->index(fila, col, raiz);
        const QString texto = celda.data().toString();
        // The name column also holds the file's icon.
        const int icono = col == 0 ? vista->iconSize().width() + 8 : 0;
        // An exact fit counts as cut: a 90-pixel text in a 90-pixel column is reported. Cuts are
        // only collected here and reported once the dialog is closed.
        if (letra.horizontalAdvance(texto) + icono >= vista->header()->sectionSize(col))
          cortadas.emplace_back(texto, vista->header()->sectionSize(col));
      }
    QMetaObject::invokeMethod(d, "reject");
  });
  std::string ruta = (temporal.ruta() / "*.PAT").string();
  qt.dialogoArchivo({nullptr, plat::TipoArchivo::Abrir, "Cargar Patrones"}, ruta);
  // Restored before the first ASSERT, which would leave the test and keep the large font for the
  // tests after it.
  QApplication::setFont(antes);
  // With no rows nothing would have been measured, and the empty list of cuts would look like
  // success.
  ASSERT_EQ(filas, 1);
  // On a screen narrower than the preferred width, the screen's width is enough.
  EXPECT_GE(ancho, std::min(plat::kAnchoDialogoArchivos, anchoPantalla));
  for (const auto& [texto, sitio] : cortadas)
    ADD_FAILURE() << "\"" << texto.toStdString() << "\" is cut to " << sitio << " pixels";
}

TEST(InteraccionQt, FileDialogOpensInTheFolderAskedForNotWhereTheLastOneWas) {
  plat::aseguraAplicacionPrueba();
  const prueba::CarpetaTemporal temporal;
  const fs::path& raiz = temporal.ruta();
  fs::create_directories(raiz / "algoritmos");
  fs::create_directories(raiz / "redes");
  temporal.escribe("algoritmos/libA.so", "x");
  plat::InteraccionQt qt;
  // A dialog used in one folder...
  plat::alMostrarseModal([](QWidget* w) { QMetaObject::invokeMethod(w, "reject"); });
  // The folder is part of the path here, so this dialog shows algoritmos and leaves Qt with a
  // last-used folder that differs from the next request.
  std::string ruta = (raiz / "algoritmos" / "*.so").string();
  qt.dialogoArchivo({nullptr, plat::TipoArchivo::Abrir, "Libreria"}, ruta);
  // ...and the next one, asked for another folder with a bare pattern, opens there.
  QString abierta;
  plat::alMostrarseModal([&](QWidget* w) {
    // Read while the dialog is open, since it is rejected on the next line.
    abierta = qobject_cast<QFileDialog*>(w)->directory().absolutePath();
    QMetaObject::invokeMethod(w, "reject");
  });
  std::string patron = "*.RED";
  // The fourth field names the folder to open in; "*.RED" has no folder of its own to give one.
  qt.dialogoArchivo({nullptr, plat::TipoArchivo::Abrir, "Cargar Red", (raiz / "redes").string()},
                    patron);
  EXPECT_EQ(abierta.toStdString(), (raiz / "redes").string());

  // A full path typed into the name is the file taken, wherever the dialog showed: a
  // program's folders then follow it (CarpetasDialogos).
  const std::string escrita = (raiz / "algoritmos" / "libA.so").string();
  plat::alMostrarseModal([&](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    if (auto* nombre = d->findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
      nombre->setText(QString::fromStdString(escrita));
    QMetaObject::invokeMethod(d, "accept");
  });
  // Starts in redes, a different folder from the typed file's, so the last check can tell that the
  // folder has moved.
  plat::CarpetasDialogos carpetas((raiz / "redes").string());
  std::string tomada = "*.so";
  ASSERT_TRUE(carpetas.pide({nullptr, plat::TipoArchivo::Abrir, "Libreria"}, tomada));
  EXPECT_EQ(tomada, escrita);
  // Accepting algoritmos/libA.so makes algoritmos the current folder, although the dialog was
  // asked for with a bare pattern.
  EXPECT_EQ(carpetas.de(), (raiz / "algoritmos").string());
}

}  // namespace
