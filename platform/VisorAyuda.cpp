#include "platform/VisorAyuda.h"

#include <algorithm>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QDateTime>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QHideEvent>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QMenu>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTabWidget>
#include <QTextBrowser>
#include <QToolBar>
#include <QTranslator>
#include <QVBoxLayout>

#include "platform/AyudaNombres.h"

namespace plat {

namespace {

// A page view that reads qthelp: addresses (pages, pictures) from the help engine.
class NavegadorAyuda : public QTextBrowser {
 public:
  // Links are followed by the viewer (anchorClicked): a qthelp: page here, anything else
  // in the desktop's browser. Qt's own handling would send qthelp: pages there too.
  explicit NavegadorAyuda(QHelpEngine* motor) : motor_(motor) { setOpenLinks(false); }
  QVariant loadResource(int tipo, const QUrl& nombre) override {
    if (nombre.scheme() == QLatin1String("qthelp")) return motor_->fileData(nombre);
    return QTextBrowser::loadResource(tipo, nombre);
  }

 private:
  QHelpEngine* motor_;
};

// What identifies one version of the help file: a changed file gets a new collection.
QString selloDe(const QString& archivo) {
  const QFileInfo info(archivo);
  return info.absoluteFilePath() + QLatin1Char('\n') + QString::number(info.size()) +
         QLatin1Char('\n') + QString::number(info.lastModified().toMSecsSinceEpoch());
}

QString leeTexto(const QString& ruta) {
  QFile f(ruta);
  return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()) : QString();
}

// Qt's Spanish help texts, read also under the context name the search results use now:
// the catalogue still files "Your search did not match any documents." under an older one.
class TraduccionAyuda : public QTranslator {
 public:
  using QTranslator::QTranslator;
  QString translate(const char* contexto, const char* fuente, const char* desambiguacion,
                    int n) const override {
    if (qstrcmp(contexto, "QResultWidget") == 0) contexto = "QCLuceneResultWidget";
    return QTranslator::translate(contexto, fuente, desambiguacion, n);
  }
};

// The viewer's own texts (search box, result pages) in Spanish, once per program.
void cargaTraduccionAyuda() {
  static bool cargada = false;
  if (cargada || !QCoreApplication::instance()) return;
  cargada = true;
  auto* t = new TraduccionAyuda(QCoreApplication::instance());
  if (t->load(QStringLiteral("qt_help_es"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
    QCoreApplication::installTranslator(t);
  else
    delete t;
}

// The window the user asked from: the active one (a dialog whose help button was
// pressed, or a program's window), never 'visor'.
QWidget* ventanaQuePide(const QWidget* visor) {
  QWidget* w = QApplication::activeWindow();
  return w == visor ? nullptr : w;
}

// The outermost window 'w' belongs to: a dialog's program window.
QWidget* ventanaDelPrograma(QWidget* w) {
  while (w && w->parentWidget()) w = w->parentWidget()->window();
  return w;
}

// The frame the window manager puts around 'w' (none known before it is first shown).
QMargins marcoDe(const QWidget& w) {
  const QRect fuera = w.frameGeometry(), dentro = w.geometry();
  return {dentro.left() - fuera.left(), dentro.top() - fuera.top(), fuera.right() - dentro.right(),
          fuera.bottom() - dentro.bottom()};
}

}  // namespace

VisorAyuda::VisorAyuda(const QString& archivoAyuda, const QString& carpetaCache) {
  cargaTraduccionAyuda();
  registraAyuda(archivoAyuda, carpetaCache);
  construyeVentana();
}

VisorAyuda::~VisorAyuda() {
  // The index is written by a thread of the engine; stop it before the engine goes.
  if (motor_) motor_->searchEngine()->cancelIndexing();
}

void VisorAyuda::registraAyuda(const QString& archivoAyuda, const QString& carpetaCache) {
  const bool existe = QFileInfo(archivoAyuda).isFile();
  // The collection and the search index are ours to rebuild; the help file is the build's.
  const QString sello = existe ? selloDe(archivoAyuda) : QString();
  const QString rutaSello = carpetaCache + QStringLiteral("/sello");
  if (existe && leeTexto(rutaSello) != sello) QDir(carpetaCache).removeRecursively();
  QDir().mkpath(carpetaCache);

  motor_ = new QHelpEngine(carpetaCache + QStringLiteral("/ayuda.qhc"), this);
  motor_->setReadOnly(false);
  motor_->setUsesFilterEngine(true);
  if (!existe || !motor_->setupData()) return;
  const QString espacio = QString::fromLatin1(kEspacioAyuda);
  if (!motor_->registeredDocumentations().contains(espacio) &&
      !motor_->registerDocumentation(QFileInfo(archivoAyuda).absoluteFilePath()))
    return;
  QFile marca(rutaSello);
  if (marca.open(QIODevice::WriteOnly | QIODevice::Truncate)) marca.write(sello.toUtf8());
  listo_ = true;
  motor_->searchEngine()->scheduleIndexDocumentation();
}

void VisorAyuda::construyeVentana() {
  setWindowTitle(QStringLiteral("Ayuda"));
  resize(960, 680);
  // Escape closes the viewer, as it closes a dialog.
  auto* cerrar = new QAction(QStringLiteral("Cerrar"), this);
  cerrar->setShortcut(Qt::Key_Escape);
  connect(cerrar, &QAction::triggered, this, &QWidget::close);
  addAction(cerrar);

  pagina_ = new NavegadorAyuda(motor_);
  pestanas_ = new QTabWidget;
  QHelpContentWidget* contenido = motor_->contentWidget();
  pestanas_->addTab(contenido, QStringLiteral("Contenido"));
  pestanas_->addTab(pestanaIndice(), QStringLiteral("Índice"));
  pestanas_->addTab(pestanaBusqueda(), QStringLiteral("Buscar"));

  auto* division = new QSplitter;
  division->addWidget(pestanas_);
  division->addWidget(pagina_);
  division->setStretchFactor(1, 1);
  division->setSizes({280, 680});
  setCentralWidget(division);

  QToolBar* barra = addToolBar(QStringLiteral("Navegación"));
  barra->setMovable(false);
  barra->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
  QAction* atras = barra->addAction(style()->standardIcon(QStyle::SP_ArrowBack),
                                    QStringLiteral("Atrás"), pagina_, &QTextBrowser::backward);
  atras->setShortcut(QKeySequence::Back);
  QAction* adelante = barra->addAction(style()->standardIcon(QStyle::SP_ArrowForward),
                                       QStringLiteral("Adelante"), pagina_, &QTextBrowser::forward);
  adelante->setShortcut(QKeySequence::Forward);
  atras->setEnabled(false);
  adelante->setEnabled(false);
  connect(pagina_, &QTextBrowser::backwardAvailable, atras, &QAction::setEnabled);
  connect(pagina_, &QTextBrowser::forwardAvailable, adelante, &QAction::setEnabled);
  QAction* inicio = barra->addAction(style()->standardIcon(QStyle::SP_DirHomeIcon),
                                     QStringLiteral("Inicio"), this, [this] {
    muestra(QUrl(QStringLiteral("qthelp://%1/%2/index.html")
                     .arg(QLatin1String(kEspacioAyuda), QLatin1String(kCarpetaVirtualAyuda))));
  });
  inicio->setToolTip(QStringLiteral("La página de entrada de toda la ayuda"));

  connect(pagina_, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
    if (url.scheme() == QLatin1String("qthelp"))
      muestra(url);
    else
      QDesktopServices::openUrl(url);
  });
  connect(contenido, &QHelpContentWidget::linkActivated, this, &VisorAyuda::muestra);
  // One click opens a topic, as a reader of a contents tree expects.
  connect(contenido, &QTreeView::clicked, this, [this](const QModelIndex& i) {
    if (QHelpContentItem* tema = motor_->contentModel()->contentItemAt(i)) muestra(tema->url());
  });
  // The page's address comes with the signal: source() still names the page before it.
  connect(pagina_, &QTextBrowser::sourceChanged, this, [this](const QUrl& url) {
    setWindowTitle(QStringLiteral("Ayuda: ") + pagina_->documentTitle());
    sincronizaContenido(url);
  });
  // The contents tree is built by a thread of the engine, after the first page may be shown.
  connect(motor_->contentModel(), &QHelpContentModel::contentsCreated, this,
          [this] { sincronizaContenido(pagina_->source()); });
}

QWidget* VisorAyuda::pestanaIndice() {
  auto* pestana = new QWidget;
  auto* filtro = new QLineEdit;
  filtro->setPlaceholderText(QStringLiteral("Palabra a buscar en el índice"));
  filtro->setClearButtonEnabled(true);
  QHelpIndexWidget* indice = motor_->indexWidget();
  auto* disposicion = new QVBoxLayout(pestana);
  disposicion->setContentsMargins(0, 0, 0, 0);
  disposicion->addWidget(filtro);
  disposicion->addWidget(indice);
  connect(filtro, &QLineEdit::textChanged, indice,
          [indice](const QString& texto) { indice->filterIndices(texto); });
  connect(filtro, &QLineEdit::returnPressed, indice, &QHelpIndexWidget::activateCurrentItem);
  connect(indice, &QListView::clicked, indice, &QHelpIndexWidget::activateCurrentItem);
  // Choosing the tab puts the cursor where the word is typed.
  connect(pestanas_, &QTabWidget::currentChanged, filtro, [this, pestana, filtro](int i) {
    if (pestanas_->widget(i) == pestana) filtro->setFocus();
  });
  connect(indice, &QHelpIndexWidget::documentActivated, this,
          [this](const QHelpLink& enlace, const QString&) { muestra(enlace.url); });
  // A word explained on several pages: the user picks the page by its title.
  connect(indice, &QHelpIndexWidget::documentsActivated, this,
          [this](const QList<QHelpLink>& enlaces, const QString&) {
            QMenu eleccion;
            for (const QHelpLink& enlace : enlaces)
              eleccion.addAction(enlace.title, this, [this, enlace] { muestra(enlace.url); });
            eleccion.exec(QCursor::pos());
          });
  return pestana;
}

QWidget* VisorAyuda::pestanaBusqueda() {
  QHelpSearchEngine* busqueda = motor_->searchEngine();
  auto* pestana = new QWidget;
  auto* disposicion = new QVBoxLayout(pestana);
  disposicion->setContentsMargins(0, 0, 0, 0);
  disposicion->addWidget(busqueda->queryWidget());
  disposicion->addWidget(busqueda->resultWidget(), 1);
  connect(busqueda->queryWidget(), &QHelpSearchQueryWidget::search, busqueda,
          [busqueda] { busqueda->search(busqueda->queryWidget()->searchInput()); });
  connect(busqueda->resultWidget(), &QHelpSearchResultWidget::requestShowLink, this,
          &VisorAyuda::muestra);
  return pestana;
}

QUrl VisorAyuda::temaDe(const PedidoAyuda& pedido) const {
  if (!listo_) return {};
  const std::string libro = libroAyuda(pedido.archivo);
  if (libro.empty()) return {};
  const std::string id = pedido.tipo == TipoAyuda::Contenido
                             ? identificadorContenido(libro)
                             : identificadorTema(libro, pedido.contexto);
  const QList<QHelpLink> enlaces = motor_->documentsForIdentifier(QString::fromStdString(id));
  return enlaces.isEmpty() ? QUrl() : enlaces.front().url;
}

bool VisorAyuda::abre(const PedidoAyuda& pedido) {
  const QUrl tema = temaDe(pedido);
  if (tema.isEmpty()) return false;
  if (QWidget* w = ventanaQuePide(this)) pidio_ = w;
  muestra(tema);
  coloca();
  show();
  if (isMinimized()) showNormal();
  raise();
  activateWindow();
  return true;
}

void VisorAyuda::coloca() {
  const QWidget* pidio = pidio_.data();
  if (!pidio || !pidio->isVisible() || !pidio->screen()) return;
  // Later requests find the viewer where the user left it, unless it would hide the
  // window asking now.
  if (colocado_ && !(isVisible() && frameGeometry().intersects(pidio->frameGeometry()))) return;
  colocado_ = true;
  const QWidget* programa = ventanaDelPrograma(pidio_.data());
  setWindowIcon(programa->windowIcon());
  // Before its first showing the viewer's own frame is unknown: the program's is the guess.
  const QMargins marco = isVisible() ? marcoDe(*this) : marcoDe(*programa);
  const QRect lugar = lugarDelVisor(pidio->frameGeometry(), programa->frameGeometry(),
                                    size().grownBy(marco), pidio->screen()->availableGeometry());
  resize(lugar.size().shrunkBy(marco));
  move(lugar.topLeft());
}

void VisorAyuda::hideEvent(QHideEvent* e) {
  QMainWindow::hideEvent(e);
  // Closed (Escape, its close button) or minimized, the viewer hands the keyboard back
  // to the window that asked, a dialog still waiting for its answer.
  if (QWidget* w = pidio_.data(); w && w->isVisible()) {
    w->raise();
    w->activateWindow();
  }
}

void VisorAyuda::muestra(const QUrl& url) {
  if (url != pagina_->source()) pagina_->setSource(url);
}

void VisorAyuda::sincronizaContenido(const QUrl& url) {
  // The page's entry in the tree, so the reader sees where the topic stands.
  QHelpContentWidget* contenido = motor_->contentWidget();
  const QModelIndex i = contenido->indexOf(url);

  if (!i.isValid()) return;
  contenido->setCurrentIndex(i);
  contenido->scrollTo(i);
}

}  // namespace plat
