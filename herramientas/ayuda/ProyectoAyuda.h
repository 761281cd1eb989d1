// The whole help: every page of docs/ayuda, checked (titles, links, anchors, context
// numbers) and written out as HTML pages and the help project that qhelpgenerator compresses.
#pragma once

#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

#include "herramientas/ayuda/PaginaAyuda.h"

// An entry of the contents tree.
struct SeccionAyuda {
  QString titulo;
  QString ref;  // stored page, with its anchor if any
  QList<SeccionAyuda> hijas;
};

// An entry of the index: a word, the topic identifier it answers (may be empty), the page.
struct ClaveAyuda {
  QString nombre;
  QString id;
  QString ref;
};

class ProyectoAyuda {
 public:
  // Reads every .md page under 'carpeta'; false with the reasons in errores() on failure.
  bool lee(const QString& carpeta);
  // Checks what the viewer relies on: links and anchors that exist, one page per context.
  bool comprueba();
  // Writes the pages, their pictures and ayuda.qhp into 'salida'.
  bool escribe(const QString& salida);

  // The contents tree, from the top contents page down through each book's contents
  // page; a page listed by several contents pages stands once, nearest the top.
  SeccionAyuda contenido() const;
  // The index: topic identifiers, page titles, extra words and the top pages' subheadings.
  QList<ClaveAyuda> claves() const;

  const QStringList& errores() const { return errores_; }

 private:
  // Where each entry of the contents stands: by the address it opens, the contents page
  // that lists it nearest the top (the first of them in reading order).
  QMap<QString, QString> lugaresDelContenido() const;
  // The entry of one list link of 'pagina', with the address it opens.
  SeccionAyuda entradaDe(const PaginaAyuda& pagina, const EnlaceAyuda& enlace) const;
  SeccionAyuda seccionDe(const PaginaAyuda& pagina, const QMap<QString, QString>& lugares) const;
  // The page an address of 'desde' names (its path relative to the help folder).
  QString resuelve(const PaginaAyuda& desde, const QString& destino) const;
  QString etiquetaDe(const QString& libro) const;

  QString carpeta_;
  QMap<QString, PaginaAyuda> paginas_;  // by source path
  QStringList imagenes_;                // pictures, relative to the help folder
  QStringList errores_;
};
