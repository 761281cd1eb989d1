/*
 * Gathers the help pages, checks them against one another and writes the HTML, the pictures and
 * the help project. The steps run in the order lee, comprueba, escribe, and share the map of pages
 * keyed by source path. comprueba also collects the pictures that escribe copies, so it cannot be
 * skipped. Faults pile up in errores_ and each step reports success only while that list is empty.
 * The contents tree is derived from the list links of the index.md pages, and the keywords from
 * titles, context numbers and extra terms.
 */
#include "herramientas/ayuda/ProyectoAyuda.h"

#include <algorithm>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QXmlStreamWriter>

#include "platform/AyudaNombres.h"

namespace {

bool esExterno(const QString& destino) {
  return destino.contains(QLatin1String("://")) || destino.startsWith(QLatin1String("mailto:"));
}

// Gives the part after the first #, without it. A page link without a fragment and one ending in #
// both give an empty text.
QString fragmentoDe(const QString& destino) {
  const qsizetype almohadilla = destino.indexOf(QLatin1Char('#'));
  return almohadilla < 0 ? QString() : destino.mid(almohadilla + 1);
}

// Folds a list of entries with their list depth into a tree: a deeper entry belongs to
// the entry before it.
QList<SeccionAyuda> pliega(const QList<QPair<int, SeccionAyuda>>& planas, qsizetype& i, int nivel) {
  QList<SeccionAyuda> r;
  // The index is shared with the inner calls, so the loop goes on after the entries they took.
  // Depths 1, 2, 2, 1 give two roots: the first 1 is added, an inner call takes both 2s and stops
  // at the last 1, which is added here.
  while (i < planas.size() && planas[i].first >= nivel) {
    if (planas[i].first == nivel || r.isEmpty()) {
      r << planas[i++].second;
    } else {
      // The inner call uses the entry's real depth, so a jump from 1 to 3 makes a single tree
      // level. Appending to hijas keeps the children already there: after 1, 3, 2 both later
      // entries hang from the first.
      r.last().hijas << pliega(planas, i, planas[i].first);
    }
  }
  return r;
}

// Children are written before their parent's element is closed, so the nesting of the XML is the
// tree itself.
void escribeSeccion(QXmlStreamWriter& xml, const SeccionAyuda& s) {
  xml.writeStartElement(QStringLiteral("section"));
  xml.writeAttribute(QStringLiteral("title"), s.titulo);
  xml.writeAttribute(QStringLiteral("ref"), s.ref);
  for (const SeccionAyuda& h : s.hijas) escribeSeccion(xml, h);
  xml.writeEndElement();
}

}  // namespace

// A page that fails is noted and left out while reading goes on, so one run names the faults of
// all the pages. The keys are paths relative to the help folder, the form that resuelve returns.
bool ProyectoAyuda::lee(const QString& carpeta) {
  carpeta_ = QDir(carpeta).absolutePath();
  QDirIterator it(carpeta_, {QStringLiteral("*.md")}, QDir::Files, QDirIterator::Subdirectories);
  while (it.hasNext()) {
    const QString ruta = QDir(carpeta_).relativeFilePath(it.next());
    PaginaAyuda pagina;
    QString error;
    if (leePaginaAyuda(carpeta_, ruta, pagina, error))
      paginas_.insert(ruta, pagina);
    else
      errores_ << error;
  }
  // The contents are built starting from this page, so its absence is a fault even when every
  // other page was read.
  if (!paginas_.contains(QStringLiteral("index.md")))
    errores_ << QStringLiteral("index.md: falta la página de entrada de la ayuda");
  return errores_.isEmpty();
}

// Resolves a link against the folder of the page it stands in. From "dunmira/entrenar.md",
// "../index.md#x" gives "index.md" and a bare "#x" gives the page itself. An empty result means
// the target lies outside the help folder.
QString ProyectoAyuda::resuelve(const PaginaAyuda& desde, const QString& destino) const {
  const QString camino = destino.section(QLatin1Char('#'), 0, 0);
  if (camino.isEmpty()) return desde.ruta;
  const QString ruta = QDir::cleanPath(QFileInfo(desde.ruta).path() + QLatin1Char('/') + camino);
  // The help holds only what is under its folder.
  if (ruta == QLatin1String("..") || ruta.startsWith(QLatin1String("../")) ||
      QDir::isAbsolutePath(camino))
    return {};
  return ruta;
}

