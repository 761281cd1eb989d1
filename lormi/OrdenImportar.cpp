// lormi importar: CSV or FANN training data into pattern files, with columns
// chosen as inputs and targets, optional scaling and an optional split.
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <utility>

#include "lormi/Archivos.h"
#include "lormi/EscrituraPatrones.h"
#include "lormi/Importacion.h"
#include "lormi/LectorCsv.h"
#include "lormi/MismoArchivo.h"
#include "lormi/Ordenes.h"
#include "core/PATRONES.h"
#include "lormi/TextoCorto.h"

namespace lormi {

namespace {

// Turns one CSV or FANN data source into one or two pattern files. ordenImportar drives it:
// leeDatos settles the reading options, gets the table's shape, builds the plan from the command
// line and then feeds rows one by one to an Importador through tomaFilas. The plan can only be
// made once the shape is known, because column choices are checked against it. The results gather
// in a Lectura, and both output texts are complete in memory before any file is written. Nearly
// every step returns a Fallo, and the first that is not ok ends the command through informa.
constexpr const char* kOrden = "importar";
// A .data file holds no more values than the two pattern files it can be split into.
constexpr LimiteEntrada kLimiteData{2 * kMaxBytesPatrones, Salida::DatosInvalidos,
                                    "un archivo .data que quepa en dos archivos de patrones",
                                    "2 x 16383 valores"};
// The last value of each entry says whether the option carries a value; the three without one are
// only asked about with tiene. A 0 in the middle means there is no short letter.
constexpr Opcion kOpciones[] = {
    {"salida", 'o', true},          {"generalizacion", 'g', true},
    {"dividir", 'd', true},         {"semilla", 's', true},
    {"formato", 'f', true},         {"separador", 0, true},
    {"cabecera", 0, false},         {"sin-cabecera", 0, false},
    {"entradas", 'e', true},        {"objetivos", 't', true},
    {"clase", 'c', true},           {"clases", 0, true},
    {"valores-clase", 0, true},     {"escala", 0, true},
    {"escala-objetivos", 0, true},  {"factores", 0, true},
    {"silencioso", 'q', false},
};

// An explicit --formato decides alone, so csv forces a .data file to be read as CSV. Otherwise the
// extension decides, whatever its case: X.DATA counts as FANN. The path "-" has no extension, so
// standard input is CSV unless --formato says otherwise.
bool esFann(const Argumentos& a, const std::string& ruta) {
  if (auto formato = a.valor("formato")) return *formato == "data" || *formato == "fann";
  std::string ext = std::filesystem::path(ruta).extension().string();
  // The parameter is unsigned char because tolower is undefined for negative values, which a plain
  // char can hold for accented letters.
  std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
  return ext == ".data";
}

// Also rejects unknown values of --formato, which lets esFann treat whatever is not data or fann
// as CSV. It must therefore run before esFann.
Fallo leeLectura(const Argumentos& a, LecturaCsv& lectura) {
  if (auto formato = a.valor("formato"); formato && *formato != "csv" && *formato != "data" &&
                                         *formato != "fann")
    return falla(Salida::Uso, "--formato espera csv o data, no «" + *formato + "»");
  if (a.tiene("cabecera") && a.tiene("sin-cabecera"))
    return falla(Salida::Uso, "--cabecera y --sin-cabecera se excluyen");
  // With neither option given, cabecera keeps the default of LecturaCsv; separador likewise
  // changes only when its option is present.
  if (a.tiene("cabecera")) lectura.cabecera = true;
  if (a.tiene("sin-cabecera")) lectura.cabecera = false;
  if (auto s = a.valor("separador")) {
    // The middle form is a backslash followed by the letter t, as a shell passes it on; the last
    // is a real tab character. An empty value matches no branch and ends in the error.
    if (*s == "tab" || *s == "\\t" || *s == "\t") lectura.separador = '\t';
    else if (*s == "espacio" || *s == "blancos" || *s == " ") lectura.separador = ' ';
    else if (s->size() == 1 && std::string(",;|").find((*s)[0]) != std::string::npos)
      lectura.separador = (*s)[0];
    else
      return falla(Salida::Uso, "--separador espera , ; | tab o espacio, no «" + *s + "»");
  }
  return bien();
}

// A FANN training file, read whole: its header fixes the columns.
Fallo leeTablaFann(const Argumentos& a, const std::string& ruta, TablaDatos& tabla) {
  // These options would compete with the file's own header, so they are refused instead of being
  // silently ignored.
  for (const char* o : {"separador", "cabecera", "sin-cabecera", "entradas", "objetivos", "clase"})
    if (a.tiene(o))
      return falla(Salida::Uso, std::string("--") + o +
                                    " no se aplica a un archivo .data, cuyas columnas fija su cabecera");
  std::string texto;
  if (Fallo f = leeEntrada(ruta, texto, kLimiteData); !f.ok()) return f;
  return leeFann(texto, ruta, tabla);
}

// Inputs and targets: what is given, the rest for what is not; by default the last
// column is the target.
Fallo leeColumnasDelPlan(const Argumentos& a, const TablaDatos& tabla, PlanImportacion& plan) {
  // Works with zero-based column indices, while messages show them from one.
  const std::size_t ancho = columnasDe(tabla);
  // A nonzero sum marks a FANN table, whose inputs come first in each row: 3 inputs and 2 outputs
  // give entradas 0, 1, 2 and objetivos 3, 4. The options below are not consulted, since
  // leeTablaFann has already refused them.
  if (tabla.entradasFann + tabla.salidasFann > 0) {
    for (std::size_t c = 0; c < tabla.entradasFann; ++c) plan.entradas.push_back(c);
    for (std::size_t c = 0; c < tabla.salidasFann; ++c) plan.objetivos.push_back(tabla.entradasFann + c);
    return bien();
  }
  if (auto clase = a.valor("clase")) {
    std::vector<std::size_t> c;
    if (Fallo f = leeColumnas("clase", *clase, tabla, c); !f.ok()) return f;
    if (c.size() != 1) return falla(Salida::Uso, "--clase espera una sola columna");
    plan.clase = c.front();
  }
  if (auto o = a.valor("objetivos"))
    if (Fallo f = leeColumnas("objetivos", *o, tabla, plan.objetivos); !f.ok()) return f;
  if (auto e = a.valor("entradas"))
    if (Fallo f = leeColumnas("entradas", *e, tabla, plan.entradas); !f.ok()) return f;
  // How often each column is named, counted in one pass over the lists.
  std::vector<std::size_t> veces(ancho, 0);
  // Recounts from zero, so it has to be called again after either list changes. It indexes veces
  // directly, so each column in the plan must be below ancho.
  auto cuenta = [&] {
    std::fill(veces.begin(), veces.end(), 0);
    for (std::size_t c : plan.entradas) ++veces[c];
    for (std::size_t c : plan.objetivos) ++veces[c];
    if (plan.clase) ++veces[*plan.clase];
  };
  // With a single column there is no default target, and that column becomes an input.
  if (!a.tiene("entradas") && !a.tiene("objetivos") && !plan.clase && ancho > 1)
    plan.objetivos.push_back(ancho - 1);
  // The filling below takes columns whose count is 0, so the counts must already include the
  // default target.
  cuenta();
  // The unnamed columns go to the side that was not given: to the targets when --entradas is
  // present, otherwise to the inputs.
  std::vector<std::size_t>& resto = a.tiene("entradas") ? plan.objetivos : plan.entradas;
  // When inputs and some target or class are both given, unnamed columns are left out. Of 5
  // columns, entradas {0, 1} alone makes objetivos {2, 3, 4}; entradas {0, 1} with clase 4 leaves
  // 2 and 3 unused; objetivos {3} alone makes entradas {0, 1, 2, 4}.
  if (!a.tiene("entradas") || (!a.tiene("objetivos") && !plan.clase)) {
    for (std::size_t c = 0; c < ancho; ++c)
      if (veces[c] == 0) resto.push_back(c);
    cuenta();
  }
  // Catches a column shared by two roles as well as one repeated inside a single list. Later code
  // can thus count on each column having at most one role.
  for (std::size_t c = 0; c < ancho; ++c)
    if (veces[c] > 1)
      return falla(Salida::Uso, "la columna " + std::to_string(c + 1) +
                                    " se usa dos veces entre entradas, objetivos y clase");
  // Happens, for example, when --objetivos names all the columns.
  if (plan.entradas.empty()) return falla(Salida::Uso, "no queda ninguna columna de entrada");
  return bien();
}

// Needs the columns of the plan already settled, because the class options and the factors are
// checked against them. The same r serves each range option, and the plan takes a copy each time.
Fallo leeEscalas(const Argumentos& a, const TablaDatos& tabla, PlanImportacion& plan) {
  Rango r;
  if (auto e = a.valor("escala")) {
    if (Fallo f = rangoDeOpcion("escala", *e, r.bajo, r.alto); !f.ok()) return f;
    plan.escala = r;
  }
  if (auto e = a.valor("escala-objetivos")) {
    if (Fallo f = rangoDeOpcion("escala-objetivos", *e, r.bajo, r.alto); !f.ok()) return f;
    plan.escalaObjetivos = r;
  }
  if (auto v = a.valor("valores-clase")) {
    if (!plan.clase) return falla(Salida::Uso, "--valores-clase necesita --clase");
    if (Fallo f = rangoDeOpcion("valores-clase", *v, r.bajo, r.alto); !f.ok()) return f;
    plan.valoresClase = r;
  }
  if (auto lista = a.valor("clases")) {
    if (!plan.clase) return falla(Salida::Uso, "--clases necesita --clase");
    plan.clases = parteEn(*lista, ',');
  }
  if (auto f = a.valor("factores")) {
    if (Fallo e = leeFactores(*f, tabla, plan.factores); !e.ok()) return e;
    // Sets keep the lookup cheap when both the factors and the columns are many.
    const std::set<std::size_t> entradas(plan.entradas.begin(), plan.entradas.end());
    const std::set<std::size_t> objetivos(plan.objetivos.begin(), plan.objetivos.end());
    for (const auto& [columna, rango] : plan.factores) {
      const bool entrada = entradas.count(columna) > 0;
      const bool objetivo = objetivos.count(columna) > 0;
      // A factor counts only if the column's own role is being scaled: one for an input needs
      // --escala, even if --escala-objetivos is present. Factors for the class column or for an
      // unused column are refused too.
      if (!((entrada && plan.escala) || (objetivo && plan.escalaObjetivos)))
        return falla(Salida::Uso, "--factores da la columna " + std::to_string(columna + 1) +
                                      ", que no se escala (falta --escala o --escala-objetivos)");
    }
  }
  return bien();
}

// --dividir and --generalizacion are accepted only together, so a nonempty held-out path later
// means that there is a split.
Fallo leeDivision(const Argumentos& a, PlanImportacion& plan) {
  if (auto d = a.valor("dividir")) {
    if (Fallo f = realDeOpcion("dividir", *d, plan.fraccion); !f.ok()) return f;
    // Written as a negated condition so that NaN, for which both comparisons are false, is refused
    // along with 0 and 1.
    if (!(plan.fraccion > 0.0 && plan.fraccion < 1.0))
      return falla(Salida::Uso, "--dividir espera la parte de las filas para entrenar, entre 0 y 1");
    if (!a.tiene("generalizacion"))
      return falla(Salida::Uso, "--dividir necesita --generalizacion: el archivo de los demás patrones");
  } else if (a.tiene("generalizacion")) {
    return falla(Salida::Uso, "--generalizacion necesita --dividir");
  }
  if (auto s = a.valor("semilla")) {
    std::uint64_t semilla = 0;
    // The upper bound makes the narrowing to 32 bits below lossless.
    if (Fallo f = enteroDeOpcion("semilla", *s, 0, UINT32_MAX, semilla); !f.ok()) return f;
    plan.semilla = static_cast<std::uint32_t>(semilla);
  }
  return bien();
}

// Each output holds at most the pattern reader's 16383 values.
Fallo cabe(const std::vector<std::vector<float>>& filas, const std::string& ruta,
           const std::string& archivoDatos) {
  // Must come first, since front() on an empty vector is undefined.
  if (filas.empty())
    return falla(Salida::DatosInvalidos, "la división deja vacío el archivo " + ruta, archivoDatos);
  const std::size_t tam = filas.front().size();
  // With 5 values per pattern, 3276 patterns make 16380 values and fit, while 3277 make 16385 and
  // do not. A width of 0 also returns here, so the division in the message never has a zero
  // divisor.
  if (filas.size() * tam <= kMaxValoresPatrones) return bien();
  return falla(Salida::DatosInvalidos,
               ruta + " tendría " + std::to_string(filas.size()) + " patrones de " +
                   std::to_string(tam) + " valores, " + std::to_string(filas.size() * tam) +
                   " en total, y un archivo de patrones admite " +
                   std::to_string(kMaxValoresPatrones) + ": caben " +
                   std::to_string(kMaxValoresPatrones / tam) + " patrones",
               archivoDatos);
}

// Stops the reading as soon as the rows taken no longer fit in a pattern file: the
// training rows in 'salida', the held-out rows in 'generalizacion'.
Fallo sigueCabiendo(const Importador& importador, const std::string& salida,
                    const std::string& generalizacion, const std::string& archivoDatos,
                    std::size_t linea) {
  // Asked again after each row, with the counts so far. The check is cumulative, so reading stops
  // at the first row that passes the limit instead of holding the rest of a huge file.
  const std::size_t tam = importador.valoresPorPatron();
  const std::size_t entrenamiento = importador.deEntrenamiento();
  const std::size_t apartadas = importador.filas() - entrenamiento;
  // A pattern too wide to fit even once gets its own message; the one below would say that 0
  // patterns fit.
  if (tam > kMaxValoresPatrones)
    return falla(Salida::DatosInvalidos,
                 "cada patrón tendría " + std::to_string(tam) +
                     " valores y un archivo de patrones admite " +
                     std::to_string(kMaxValoresPatrones) + " en total",
                 archivoDatos, linea);
  // A file with no rows yet passes here; cabe refuses it at the end if it is still empty.
  for (const auto& [patrones, ruta] : {std::pair{entrenamiento, salida}, std::pair{apartadas, generalizacion}})
    if (patrones * tam > kMaxValoresPatrones)
      return falla(Salida::DatosInvalidos,
                   ruta + " tendría al menos " + std::to_string(patrones) + " patrones de " +
                       std::to_string(tam) + " valores, " + std::to_string(patrones * tam) +
                       " en total, y un archivo de patrones admite " +
                       std::to_string(kMaxValoresPatrones) + ": caben " +
                       std::to_string(kMaxValoresPatrones / tam) + " patrones",
                   archivoDatos, linea);
  return bien();
}

// The plan of the whole command line for the data's shape.
Fallo leePlan(const Argumentos& a, const TablaDatos& forma, PlanImportacion& plan) {
  // The order matters: leeEscalas consults the inputs, targets and class that leeColumnasDelPlan
  // puts in the plan.
  if (Fallo f = leeColumnasDelPlan(a, forma, plan); !f.ok()) return f;
  if (Fallo f = leeEscalas(a, forma, plan); !f.ok()) return f;
  return leeDivision(a, plan);
}

// What the reading gave: the data's shape, the plan for it, the rows read, the patterns.
struct Lectura {
  // Holds the shape without the rows for a FANN file, whose rows are moved out before the table is
  // stored here.
  TablaDatos forma;
  PlanImportacion plan;
  std::size_t filas = 0;
  Importados importados;
};

// Takes the rows one at a time, stopping as soon as they no longer fit.
template <typename Siguiente>
Fallo tomaFilas(const std::string& ruta, const std::string& salida, const std::string& generalizacion,
                Siguiente siguiente, Lectura& l) {
  // The caller must have filled l.forma and l.plan by now. siguiente delivers a row and sets hay,
  // or leaves hay false at the end of the data.
  Importador importador(l.forma, ruta, l.plan);
  for (;;) {
    FilaDatos fila;
    bool hay = false;
    if (Fallo f = siguiente(fila, hay); !f.ok()) return f;
    if (!hay) break;
    // The row is added before the limit is checked, so an error names the line of the row that
    // went over.
    if (Fallo f = importador.agrega(fila); !f.ok()) return f;
    if (Fallo f = sigueCabiendo(importador, salida, generalizacion, ruta, fila.linea); !f.ok())
      return f;
  }
  l.filas = importador.filas();
  return importador.termina(l.importados);
}

// Reads the data file (a CSV file a row at a time, so that only what goes into the
// patterns is kept) and makes its patterns.
Fallo leeDatos(const Argumentos& a, const std::string& ruta, const std::string& salida,
               const std::string& generalizacion, Lectura& l) {
  LecturaCsv lectura;
  if (Fallo f = leeLectura(a, lectura); !f.ok()) return f;
  if (esFann(a, ruta)) {
    TablaDatos tabla;
    if (Fallo f = leeTablaFann(a, ruta, tabla); !f.ok()) return f;
    // The rows leave the table before it is moved into l.forma. The width is then set from the
    // header, 5 for 3 inputs and 2 outputs, before leePlan uses the shape.
    std::vector<FilaDatos> filas = std::move(tabla.filas);
    l.forma = std::move(tabla);
    l.forma.ancho = l.forma.entradasFann + l.forma.salidasFann;
    if (Fallo f = leePlan(a, l.forma, l.plan); !f.ok()) return f;
    std::size_t siguienteFila = 0;
    // Each row is moved out, so the list can be walked only once. The captured references stay
    // valid because tomaFilas finishes before this scope ends.
    return tomaFilas(ruta, salida, generalizacion, [&](FilaDatos& fila, bool& hay) {
      hay = siguienteFila < filas.size();
      if (hay) fila = std::move(filas[siguienteFila++]);
      return bien();
    }, l);
  }
  std::ifstream archivo;
  // For "-" the file stream stays closed and std::cin is read instead. Binary mode keeps the
  // platform from translating line ends before the reader sees them.
  if (ruta != "-") {
    if (Fallo f = entradaLegible(ruta); !f.ok()) return f;
    archivo.open(ruta, std::ios::binary);
  }
  // Both branches are taken as a std::istream reference, so no stream is copied. archivo is
  // declared earlier and so outlives the reader.
  LectorCsv lector(ruta == "-" ? std::cin : archivo, ruta, lectura);
  // empieza has to succeed before forma is asked for the shape, and the plan needs that shape
  // before the first row is taken.
  if (Fallo f = lector.empieza(); !f.ok()) return f;
  l.forma = lector.forma();
  if (Fallo f = leePlan(a, l.forma, l.plan); !f.ok()) return f;
  return tomaFilas(ruta, salida, generalizacion,
                   [&](FilaDatos& fila, bool& hay) { return lector.siguiente(fila, hay); }, l);
}

// Writes both files beside their targets first and puts them in place only when
// both are complete, so that a failure leaves neither new file and both old ones.
Fallo escribeAmbos(Consola& c, const std::string& salida, const std::string& texto,
                   const std::string& generalizacion, const std::string& textoGeneralizacion) {
  // An empty generalizacion means no split. Standard output cannot be put in place afterwards like
  // a file, so if either path is "-" the texts are written directly, training first.
  if (generalizacion.empty() || salida == "-" || generalizacion == "-") {
    if (Fallo f = escribeSalida(c, salida, texto); !f.ok()) return f;
    return generalizacion.empty() ? bien() : escribeSalida(c, generalizacion, textoGeneralizacion);
  }
  // Both destinations are checked before either temporary output is opened.
  if (Fallo f = salidaPosible(salida); !f.ok()) return f;
  if (Fallo f = salidaPosible(generalizacion); !f.ok()) return f;
  SalidaDiferida primera(salida), segunda(generalizacion);
  if (primera.abierta()) primera.flujo() << texto;
  if (segunda.abierta()) segunda.flujo() << textoGeneralizacion;
  // The conditions are evaluated from left to right, so neither file is confirmed unless both are
  // open and both texts were written without a stream error.
  if (!primera.abierta() || !primera.flujo() || !segunda.abierta() || !segunda.flujo() ||
      !primera.confirma() || !segunda.confirma())
    return falla(Salida::EscrituraFallida, "no se pudieron escribir los dos archivos de patrones",
                 salida);
  return bien();
}

// Turns indices into one-based text: {0, 2} gives "columnas 1, 3", {1} gives "columna 2" and an
// empty list gives "ninguna".
std::string listaColumnas(const std::vector<std::size_t>& columnas) {
  std::string texto;
  for (std::size_t c : columnas) texto += (texto.empty() ? "" : ", ") + std::to_string(c + 1);
  if (texto.empty()) return "ninguna";
  return (columnas.size() == 1 ? "columna " : "columnas ") + texto;
}

void resume(Consola& c, const std::string& ruta, const Lectura& l, const std::string& salida,
            const std::string& generalizacion) {
  const TablaDatos& tabla = l.forma;
  const PlanImportacion& plan = l.plan;
  const Importados& r = l.importados;
  c.salida << ruta << ": " << l.filas << " filas de " << columnasDe(tabla) << " columnas";
  // Header and separator are reported only for CSV; a FANN table has nonzero input and output
  // counts.
  if (tabla.entradasFann + tabla.salidasFann == 0)
    c.salida << " (cabecera: " << (tabla.cabecera.empty() ? "no" : "sí")
             << "; separador: " << nombreSeparador(tabla.separador)
             << (tabla.comaDecimal ? "; coma decimal" : "") << ")";
  c.salida << "\nentradas: " << listaColumnas(plan.entradas) << "; objetivos: ";
  if (!plan.objetivos.empty()) c.salida << listaColumnas(plan.objetivos);
  if (plan.clase) {
    c.salida << (plan.objetivos.empty() ? "" : " y ") << "la clase de la columna "
             << *plan.clase + 1 << " (" << r.clases.size() << " clases:";
    for (const std::string& clase : r.clases) c.salida << " «" << clase << "»";
    c.salida << ")";
  }
  if (plan.objetivos.empty() && !plan.clase) c.salida << "ninguno";
  // Relies on at least one training pattern, which ordenImportar ensures by calling cabe first.
  // The same width is printed for the held-out file.
  const std::size_t tam = r.entrenamiento.front().size();
  c.salida << "\n" << salida << ": " << r.entrenamiento.size() << " patrones de " << tam << " valores\n";
  if (!generalizacion.empty())
    c.salida << generalizacion << ": " << r.generalizacion.size() << " patrones de " << tam
             << " valores\n";
  // Without factors or a class there is nothing that another import would have to repeat.
  if (r.factores.empty() && !plan.clase) return;
  c.salida << "para tratar igual otros datos:";
  if (plan.escala) c.salida << " --escala " << textoRango(*plan.escala);
  if (plan.escalaObjetivos) c.salida << " --escala-objetivos " << textoRango(*plan.escalaObjetivos);
  if (!r.factores.empty()) c.salida << " --factores " << textoFactores(r.factores);
  if (plan.clase) {
    c.salida << " --clases ";
    // Classes are joined with commas, the separator leeEscalas uses to split --clases, so the
    // printed list can be given back in the same order.
    for (std::size_t k = 0; k < r.clases.size(); ++k) c.salida << (k ? "," : "") << r.clases[k];
  }
  c.salida << "\n";
}

// Says which scaled columns hold one value, and the range each is scaled from instead.
void avisaRangos(Consola& c, const std::string& ruta, const Importados& r) {
  // Expects an entry in r.factores for the column, as at() throws without one. By the rule in the
  // text, v = 3 is scaled from 0 to 6 and v = 0.5 from -0.5 to 1.5, so v sits in the middle and
  // the range never has zero width.
  auto rango = [&](std::size_t columna) {
    return ": se escala desde " + textoRango(r.factores.at(columna)) + " (un solo valor v, desde v-|v| hasta v+|v|, " +
           "o desde v-1 hasta v+1 si |v| < 1), que lo lleva al centro del rango";
  };
  for (const auto& [columna, valor] : r.constantes)
    avisa(c, kOrden, ruta, 0,
          "la columna " + std::to_string(columna + 1) + " tiene un solo valor, " + textoCorto(valor) +
              ", en las filas de entrenamiento" + rango(columna));
  for (std::size_t columna : r.rangosVacios)
    avisa(c, kOrden, ruta, 0,
          "--factores da a la columna " + std::to_string(columna + 1) +
              " un rango de un solo valor" + rango(columna));
}

}  // namespace

// Returns 0 on success and otherwise the code from leeLinea or informa. A negative result from
// leeLinea means that the command should go on.
int ordenImportar(const std::vector<std::string>& palabras, Consola& c) {
  Argumentos a;
  if (int s = leeLinea(c, kOrden, palabras, kOpciones, {{"el archivo de datos"}, 1}, a); s >= 0)
    return s;
  const std::string ruta = a.nombres()[0];
  if (!a.tiene("salida"))
    return informa(c, kOrden, falla(Salida::Uso, "falta --salida: el archivo de patrones que escribir"));
  const std::string salida = *a.valor("salida");
  // From here on the empty string stands for no held-out file, and the later steps test for it.
  const std::string generalizacion = a.valor("generalizacion").value_or("");
  // Done before the data is opened, so a clash between paths ends the command with nothing read or
  // written.
  if (Fallo f = salidasSinConflicto({{ruta, "los datos"}},
                                    {{salida, "--salida"}, {generalizacion, "--generalizacion"}});
      !f.ok())
    return informa(c, kOrden, f);

  Lectura l;
  if (Fallo f = leeDatos(a, ruta, salida, generalizacion, l); !f.ok()) return informa(c, kOrden, f);
  const Importados& r = l.importados;
  // Besides the size, this catches a split that left one side without rows, which the check made
  // during reading lets through.
  if (Fallo f = cabe(r.entrenamiento, salida, ruta); !f.ok()) return informa(c, kOrden, f);
  if (!generalizacion.empty())
    if (Fallo f = cabe(r.generalizacion, generalizacion, ruta); !f.ok()) return informa(c, kOrden, f);
  avisaRangos(c, ruta, r);

  // Both texts are made before the first write, so a failure in making the second leaves existing
  // files untouched.
  std::string textoEntrenamiento, textoGeneralizacion;
  if (Fallo f = textoPatrones(r.entrenamiento, textoEntrenamiento); !f.ok()) return informa(c, kOrden, f);
  if (!generalizacion.empty())
    if (Fallo f = textoPatrones(r.generalizacion, textoGeneralizacion); !f.ok())
      return informa(c, kOrden, f);
  if (Fallo f = escribeAmbos(c, salida, textoEntrenamiento, generalizacion, textoGeneralizacion);
      !f.ok())
    return informa(c, kOrden, f);
  // If either output goes to standard output, the summary is left out so that it does not mix with
  // the patterns. The warnings of avisaRangos do not depend on --silencioso.
  if (!a.tiene("silencioso") && salida != "-" && generalizacion != "-")
    resume(c, ruta, l, salida, generalizacion);
  return 0;
}

}  // namespace lormi
