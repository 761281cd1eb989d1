// The viewer on the offscreen platform: a request opens its topic in the program's one
// viewer; contents, index, search, back and forward lead to topics; a missing topic or a
// missing help file still says which file and topic were asked for.
#include "platform/VisorAyuda.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QMultiMap>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpSearchEngine>
#include <QHelpSearchResultWidget>
#include <QKeyEvent>
#include <QMessageBox>
#include <QTextBrowser>
#include <QToolBar>
#include <QWidget>

#include "tests/ayuda/AyudaDePrueba.h"
#include "platform/AyudaQt.h"
#include "platform/InteraccionQt.h"
#include "tests/apoyo/PruebaQt.h"

namespace {

using plat::PedidoAyuda;
using plat::TipoAyuda;

const PedidoAyuda kEntrenar{"Dunmira.HLP", TipoAyuda::Contexto, 1994};


QAction* accion(plat::VisorAyuda& v, const QString& texto) {
  for (QAction* a : v.findChild<QToolBar*>()->actions())
    if (a->text() == texto) return a;
  return nullptr;
}

class VisorAyudaTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The program's viewer keeps its index in the user's cache: here, one of this test's.
    setenv("XDG_CACHE_HOME", cacheDePrueba().toLocal8Bit().constData(), 1);
    plat::aseguraAplicacionPrueba();
  }
  // Nothing here runs the event loop to its quit, where a program deletes its viewer.
  static void TearDownTestSuite() { plat::cierraVisorDelPrograma(); }
};

TEST_F(VisorAyudaTest, ARequestOpensItsTopicInTheProgramsOneViewer) {
  plat::InteraccionQt qt;
  qt.ayuda(kEntrenar);
  plat::VisorAyuda& visor = plat::visorDelPrograma();
  EXPECT_TRUE(visor.isVisible());
  EXPECT_EQ(visor.pagina()->source(), visor.temaDe(kEntrenar));
  EXPECT_EQ(visor.pagina()->documentTitle(), QStringLiteral("Entrenar"));
  EXPECT_EQ(visor.windowTitle(), QStringLiteral("Ayuda: Entrenar"));

  qt.ayuda({"korpesa.hlp", TipoAyuda::Contenido, 0});
  EXPECT_EQ(&plat::visorDelPrograma(), &visor);
  EXPECT_TRUE(visor.pagina()->source().path().endsWith(QLatin1String("/korpesa/index.html")));

  // Back and forward walk the pages shown, and say when they can.
  ASSERT_TRUE(accion(visor, QStringLiteral("Atrás"))->isEnabled());
  EXPECT_FALSE(accion(visor, QStringLiteral("Adelante"))->isEnabled());
  accion(visor, QStringLiteral("Atrás"))->trigger();
  EXPECT_EQ(visor.pagina()->source(), visor.temaDe(kEntrenar));
  ASSERT_TRUE(accion(visor, QStringLiteral("Adelante"))->isEnabled());
  accion(visor, QStringLiteral("Adelante"))->trigger();
  EXPECT_TRUE(visor.pagina()->source().path().endsWith(QLatin1String("/korpesa/index.html")));

  // A link of the page leads to its topic, in the viewer: the first link of Kelto's
  // contents is the glossary's "Red feed-forward".
  visor.pagina()->setFocus();
  for (int tecla : {Qt::Key_Tab, Qt::Key_Return}) {
    QKeyEvent pulsa(QEvent::KeyPress, tecla, Qt::NoModifier);
    QCoreApplication::sendEvent(visor.pagina(), &pulsa);
  }
  EXPECT_EQ(visor.pagina()->source().fileName(), QStringLiteral("glosario.html"));
  EXPECT_EQ(visor.pagina()->source().fragment(), QStringLiteral("red-feed-forward"));
}