// Records each fault and carries on, so that one run reports them together. On the way it fills
// imagenes_, each picture once, for escribe.
bool ProyectoAyuda::comprueba() {
  QMap<QString, QString> duenoDe;  // identifier -> page that answers it
  QSet<QString> libros;
  for (const PaginaAyuda& p : paginas_) {
    for (const EnlaceAyuda& e : p.enlaces) {
      if (esExterno(e.destino)) continue;
      const QString destino = resuelve(p, e.destino);
      const QString fragmento = fragmentoDe(e.destino);
      if (destino.endsWith(QLatin1String(".md"))) {
        if (!paginas_.contains(destino)) {
          errores_ << p.ruta + QStringLiteral(": enlace a una página que no existe: ") + e.destino;
          // Skipping the rest matters: operator[] on a map that can be changed would add an empty
          // page for the absent key.
          continue;
        }
        const auto& encabezados = paginas_[destino].encabezados;
        if (!fragmento.isEmpty() &&
            std::none_of(encabezados.begin(), encabezados.end(),
                         [&](const EncabezadoAyuda& h) { return h.ancla == fragmento; }))
          errores_ << p.ruta + QStringLiteral(": enlace a un encabezado que no existe: ") +
                          e.destino;
      } else if (destino.isEmpty() || !QFileInfo(carpeta_ + QLatin1Char('/') + destino).isFile()) {
        errores_ << p.ruta + QStringLiteral(": enlace fuera de la ayuda o a un archivo que falta: ") +
                        e.destino;
      }
    }
    for (const QString& imagen : p.imagenes) {
      const QString ruta = resuelve(p, imagen);
      if (ruta.isEmpty() || !QFileInfo(carpeta_ + QLatin1Char('/') + ruta).isFile())
        errores_ << p.ruta + QStringLiteral(": falta la imagen ") + imagen;
      else if (!imagenes_.contains(ruta))
        imagenes_ << ruta;
    }
    if (p.libro.isEmpty()) {
      // A context identifier is made from the book and the number, so a page outside the books
      // cannot have one.
      if (!p.contextos.isEmpty())
        errores_ << p.ruta + QStringLiteral(": un número de contexto solo vale dentro de un libro");
      continue;
    }
    libros << p.libro;
    for (unsigned n : p.contextos) {
      // The identifier includes the book, so two books may use the same number. Within one book a
      // repeated number is a fault.
      const QString id = QString::fromStdString(plat::identificadorTema(p.libro.toStdString(), n));
      if (duenoDe.contains(id))
        errores_ << p.ruta + QStringLiteral(": el contexto ") + QString::number(n) +
                        QStringLiteral(" ya lo responde ") + duenoDe[id];
      // Set even after a clash, so a third page with the same number is reported against the
      // second.
      duenoDe[id] = p.ruta;
    }
  }
  // Each folder that holds a page counts as a book and must have its own contents page.
  for (const QString& libro : libros)
    if (!paginas_.contains(libro + QStringLiteral("/index.md")))
      errores_ << libro + QStringLiteral("/index.md: falta el contenido del libro");
  return errores_.isEmpty();
}

// Falls back to the folder name when the book has no contents page or that page gives no label.
QString ProyectoAyuda::etiquetaDe(const QString& libro) const {
  const auto it = paginas_.find(libro + QStringLiteral("/index.md"));
  return it == paginas_.end() || it->etiquetaLibro.isEmpty() ? libro : it->etiquetaLibro;
}

// Gives the contents entry a link stands for. An empty ref means it is none: the link is not a
// whole list item, leads outside, or its target is not one of the pages. Both callers test ref
// before using the result.
SeccionAyuda ProyectoAyuda::entradaDe(const PaginaAyuda& pagina, const EnlaceAyuda& enlace) const {
  if (enlace.nivelLista == 0 || esExterno(enlace.destino)) return {};
  const QString ruta = resuelve(pagina, enlace.destino);
  if (!paginas_.contains(ruta)) return {};
  const PaginaAyuda& destino = paginas_[ruta];
  const QString fragmento = fragmentoDe(enlace.destino);
  if (fragmento.isEmpty()) return {destino.titulo, destino.rutaHtml(), {}};
  // The page title is only the starting value. For "entrenar.md#mensajes" the ref ends in
  // "#mensajes" and the title becomes the text of the heading with that anchor.
  SeccionAyuda entrada{destino.titulo, destino.rutaHtml() + QLatin1Char('#') + fragmento, {}};
  for (const EncabezadoAyuda& h : destino.encabezados)
    if (h.ancla == fragmento) entrada.titulo = h.texto;
  return entrada;
}

