/*
 * Gives the help tests their paths, turns a stored page into plain text, links and anchors through
 * QTextDocument, and judges whether a text is Spanish. esperaHasta keeps Qt's events flowing while
 * a test waits for a condition.
 */
#include "tests/ayuda/AyudaDePrueba.h"

#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QHelpEngineCore>
#include <QRegularExpression>
#include <QSet>
#include <QTextBlock>
#include <QTextDocument>
#include <QThread>

#include <gtest/gtest.h>

QString ayudaConstruida() { return QStringLiteral(RN_BIN_DIR "/ayuda/ayuda.qch"); }

QString cacheDePrueba() {
  static const QString carpeta = [] {
    // The process number keeps test processes running in parallel out of each other's cache.
    const QString c = QString::fromStdString(::testing::TempDir()) +
                      QStringLiteral("ayuda-cache-") + QString::number(::getpid());
    // Clears what an earlier process with the same number left. The folder itself is not created
    // again here.
    QDir(c).removeRecursively();
    return c;
  }();
  return carpeta;
}

PaginaLeida leePagina(const QHelpEngineCore& motor, const QUrl& url) {
  QTextDocument documento;
  documento.setHtml(QString::fromUtf8(motor.fileData(url)));
  PaginaLeida r;
  r.titulo = documento.metaInformation(QTextDocument::DocumentTitle);
  r.texto = documento.toPlainText();
  for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextCharFormat f = it.fragment().charFormat();
      // A link whose text changes format spans several fragments and is listed once for each.
      if (!f.anchorHref().isEmpty()) r.enlaces << f.anchorHref();
      r.anclas << f.anchorNames();
    }
  }
  return r;
}

bool pareceEspanol(const QString& texto) {
  static const QSet<QString> comunes = {
      QStringLiteral("el"), QStringLiteral("la"),   QStringLiteral("los"), QStringLiteral("las"),
      QStringLiteral("de"), QStringLiteral("del"),  QStringLiteral("que"), QStringLiteral("en"),
      QStringLiteral("un"), QStringLiteral("una"),  QStringLiteral("se"),  QStringLiteral("por"),
      QStringLiteral("con"), QStringLiteral("para"), QStringLiteral("no"), QStringLiteral("es"),
      QStringLiteral("al"), QStringLiteral("y"),    QStringLiteral("su"),  QStringLiteral("o")};
  const QStringList palabras =
      texto.toLower().split(QRegularExpression(QStringLiteral("[^\\p{L}]+")), Qt::SkipEmptyParts);
  // A set, so repeats count once: forty times "de" makes 40 words but only one common word, and
  // fails the test below.
  QSet<QString> vistas;
  for (const QString& p : palabras)
    if (comunes.contains(p)) vistas << p;
  return palabras.size() >= 40 && vistas.size() >= 8;
}

bool esperaHasta(const std::function<bool()>& listo, int ms) {
  QElapsedTimer reloj;
  reloj.start();
  while (!listo() && reloj.elapsed() < ms) {
    QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    QThread::msleep(5);
  }
  // Asked again so that a condition met in the last round counts even if the time ran out.
  return listo();
}