TEST(LugarDelVisor, BesideOrBelowTheProgramWhereARoomyPageFitsAlwaysOnTheScreen) {
  const QSize visor(960, 680);
  const QRect ancha(0, 0, 1920, 1080), comun(0, 0, 1280, 1024);
  struct Caso {
    const char* que;
    QRect programa, pantalla, esperado;
  } casos[] = {
      {"room on the right", {0, 0, 600, 400}, ancha, {600, 0, 960, 680}},
      {"room on the left only", {1320, 100, 600, 400}, ancha, {360, 100, 960, 680}},
      {"a narrower page beside", {660, 200, 600, 362}, ancha, {1260, 200, 660, 680}},
      {"kept on the screen", {0, 900, 300, 100}, comun, {300, 344, 960, 680}},
      {"below, when the sides are narrow", {400, 0, 600, 300}, comun, {320, 300, 960, 680}},
      {"no more than the screen", {100, 50, 600, 500}, {0, 0, 800, 600}, {0, 0, 800, 600}},
  };
  for (const Caso& c : casos)
    EXPECT_EQ(plat::lugarDelVisor(c.programa, visor, c.pantalla), c.esperado) << c.que;
}

// The trainer centred on a common screen has no side with room for a whole page: the
// viewer is smaller, but neither it nor its dialog is hidden.
TEST(LugarDelVisor, ASmallerViewerRatherThanOneOverTheWindowThatAsked) {
  const QSize visor(960, 680);
  const QRect comun(0, 0, 1280, 1024);
  const QRect murvo(339, 361, 602, 362), parametros(484, 432, 312, 220);
  for (const QRect& pidio : {murvo, parametros}) {
    const QRect lugar = plat::lugarDelVisor(pidio, murvo, visor, comun);
    EXPECT_TRUE(comun.contains(lugar));
    EXPECT_FALSE(lugar.intersects(murvo)) << "the program window stays in sight";
    EXPECT_GE(lugar.width(), 600);
    EXPECT_GE(lugar.height(), 300);
  }
  // A program that fills the screen: beside its dialog, over the program.
  const QRect lleno(0, 0, 1280, 1024), dialogo(500, 400, 280, 200);
  const QRect junto = plat::lugarDelVisor(dialogo, lleno, visor, comun);
  EXPECT_FALSE(junto.intersects(dialogo));
  EXPECT_TRUE(comun.contains(junto));
  // A window that leaves no usable room anywhere: over it, centred, whole on the screen.
  const QRect enorme(20, 20, 1240, 990);
  const QRect encima = plat::lugarDelVisor(enorme, visor, comun);
  EXPECT_EQ(encima.center(), enorme.center());
  EXPECT_EQ(encima.size(), visor);
}

TEST_F(VisorAyudaTest, TheViewerOpensBesideTheWindowItWasAskedFromThenStaysWhereTheUserPutsIt) {
  QWidget programa;
  programa.setGeometry(10, 10, 200, 150);
  programa.show();
  QApplication::setActiveWindow(&programa);
  ASSERT_TRUE(esperaHasta([&] { return QApplication::activeWindow() == &programa; }));

  plat::VisorAyuda visor(ayudaConstruida(), cacheDePrueba() + QStringLiteral("/lugar"));
  visor.resize(300, 200);
  ASSERT_TRUE(visor.abre(kEntrenar));
  const QRect marco = programa.frameGeometry();
  EXPECT_EQ(visor.frameGeometry().topLeft(), QPoint(marco.right() + 1, marco.top()));

  visor.move(400, 300);
  QApplication::setActiveWindow(&programa);
  ASSERT_TRUE(visor.abre({"Dunmira.HLP", TipoAyuda::Contexto, 1997}));
  EXPECT_EQ(visor.pos(), QPoint(400, 300));
}

TEST_F(VisorAyudaTest, AMissingTopicSaysWhichFileAndTopicWereAskedFor) {
  plat::InteraccionQt qt;
  plat::visorDelPrograma().hide();  // when an earlier case of this process showed it
  for (const PedidoAyuda& p : {PedidoAyuda{"Dunmira.HLP", TipoAyuda::Contexto, 4242},
                               PedidoAyuda{"Otro.HLP", TipoAyuda::Contenido, 0}}) {
    QString texto;
    plat::alMostrarseModal([&](QWidget* w) {
      auto* caja = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(caja, nullptr);
      texto = caja->text();
      caja->accept();
    });
    qt.ayuda(p);
    EXPECT_EQ(texto.toStdString(), plat::textoAyudaAusente(p));
  }
  EXPECT_FALSE(plat::visorDelPrograma().isVisible()) << "no empty viewer";
}