// Maps each stored address to the source path of the one page that lists it in the contents.
// seccionDe uses it to place an entry that several pages link to.
QMap<QString, QString> ProyectoAyuda::lugaresDelContenido() const {
  // Level by level from the top: the top page lists the dialogs' books under their
  // program, so the designer's own contents, a level down, does not list them again.
  QMap<QString, QString> lugares;
  const QString inicio = QStringLiteral("index.md");
  // The start page is placed before the walk, so links back to it from other pages do not become
  // entries.
  lugares.insert(paginas_[inicio].rutaHtml(), inicio);
  QList<QString> nivel{inicio};
  while (!nivel.isEmpty()) {
    QList<QString> siguiente;
    for (const QString& ruta : nivel) {
      const PaginaAyuda& pagina = paginas_[ruta];
      for (const EnlaceAyuda& e : pagina.enlaces) {
        const SeccionAyuda entrada = entradaDe(pagina, e);
        // The first page to reach an address keeps it. As the walk goes level by level, that is a
        // page nearest the top.
        if (entrada.ref.isEmpty() || lugares.contains(entrada.ref)) continue;
        lugares.insert(entrada.ref, ruta);
        const QString destino = resuelve(pagina, e.destino);
        // Only contents pages are followed, and only when linked as a whole. Ordinary pages and
        // single headings are leaves of the tree.
        if (fragmentoDe(e.destino).isEmpty() && paginas_[destino].esContenido())
          siguiente << destino;
      }
    }
    nivel = siguiente;
  }
  return lugares;
}

// Builds the section of one page. An ordinary page has no children; a contents page gets the
// entries that lugares assigns to it, grouped by level-2 heading and then nested by list depth.
SeccionAyuda ProyectoAyuda::seccionDe(const PaginaAyuda& pagina,
                                      const QMap<QString, QString>& lugares) const {
  SeccionAyuda s{pagina.titulo, pagina.rutaHtml(), {}};
  if (!pagina.esContenido()) return s;
  // The entries of each level-2 heading of the page, in order; -1: before any heading.
  QMap<int, QList<QPair<int, SeccionAyuda>>> porApartado;
  // Keeps the groups in the order in which their first entry appears on the page.
  QList<int> orden;
  for (const EnlaceAyuda& e : pagina.enlaces) {
    SeccionAyuda entrada = entradaDe(pagina, e);
    // Listed here only where it stands; elsewhere the page's text still links it.
    if (entrada.ref.isEmpty() || lugares.value(entrada.ref) != pagina.ruta) continue;
    // A link to a whole page is replaced by that page's full section, children included. One with
    // a fragment stays the single entry made by entradaDe.
    if (fragmentoDe(e.destino).isEmpty())
      entrada = seccionDe(paginas_[resuelve(pagina, e.destino)], lugares);
    if (!porApartado.contains(e.apartado)) orden << e.apartado;
    porApartado[e.apartado].append({e.nivelLista, entrada});
  }
  for (int apartado : orden) {
    const auto& planas = porApartado[apartado];
    qsizetype i = 0;
    // The depth of the group's first entry is taken as its root level.
    const QList<SeccionAyuda> hijas = pliega(planas, i, planas.front().first);
    // Entries above any level-2 heading hang straight from the page, while the others go under a
    // node that links to their heading.
    if (apartado < 0) {
      s.hijas << hijas;
    } else {
      // A heading of a contents page ("Menú Archivo") groups the entries under it.
      const EncabezadoAyuda& h = pagina.encabezados[apartado];
      s.hijas << SeccionAyuda{h.texto, pagina.rutaHtml() + QLatin1Char('#') + h.ancla, hijas};
    }
  }
  return s;
}

SeccionAyuda ProyectoAyuda::contenido() const {
  return seccionDe(paginas_[QStringLiteral("index.md")], lugaresDelContenido());
}

