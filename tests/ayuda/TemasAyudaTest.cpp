// Every (help file, context) pair the programs' menus and dialogs can ask for resolves to
// a topic of the built help with a title and Spanish text that names what asked for it;
// each help file has its contents page; every link of the help leads to a page and an
// anchor that exist.
#include <gtest/gtest.h>

#include <set>

#include <QHelpEngine>
#include <QSet>

#include "tests/ayuda/AyudaDePrueba.h"
#include "tests/ayuda/MensajesAyuda.h"
#include "tests/ayuda/PedidosAyuda.h"
#include "tests/apoyo/PruebaQt.h"
#include "platform/VisorAyuda.h"

namespace {

class TemasAyuda : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    plat::aseguraAplicacionPrueba();
    visor = new plat::VisorAyuda(ayudaConstruida(), cacheDePrueba() + QStringLiteral("/temas"));
  }
  static void TearDownTestSuite() {
    delete visor;
    visor = nullptr;
  }

  // Each request names a topic whose text explains the item or dialog that asks for it.
  static void compruebaTemas(const std::vector<PedidoEsperado>& pedidos) {
    ASSERT_TRUE(visor->listo()) << "no se pudo abrir " << ayudaConstruida().toStdString();
    ASSERT_FALSE(pedidos.empty());
    for (const PedidoEsperado& p : pedidos) {
      const QUrl url = visor->temaDe(p.pedido);
      if (url.isEmpty()) {
        ADD_FAILURE() << p.origen << ": sin tema en la ayuda";
        continue;
      }
      const PaginaLeida pagina = leePagina(*visor->motor(), url);
      EXPECT_FALSE(pagina.titulo.isEmpty()) << p.origen;
      EXPECT_TRUE(pareceEspanol(pagina.texto)) << p.origen << ": " << url.toString().toStdString();
      EXPECT_TRUE(pagina.texto.contains(QString::fromStdString(p.explica), Qt::CaseInsensitive))
          << p.origen << ": " << url.toString().toStdString() << " no nombra \"" << p.explica
          << "\"";
    }
  }

  static plat::VisorAyuda* visor;
};

plat::VisorAyuda* TemasAyuda::visor = nullptr;

std::vector<PedidoEsperado> pedidosDeTodos() {
  std::vector<PedidoEsperado> todos;
  for (auto&& parte : {pedidosDelEntrenador(), pedidosDelSimulador(), pedidosDelPlugin(),
                       pedidosDelDisenador()})
    todos.insert(todos.end(), parte.begin(), parte.end());
  return todos;
}

TEST_F(TemasAyuda, EveryTrainerItemAndDialogHasItsTopic) { compruebaTemas(pedidosDelEntrenador()); }

TEST_F(TemasAyuda, EverySimulatorItemHasItsTopic) { compruebaTemas(pedidosDelSimulador()); }

TEST_F(TemasAyuda, ThePlugInDialogHasItsTopic) { compruebaTemas(pedidosDelPlugin()); }

TEST_F(TemasAyuda, EveryDesignerItemAndDialogHasItsTopic) { compruebaTemas(pedidosDelDisenador()); }

TEST_F(TemasAyuda, EveryMessageACommandShowsIsQuotedWithItsCaptionByTheCommandsTopic) {
  ASSERT_TRUE(visor->listo());
  const std::vector<MensajeEsperado> mensajes = mensajesDeLosProgramas();
  for (const MensajeEsperado& m : mensajes) {
    ASSERT_FALSE(m.texto.empty()) << m.origen << ": no se mostró ningún mensaje";
    const QUrl url = visor->temaDe(m.tema);
    ASSERT_FALSE(url.isEmpty()) << m.origen;
    // Line breaks and the blanks around them read as one blank in a page.
    const QString pagina = leePagina(*visor->motor(), url).texto.simplified();
    EXPECT_TRUE(pagina.contains(QString::fromStdString(m.texto).simplified()))
        << m.origen << ": " << url.toString().toStdString() << " no cita \"" << m.texto << "\"";
    EXPECT_TRUE(pagina.contains(QString::fromStdString(m.titulo)))
        << m.origen << ": " << url.toString().toStdString() << " no nombra el título \""
        << m.titulo << "\"";
  }
}

TEST_F(TemasAyuda, EveryHelpFileHasAContentsPage) {
  std::set<std::string> archivos;
  for (const PedidoEsperado& p : pedidosDeTodos()) archivos.insert(p.pedido.archivo);
  EXPECT_EQ(archivos, (std::set<std::string>{"Dunmira.HLP", "Korpesa.HLP", "TASVEL.HLP",
                                             "PELTIRA.HLP", "VARUNDO.HLP", "gradel.hlp", "resiliente.hlp",
                                             "rapida.hlp", "lotes.hlp"}));
  std::vector<PedidoEsperado> contenidos;
  for (const std::string& a : archivos)
    contenidos.push_back({{a, plat::TipoAyuda::Contenido, 0}, "", a + ", contenido"});
  compruebaTemas(contenidos);
}

TEST_F(TemasAyuda, EveryLinkLeadsToAPageAndAnchorThatExist) {
  ASSERT_TRUE(visor->listo());
  // From every requested topic and the entry page, through every link they lead to.
  QList<QUrl> pendientes{QUrl(QStringLiteral("qthelp://ze-lormi.ayuda/ayuda/index.html"))};
  for (const PedidoEsperado& p : pedidosDeTodos()) pendientes << visor->temaDe(p.pedido);
  QSet<QString> vistas;
  while (!pendientes.isEmpty()) {
    const QUrl pagina = pendientes.takeFirst().adjusted(QUrl::RemoveFragment);
    if (pagina.isEmpty() || vistas.contains(pagina.toString())) continue;
    vistas << pagina.toString();
    for (const QString& enlace : leePagina(*visor->motor(), pagina).enlaces) {
      const QUrl destino = pagina.resolved(QUrl(enlace));
      if (destino.scheme() != QLatin1String("qthelp")) continue;  // outside links open a browser
      const QUrl sinAncla = destino.adjusted(QUrl::RemoveFragment);
      const std::string donde = pagina.toString().toStdString() + " -> " + enlace.toStdString();
      ASSERT_FALSE(visor->motor()->fileData(sinAncla).isEmpty()) << donde;
      if (destino.hasFragment()) {
        EXPECT_TRUE(leePagina(*visor->motor(), sinAncla).anclas.contains(destino.fragment()))
            << donde;
      }
      if (sinAncla.path().endsWith(QLatin1String(".html"))) pendientes << sinAncla;
    }
  }
  EXPECT_GT(vistas.size(), 1);
}

}  // namespace
