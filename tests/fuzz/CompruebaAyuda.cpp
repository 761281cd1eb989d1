// The help build's readers: one Markdown page, and a whole help folder of pages
// (the input holds them as "=== ruta.md" lines, each followed by its page).
#include <QDir>
#include <QString>

#include <filesystem>
#include <string>

#include "tests/fuzz/ArchivoFuzz.h"
#include "tests/fuzz/Comprobaciones.h"
#include "herramientas/ayuda/PaginaAyuda.h"
#include "herramientas/ayuda/ProyectoAyuda.h"
#include "tests/apoyo/PruebaQt.h"

namespace {

// Runs only on a page leePaginaAyuda accepted, and answers with the first property that fails.
std::string paginaCoherente(const PaginaAyuda& p) {
  if (!p.rutaHtml().endsWith(".html")) return "a stored page that is not .html";
  // A forge's anchor, with "-1", "-2"... after it for a repeated heading.
  QStringList anclas;
  for (const EncabezadoAyuda& e : p.encabezados) {
    if (anclas.contains(e.ancla)) return "two headings with one anchor";
    // A prefix test, because a repeated heading's anchor carries a suffix; the list in anclas is
    // what tells the repeats apart.
    if (!e.ancla.startsWith(anclaDeEncabezado(e.texto))) return "a heading without its own anchor";
    anclas << e.ancla;
  }
  // apartado is an index into encabezados: with three headings, 2 passes and 3 fails.
  for (const EnlaceAyuda& e : p.enlaces)
    if (e.apartado >= p.encabezados.size()) return "a link under a heading the page lacks";
  return "";
}

// A page path the build could meet: letters, digits, "-", "_", at most one folder.
std::string rutaSegura(std::string ruta, int n) {
  // A leading '/' would make the path join drop the project folder, and ".." could climb out of
  // it, so either one gets the substitute name.
  bool buena = !ruta.empty() && ruta.size() <= 40 && ruta.ends_with(".md") && ruta.front() != '/' &&
               ruta.find("..") == std::string::npos && std::count(ruta.begin(), ruta.end(), '/') <= 1;
  for (char c : ruta)
    buena = buena && (std::isalnum(static_cast<unsigned char>(c)) || c == '-' || c == '_' ||
                      c == '.' || c == '/');
  return buena ? ruta : "p" + std::to_string(n) + ".md";
}

}  // namespace

std::string compruebaPaginaAyuda(std::string_view datos) {
  plat::aseguraAplicacionPrueba();
  const std::string ruta = rutaFuzz("ayuda/pagina.md");
  // The page sits in a subfolder, which has to exist before the write.
  std::filesystem::create_directories(std::filesystem::path(ruta).parent_path());
  prueba::escribeArchivo(ruta, std::string(datos));
  PaginaAyuda pagina;
  QString error;
  if (!leePaginaAyuda(QString::fromStdString(std::filesystem::path(ruta).parent_path().string()),
                      "pagina.md", pagina, error))
    return error.isEmpty() ? "a refusal without its reason" : "";
  return paginaCoherente(pagina);
}

std::string compruebaProyectoAyuda(std::string_view datos) {
  plat::aseguraAplicacionPrueba();
  const std::filesystem::path carpeta = rutaFuzz("proyecto");
  // Pages left by an earlier input in this process would otherwise be read as part of this
  // project.
  std::filesystem::remove_all(carpeta);
  std::filesystem::create_directories(carpeta);
  // The pages: "=== ruta" starts each; text before the first is the top contents page.
  std::string ruta = "index.md", pagina;
  int n = 0;
  // Writes the text gathered so far under the current ruta and empties it for the next page; n
  // grows on each call, so substitute names differ.
  auto guarda = [&] {
    const std::filesystem::path destino = carpeta / rutaSegura(ruta, n++);
    std::filesystem::create_directories(destino.parent_path());
    prueba::escribeArchivo(destino.string(), pagina);
    pagina.clear();
  };
  std::size_t i = 0;
  // With "<=", an empty input still makes one pass; "a\n" gives the lines "a" and "", stored as
  // "a\n\n".
  while (i <= datos.size()) {
    std::size_t fin = datos.find('\n', i);
    if (fin == std::string_view::npos) fin = datos.size();
    const std::string_view linea = datos.substr(i, fin - i);
    if (linea.starts_with("=== ")) {
      // Saves the previous page before ruta changes; when the input opens with a mark, that is an
      // empty index.md.
      guarda();
      ruta = std::string(linea.substr(4));
    } else {
      pagina.append(linea);
      pagina += '\n';
    }
    i = fin + 1;
  }
  // No mark follows the last page, so it is saved here.
  guarda();
  ProyectoAyuda proyecto;
  if (!proyecto.lee(QString::fromStdString(carpeta.string())))
    return proyecto.errores().isEmpty() ? "a refusal without its reasons" : "";
  if (!proyecto.comprueba()) return proyecto.errores().isEmpty() ? "a refusal without its reasons" : "";
  // Run only to exercise it; the result is not examined.
  proyecto.contenido();
  for (const ClaveAyuda& c : proyecto.claves())
    if (c.ref.isEmpty()) return "an index entry that opens no page";
  return "";
}