// Collects the index entries, some with an identifier through which a program can ask for the
// topic. A book page with context numbers 3 and 4 gives two entries with the same name and ref but
// different identifiers; one without numbers gives a single entry with none.
QList<ClaveAyuda> ProyectoAyuda::claves() const {
  QList<ClaveAyuda> r;
  for (const PaginaAyuda& p : paginas_) {
    const QString ref = p.rutaHtml();
    if (p.libro.isEmpty()) {
      r.append({p.titulo, {}, ref});
      // The glossary and the formats are looked up by their sections.
      if (p.apartadosAlIndice)
        for (const EncabezadoAyuda& h : p.encabezados)
          if (h.nivel == 2) r.append({h.texto, {}, ref + QLatin1Char('#') + h.ancla});
    } else {
      const std::string libro = p.libro.toStdString();
      // A book's contents page is "Contenido (Murvo)" in the index; a topic "Entrenar (Murvo)".
      const QString nombre = (p.esContenido() ? QStringLiteral("Contenido") : p.titulo) +
                             QStringLiteral(" (") + etiquetaDe(p.libro) + QLatin1Char(')');
      if (p.esContenido())
        r.append({nombre, QString::fromStdString(plat::identificadorContenido(libro)), ref});
      for (unsigned n : p.contextos)
        r.append({nombre, QString::fromStdString(plat::identificadorTema(libro, n)), ref});
      // Without this a topic that has no context number would be missing from the index under its
      // own title.
      if (!p.esContenido() && p.contextos.isEmpty()) r.append({nombre, {}, ref});
    }
    for (const QString& t : p.terminos) r.append({t, {}, ref});
  }
  // "Umbral" and "umbral" are one entry of the index, which lists every page of the word;
  // the capitalised spelling names it.
  QMap<QString, QString> nombreDe;
  for (const ClaveAyuda& c : r) {
    QString& nombre = nombreDe[c.nombre.toLower()];
    // The first spelling found is kept until a capitalised one turns up: "umbral" followed by
    // "Umbral" ends as "Umbral". Both share one lower-case key, so if nombre has text c.nombre has
    // some too, and front() has a character to read.
    if (nombre.isEmpty() || (!nombre.front().isUpper() && c.nombre.front().isUpper()))
      nombre = c.nombre;
  }
  // Needs a second pass, because the spelling to use is known only after all the entries have been
  // seen.
  for (ClaveAyuda& c : r) c.nombre = nombreDe[c.nombre.toLower()];
  return r;
}

bool ProyectoAyuda::escribe(const QString& salida) {
  QDir raiz(salida);
  // Creates the file's folder when needed and notes a failure instead of stopping, so the
  // remaining files are still tried. A short write counts as a failure as well.
  auto guarda = [&](const QString& ruta, const QByteArray& datos) {
    raiz.mkpath(QFileInfo(ruta).path());
    QFile f(raiz.filePath(ruta));
    if (f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(datos) == datos.size())
      return true;
    errores_ << raiz.filePath(ruta) + QStringLiteral(": no se puede escribir");
    return false;
  };
  QStringList archivos;
  for (const PaginaAyuda& p : paginas_) {
    guarda(p.rutaHtml(), p.html.toUtf8());
    archivos << p.rutaHtml();
  }
  // Pictures are copied under the same relative path they had in the source, as the pages are, so
  // the relative addresses inside the HTML still lead to them.
  for (const QString& imagen : imagenes_) {
    QFile origen(carpeta_ + QLatin1Char('/') + imagen);
    if (origen.open(QIODevice::ReadOnly)) guarda(imagen, origen.readAll());
    archivos << imagen;
  }

  // The project is built in memory and written last, when archivos already names the pages and
  // pictures for its list of files.
  QByteArray qhp;
  QXmlStreamWriter xml(&qhp);
  xml.setAutoFormatting(true);
  xml.writeStartDocument();
  xml.writeStartElement(QStringLiteral("QtHelpProject"));
  xml.writeAttribute(QStringLiteral("version"), QStringLiteral("1.0"));
  xml.writeTextElement(QStringLiteral("namespace"), QLatin1String(plat::kEspacioAyuda));
  xml.writeTextElement(QStringLiteral("virtualFolder"), QLatin1String(plat::kCarpetaVirtualAyuda));
  // The contents, the keywords and the files all go inside this one section, which is why it is
  // closed only after the list of files.
  xml.writeStartElement(QStringLiteral("filterSection"));
  xml.writeStartElement(QStringLiteral("toc"));
  escribeSeccion(xml, contenido());
  xml.writeEndElement();
  xml.writeStartElement(QStringLiteral("keywords"));
  for (const ClaveAyuda& c : claves()) {
    xml.writeStartElement(QStringLiteral("keyword"));
    xml.writeAttribute(QStringLiteral("name"), c.nombre);
    // The attribute is left out for entries without an identifier, such as the extra terms, which
    // are looked up by name alone.
    if (!c.id.isEmpty()) xml.writeAttribute(QStringLiteral("id"), c.id);
    xml.writeAttribute(QStringLiteral("ref"), c.ref);
    xml.writeEndElement();
  }
  xml.writeEndElement();
  xml.writeStartElement(QStringLiteral("files"));
  for (const QString& a : archivos) xml.writeTextElement(QStringLiteral("file"), a);
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeEndElement();
  xml.writeEndDocument();
  guarda(QStringLiteral("ayuda.qhp"), qhp);
  return errores_.isEmpty();
}
