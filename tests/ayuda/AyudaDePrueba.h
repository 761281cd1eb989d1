// What the help tests share: the built help, a cache folder of this process, reading a
// stored page as a reader sees it, and waiting for the viewer's background work.
#pragma once

#include <functional>

#include <QString>
#include <QStringList>
#include <QUrl>

class QHelpEngineCore;

// The compressed help the build put beside the programs.
QString ayudaConstruida();
// A cache folder of its own for this test process, emptied on first use.
QString cacheDePrueba();

// A stored page: its title, its text and the addresses and anchors it holds.
struct PaginaLeida {
  QString titulo;
  QString texto;
  QStringList enlaces;  // as written in the page
  QStringList anclas;
};
PaginaLeida leePagina(const QHelpEngineCore& motor, const QUrl& url);

// True when 'texto' reads as Spanish prose: enough words, and the common Spanish
// words that any explanation uses.
bool pareceEspanol(const QString& texto);

// Runs the event loop until 'listo' holds or 'ms' have passed; returns 'listo'.
bool esperaHasta(const std::function<bool()>& listo, int ms = 20000);
