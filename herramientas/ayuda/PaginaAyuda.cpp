/*
 * Turns one Markdown page into HTML and gathers what the help project needs from it.
 * leePaginaAyuda takes the metadata from the raw text, has QTextDocument parse the page, and walks
 * its blocks once. For each block the heading is handled before the links, because a link is filed
 * under the level-2 heading recorded last. The helpers all fill the same PaginaAyuda. Links are
 * recorded as written, while those inside the document are changed to the stored names before the
 * HTML is produced.
 */
#include "herramientas/ayuda/PaginaAyuda.h"

#include <QColor>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextList>
#include <QTextTable>

namespace {

// One "<!-- clave: valor -->" line of the source: data for the help project, unseen on a forge.
void leeMetadatos(const QString& fuente, PaginaAyuda& pagina) {
  // The multiline option lets ^ and $ match at every line, and the key ends at the first colon.
  // "<!-- contexto: 12, 15 -->" gives the key "contexto" and the value "12, 15", from which 12 and
  // 15 are added to contextos.
  static const QRegularExpression linea(
      QStringLiteral("^<!--\\s*([^:]+?)\\s*:\\s*(.*?)\\s*-->\\s*$"),
      QRegularExpression::MultilineOption);
  for (auto it = linea.globalMatch(fuente); it.hasNext();) {
    const QRegularExpressionMatch m = it.next();
    const QString clave = m.captured(1).toLower();
    const QString valor = m.captured(2);
    if (clave == QLatin1String("contexto")) {
      for (const QString& n : valor.split(QRegularExpression(QStringLiteral("[,;\\s]+")),
                                          Qt::SkipEmptyParts))
        pagina.contextos << n.toUInt();
    } else if (clave == QStringLiteral("índice")) {
      // Only a semicolon separates terms, so a term may contain blanks and commas. Blank pieces
      // are dropped.
      for (const QString& t : valor.split(QLatin1Char(';'), Qt::SkipEmptyParts))
        if (!t.trimmed().isEmpty()) pagina.terminos << t.trimmed();
    } else if (clave == QLatin1String("apartados")) {
      // The line's presence is enough; its value is not looked at.
      pagina.apartadosAlIndice = true;
    } else if (clave == QLatin1String("libro")) {
      pagina.etiquetaLibro = valor;
    }
  }
}

// A link to another page of the help names the stored page: x.md#y becomes x.html#y.
QString destinoGuardado(const QString& destino) {
  // The part before .md may hold neither a colon nor #, so addresses with a scheme and bare
  // fragments come back unchanged. "entrenar.md#mensajes" becomes "entrenar.html#mensajes".
  static const QRegularExpression md(QStringLiteral("^([^:#]*)\\.md(#.*)?$"));
  const QRegularExpressionMatch m = md.match(destino);
  return m.hasMatch() ? m.captured(1) + QStringLiteral(".html") + m.captured(2) : destino;
}

// Headings get room and an anchor; code blocks a gray ground, as on a forge.
void ajustaBloque(QTextBlock bloque, PaginaAyuda& pagina, QStringList& usadas) {
  QTextCursor cursor(bloque);
  QTextBlockFormat formato = bloque.blockFormat();
  if (const int nivel = formato.headingLevel(); nivel > 0) {
    QString ancla = anclaDeEncabezado(bloque.text());
    // A repeated heading gets -1, -2, ... as a forge numbers it.
    const QString base = ancla;
    // Three headings "Notas" get notas, notas-1 and notas-2. Each candidate is tested against all
    // the anchors used so far, so a number already taken by another heading's own text is passed
    // over.
    for (int n = 1; usadas.contains(ancla); ++n) ancla = base + QLatin1Char('-') + QString::number(n);
    usadas << ancla;
    pagina.encabezados.append({nivel, bloque.text(), ancla});
    // Only the first level-1 heading names the page; later ones are still recorded as headings.
    if (nivel == 1 && pagina.titulo.isEmpty()) pagina.titulo = bloque.text();
    formato.setTopMargin(nivel == 1 ? 4 : 14);
    formato.setBottomMargin(6);
    cursor.setBlockFormat(formato);
    QTextCharFormat nombre;
    nombre.setAnchor(true);
    nombre.setAnchorNames({ancla});
    cursor.movePosition(QTextCursor::StartOfBlock);
    cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
    // Merging adds the anchor name and keeps the rest of the heading's formatting, such as a link
    // inside it.
    cursor.mergeCharFormat(nombre);
  } else if (formato.hasProperty(QTextFormat::BlockCodeFence)) {
    formato.setBackground(QColor(0xf2, 0xf2, 0xf2));
    formato.setLeftMargin(8);
    cursor.setBlockFormat(formato);
  }
}

// Records every link and picture of the block and points page links at the stored pages.
void recogeEnlaces(QTextBlock bloque, PaginaAyuda& pagina, int apartado) {
  // The new formats are collected first and applied after the loop, because changing them during
  // the walk could regroup the fragments being visited.
  struct Cambio {
    int inicio, largo;
    QTextCharFormat formato;
  };
  QList<Cambio> cambios;
  QStringList destinos;
  QString textoEnlazado;
  for (auto it = bloque.begin(); !it.atEnd(); ++it) {
    const QTextFragment trozo = it.fragment();
    QTextCharFormat f = trozo.charFormat();
    if (f.isImageFormat()) pagina.imagenes << f.toImageFormat().name();
    // Headings already carry an anchor name from ajustaBloque but no address, so testing for an
    // anchor alone would take them for links.
    if (!f.isAnchor() || f.anchorHref().isEmpty()) continue;
    // A link with one bold word arrives as several fragments with the same address. Neighbours
    // with equal addresses count as one link.
    if (destinos.isEmpty() || destinos.last() != f.anchorHref()) destinos << f.anchorHref();
    textoEnlazado += trozo.text();
    const QString guardado = destinoGuardado(f.anchorHref());
    if (guardado == f.anchorHref()) continue;
    f.setAnchorHref(guardado);
    cambios.append({trozo.position(), trozo.length(), f});
  }
  // A list item that is one link and nothing else is an entry of the contents.
  const bool entrada = bloque.textList() && destinos.size() == 1 &&
                       textoEnlazado.trimmed() == bloque.text().trimmed();
  // The address is stored as written, with .md, since the project looks pages up by their source
  // path. A nonzero list depth marks the link as an entry of the contents.
  for (const QString& d : destinos)
    pagina.enlaces.append({d, entrada ? bloque.textList()->format().indent() : 0, apartado});
  for (const Cambio& c : cambios) {
    QTextCursor cursor(bloque);
    cursor.setPosition(c.inicio);
    cursor.setPosition(c.inicio + c.largo, QTextCursor::KeepAnchor);
    cursor.setCharFormat(c.formato);
  }
}

// Tables with thin ruled cells and some room around the text, as on a forge.
void ajustaTablas(QTextDocument& documento) {
  // Only frames directly under the root are visited, so a table nested in another frame keeps its
  // format. The cast gives null for frames that are not tables.
  for (QTextFrame* marco : documento.rootFrame()->childFrames()) {
    auto* tabla = qobject_cast<QTextTable*>(marco);
    if (!tabla) continue;
    QTextTableFormat formato = tabla->format();
    formato.setBorder(1);
    formato.setBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    formato.setBorderBrush(QColor(0xb0, 0xb0, 0xb0));
    formato.setCellSpacing(0);
    formato.setCellPadding(4);
    tabla->setFormat(formato);
  }
}

}  // namespace