TEST_F(VisorAyudaTest, RequestsNameTheHelpFileWithoutRegardToCaseOrFolder) {
  plat::VisorAyuda visor(ayudaConstruida(), cacheDePrueba() + QStringLiteral("/nombres"));
  ASSERT_TRUE(visor.listo());
  const QUrl tema = visor.temaDe(kEntrenar);
  EXPECT_FALSE(tema.isEmpty());
  EXPECT_EQ(visor.temaDe({"dunmira.hlp", TipoAyuda::Contexto, 1994}), tema);
  EXPECT_EQ(visor.temaDe({"C:\\AYUDA\\DUNMIRA.HLP", TipoAyuda::Contexto, 1994}), tema);
  EXPECT_TRUE(visor.temaDe({"Korpesa.HLP", TipoAyuda::Contexto, 1994}).isEmpty())
      << "a context of one help file is not one of another";
  EXPECT_TRUE(visor.temaDe({"", TipoAyuda::Contenido, 0}).isEmpty());
}

TEST_F(VisorAyudaTest, WithoutItsHelpFileTheViewerShowsNothing) {
  plat::VisorAyuda visor(QStringLiteral("/no/existe/ayuda.qch"),
                         cacheDePrueba() + QStringLiteral("/sin-archivo"));
  EXPECT_FALSE(visor.listo());
  EXPECT_FALSE(visor.abre(kEntrenar));
  EXPECT_FALSE(visor.isVisible());
}

TEST_F(VisorAyudaTest, ContentsIndexAndSearchLeadToTopics) {
  plat::VisorAyuda visor(ayudaConstruida(), cacheDePrueba() + QStringLiteral("/busqueda"));
  ASSERT_TRUE(visor.abre(kEntrenar));
  QHelpEngine& motor = *visor.motor();

  // The contents tree marks the page shown, once the engine has built it.
  QHelpContentWidget* contenido = motor.contentWidget();
  ASSERT_TRUE(esperaHasta([&] { return contenido->currentIndex().isValid(); }));
  EXPECT_EQ(motor.contentModel()->contentItemAt(contenido->currentIndex())->url(),
            visor.pagina()->source());
  // ... and follows the next request.
  const PedidoAyuda limites{"Dunmira.HLP", TipoAyuda::Contexto, 1997};
  ASSERT_TRUE(visor.abre(limites));
  EXPECT_EQ(motor.contentModel()->contentItemAt(contenido->currentIndex())->url(),
            visor.temaDe(limites));
  const QUrl glosario(QStringLiteral("qthelp://ze-lormi.ayuda/ayuda/glosario.html"));
  emit contenido->clicked(contenido->indexOf(glosario));  // one click opens a topic
  EXPECT_EQ(visor.pagina()->source(), glosario);

  // The index holds the glossary's words.
  ASSERT_TRUE(esperaHasta([&] { return motor.indexModel()->rowCount() > 0; }));
  EXPECT_TRUE(motor.indexModel()->stringList().contains(QStringLiteral("Momento")));

  // Full-text search finds a word of the glossary once the pages are indexed.
  QHelpSearchEngine* busqueda = motor.searchEngine();
  bool buscando = false;
  QObject::connect(busqueda, &QHelpSearchEngine::searchingFinished, [&] { buscando = false; });
  bool hallado = esperaHasta([&] {
    if (buscando) return false;
    for (const QHelpSearchResult& r : busqueda->searchResults(0, busqueda->searchResultCount()))
      if (r.url().path().endsWith(QLatin1String("/glosario.html"))) return true;
    buscando = true;
    busqueda->search(QStringLiteral("generalización"));
    return false;
  });
  EXPECT_TRUE(hallado);
  // Its texts are Spanish, also the one Qt's catalogue files under an older class name.
  buscando = true;
  busqueda->search(QStringLiteral("xyzzyq"));
  ASSERT_TRUE(esperaHasta([&] { return !buscando; }));
  auto* resultados = busqueda->resultWidget()->findChild<QTextBrowser*>();
  ASSERT_NE(resultados, nullptr);
  EXPECT_TRUE(resultados->toPlainText().contains(QStringLiteral("Su búsqueda no encontró")))
      << resultados->toPlainText().toStdString();
  emit busqueda->resultWidget()->requestShowLink(visor.temaDe(kEntrenar));
  EXPECT_EQ(visor.pagina()->source(), visor.temaDe(kEntrenar));
}

