// One help page: a Markdown file of docs/ayuda turned into the HTML the viewer shows,
// with what the help project needs of it (title, context numbers, index words, links).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// A heading of a page and the anchor a forge gives it.
struct EncabezadoAyuda {
  int nivel = 1;
  QString texto;
  QString ancla;
};

// A link of a page, as written in its Markdown source.
struct EnlaceAyuda {
  QString destino;   // the address as written ("entrenar.md#mensajes", "https://...")
  int nivelLista = 0;  // 1, 2, ... when the link is a whole list item of that depth, else 0
  int apartado = -1;   // the level-2 heading it stands under (index into encabezados), or -1
};

struct PaginaAyuda {
  QString ruta;          // the source, relative to the help folder ("dunmira/entrenar.md")
  QString titulo;        // the text of its first level-1 heading
  QString libro;         // the folder of its help file ("dunmira"), empty at the top
  QString etiquetaLibro; // "<!-- libro: ... -->" of a book's contents page
  QList<unsigned> contextos;  // "<!-- contexto: 1994 -->": the context numbers it answers
  QStringList terminos;  // "<!-- índice: a; b -->": extra words of the index
  bool apartadosAlIndice = false;  // "<!-- apartados: al índice -->": its level-2 headings too
  QList<EncabezadoAyuda> encabezados;
  QList<EnlaceAyuda> enlaces;
  QStringList imagenes;  // pictures as written
  QString html;          // the page to store, its links to .md pages pointing at .html

  // The stored page's path ("dunmira/entrenar.html").
  QString rutaHtml() const;
  // True for a contents page (index.md), whose list of links is a level of the contents.
  bool esContenido() const;
};

// The anchor a forge gives a heading: lower case, blanks as hyphens, punctuation dropped.
QString anclaDeEncabezado(const QString& texto);

// Reads and converts 'ruta' (relative to 'carpeta'). On failure says why in 'error'.
bool leePaginaAyuda(const QString& carpeta, const QString& ruta, PaginaAyuda& pagina,
                    QString& error);