QString PaginaAyuda::rutaHtml() const { return destinoGuardado(ruta); }

bool PaginaAyuda::esContenido() const {
  return QFileInfo(ruta).fileName() == QLatin1String("index.md");
}

// Example: "Menú Archivo (1)" gives "menú-archivo-1". Accented letters stay, and so do combining
// marks, which keeps letters written as base plus accent whole. The result may repeat within a
// page; ajustaBloque makes it unique.
QString anclaDeEncabezado(const QString& texto) {
  QString ancla;
  for (const QChar c : texto.toLower()) {
    if (c.isLetterOrNumber() || c.isMark() || c == QLatin1Char('-') || c == QLatin1Char('_'))
      ancla += c;
    else if (c == QLatin1Char(' '))
      ancla += QLatin1Char('-');
  }
  return ancla;
}

bool leePaginaAyuda(const QString& carpeta, const QString& ruta, PaginaAyuda& pagina,
                    QString& error) {
  QFile archivo(carpeta + QLatin1Char('/') + ruta);
  if (!archivo.open(QIODevice::ReadOnly)) {
    error = ruta + QStringLiteral(": no se puede leer");
    return false;
  }
  const QString fuente = QString::fromUtf8(archivo.readAll());
  pagina = PaginaAyuda{};
  pagina.ruta = ruta;
  // The book is the first folder of the path: "dunmira/entrenar.md" belongs to "dunmira". A page
  // at the top has no slash and keeps an empty book.
  if (const qsizetype barra = ruta.indexOf(QLatin1Char('/')); barra > 0)
    pagina.libro = ruta.left(barra);
  leeMetadatos(fuente, pagina);

  QTextDocument documento;
  documento.setMarkdown(fuente, QTextDocument::MarkdownDialectGitHub);
  QStringList anclas;
  int apartado = -1;
  for (QTextBlock b = documento.begin(); b.isValid(); b = b.next()) {
    ajustaBloque(b, pagina, anclas);
    // ajustaBloque has just appended this heading, so its index is the size less one. Deeper
    // headings leave apartado alone, and links before the first level-2 heading keep -1.
    if (b.blockFormat().headingLevel() == 2) apartado = static_cast<int>(pagina.encabezados.size()) - 1;
    recogeEnlaces(b, pagina, apartado);
  }
  ajustaTablas(documento);
  // pagina is partly filled by now, so a caller must not use it when the result is false.
  if (pagina.titulo.isEmpty()) {
    error = ruta + QStringLiteral(": la página no tiene título (un encabezado «# ...»)");
    return false;
  }
  documento.setMetaInformation(QTextDocument::DocumentTitle, pagina.titulo);
  // The viewer's own font, not the one of the machine that built the help.
  static const QRegularExpression cuerpo(QStringLiteral("<body style=\"[^\"]*\">"));
  pagina.html = documento.toHtml().replace(cuerpo, QStringLiteral("<body>"));
  return true;
}