// The titles from the top of the contents down to each entry, by the address it opens.
void recorre(QHelpContentItem* item, const QString& camino, QMultiMap<QString, QString>& lugares) {
  for (int i = 0; i < item->childCount(); ++i) {
    QHelpContentItem* hija = item->child(i);
    const QString aqui = camino + QStringLiteral(" > ") + hija->title();
    lugares.insert(hija->url().toString(), aqui);
    recorre(hija, aqui, lugares);
  }
}

TEST_F(VisorAyudaTest, TheContentsListEachPageOnceWithTheDialogsUnderTheirProgram) {
  plat::VisorAyuda visor(ayudaConstruida(), cacheDePrueba() + QStringLiteral("/arbol"));
  ASSERT_TRUE(visor.listo());
  QHelpContentModel* modelo = visor.motor()->contentModel();
  ASSERT_TRUE(esperaHasta([&] { return !modelo->isCreatingContents() && modelo->rowCount() > 0; }));
  QMultiMap<QString, QString> lugares;
  for (int i = 0; i < modelo->rowCount(); ++i) {
    QHelpContentItem* raiz = modelo->contentItemAt(modelo->index(i, 0));
    lugares.insert(raiz->url().toString(), raiz->title());
    recorre(raiz, raiz->title(), lugares);
  }
  for (const QString& url : lugares.uniqueKeys())
    EXPECT_EQ(lugares.count(url), 1) << url.toStdString() << ": "
                                     << lugares.values(url).join(QStringLiteral("; ")).toStdString();
  // A program's dialog books stand under the program, beside its own topics.
  const QString raiz = QStringLiteral("qthelp://ze-lormi.ayuda/ayuda/");
  EXPECT_EQ(lugares.value(raiz + QStringLiteral("peltira/index.html")).toStdString(),
            "Ayuda de ZE_Lormi > Vexdra, el editor de redes > El diálogo NEURONA");
  EXPECT_EQ(lugares.value(raiz + QStringLiteral("varundo/index.html")).toStdString(),
            "Ayuda de ZE_Lormi > Vexdra, el editor de redes > El diálogo CONEXION");
  EXPECT_EQ(lugares.value(raiz + QStringLiteral("gradel/index.html")).toStdString(),
            "Ayuda de ZE_Lormi > Murvo, el entrenador > Gradel, el algoritmo de retropropagación");
}

}  // namespace

TEST_F(VisorAyudaTest, EscapeClosesTheViewerAndTheDialogThatAskedHasTheKeyboardAgain) {
  QWidget programa;
  programa.setGeometry(10, 10, 400, 300);
  programa.show();
  QDialog dialogo(&programa);
  dialogo.setGeometry(60, 60, 200, 120);
  dialogo.show();
  QApplication::setActiveWindow(&dialogo);
  ASSERT_TRUE(esperaHasta([&] { return QApplication::activeWindow() == &dialogo; }));

  plat::VisorAyuda visor(ayudaConstruida(), cacheDePrueba() + QStringLiteral("/escape"));
  ASSERT_TRUE(visor.abre(kEntrenar));
  EXPECT_FALSE(visor.frameGeometry().intersects(dialogo.frameGeometry()));
  ASSERT_TRUE(esperaHasta([&] { return QApplication::activeWindow() == &visor; }));
  QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
  QApplication::sendEvent(visor.pagina(), &escape);
  EXPECT_TRUE(esperaHasta([&] { return !visor.isVisible(); }));
  EXPECT_TRUE(esperaHasta([&] { return QApplication::activeWindow() == &dialogo; }));
  EXPECT_TRUE(dialogo.isVisible()) << "Escape went to the viewer, not to the dialog";
}
