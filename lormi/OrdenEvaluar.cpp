// lormi evaluar: k-fold cross-validation of a layered network shape, repeated with
// several seeds, every run in a process of its own.
#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <sstream>

#include "lormi/AlgoritmosHallados.h"
#include "lormi/Archivos.h"
#include "core/CarpetaPrivada.h"
#include "lormi/CorridaEvaluacion.h"
#include "lormi/DiagnosticoPatrones.h"
#include "lormi/EscrituraPatrones.h"
#include "lormi/Interrupcion.h"
#include "lormi/LineaProgreso.h"
#include "lormi/MismoArchivo.h"
#include "lormi/Ordenes.h"
#include "lormi/Pliegues.h"
#include "lormi/RangosEntrenamiento.h"
#include "lormi/RedEnCapas.h"
#include "lormi/TextoCorto.h"
#include "lormi/Trabajadores.h"
#include "core/Vexdraco.h"

namespace lormi {

namespace {

// Estimates how well a network shape learns a pattern file. leeDatos checks the data,
// escribePliegues and preparaCorridas lay out fold files, networks and one plan per run in a
// scratch folder, and correTodas hands the plans to worker processes and gathers their results.
// Trabajo carries the layout between these steps, with runs numbered repetition by repetition and,
// within each, fold by fold. The report functions recover repetition and fold from a run's
// position alone, so that order must not change.
constexpr const char* kOrden = "evaluar";
// The columns are long name, short letter (0 for none) and whether a value follows. Here
// --guardar-mejor takes the file to write, while in entrenar it is a plain switch.
constexpr Opcion kOpciones[] = {
    {"generalizacion", 'g', true}, {"pliegues", 'k', true},     {"repeticiones", 'r', true},
    {"semilla", 's', true},        {"hilos", 'j', true},        {"algoritmo", 'a', true},
    {"iteraciones", 'n', true},    {"error", 'e', true},        {"eta", 0, true},
    {"alfa", 0, true},             {"paciencia", 0, true},      {"activacion", 0, true},
    {"amplitud", 0, true},         {"csv", 0, true},            {"guardar-mejor", 0, true},
    {"silencioso", 'q', false},
};

// What the command line asks for.
struct Pedido {
  FormaRed forma;
  std::string patrones, generalizacion, algoritmo, csv, mejor;
  // A paciencia of 0 means no early stop, and hilos stays 0 only until leePedido puts the number
  // of cores in its place.
  std::uint64_t pliegues = 10, repeticiones = 1, hilos = 0, paciencia = 0;
  std::uint64_t iteraciones = 1000;
  float error = 0.1f;
  std::optional<float> eta, alfa;
  // The seed of the first repetition and of the split into folds; the following repetitions count
  // up from it.
  std::uint32_t semilla = 0;
  // semillaDada only changes the heading, which says when the seed was picked at random.
  bool semillaDada = false, silencioso = false;
};

Fallo leeNumeros(const Argumentos& a, Pedido& p) {
  // One row per whole-number option, with its limits and the field it fills; an absent option
  // leaves that field at its default.
  struct Entero {
    const char* opcion;
    std::uint64_t minimo, maximo;
    std::uint64_t* destino;
  };
  // At least two folds are needed, since with one every pattern would be held out and none left to
  // train on. The minimum of 1 for hilos keeps 0 free to mean that it was not given.
  for (const Entero& e : {Entero{"pliegues", 2, 16383, &p.pliegues}, {"repeticiones", 1, 10000, &p.repeticiones},
                          {"hilos", 1, 1024, &p.hilos}, {"iteraciones", 1, UINT32_MAX, &p.iteraciones},
                          {"paciencia", 1, UINT32_MAX, &p.paciencia}})
    if (auto v = a.valor(e.opcion))
      if (Fallo f = enteroDeOpcion(e.opcion, *v, e.minimo, e.maximo, *e.destino); !f.ok()) return f;
  // The names are std::string so that the comparisons below look at the text and not at pointers.
  for (const auto& [opcion, rango] : {std::pair{std::string("error"), kRangoError},
                                      {std::string("eta"), kRangoEta}, {std::string("alfa"), kRangoAlfa}}) {
    auto v = a.valor(opcion);
    if (!v) continue;
    double d = 0;
    if (Fallo f = realDeOpcion(opcion, *v, d, rango); !f.ok()) return f;
    const float x = static_cast<float>(d);
    if (opcion == "error") p.error = x;
    else (opcion == "eta" ? p.eta : p.alfa) = x;
  }
  p.semillaDada = a.tiene("semilla");
  // Drawn even when a seed is given, which then overwrites it. The heading prints the seed used,
  // so a run with a random one can be repeated.
  std::uint64_t semilla = std::random_device{}();
  if (p.semillaDada)
    if (Fallo f = enteroDeOpcion("semilla", *a.valor("semilla"), 0, UINT32_MAX, semilla); !f.ok()) return f;
  p.semilla = static_cast<std::uint32_t>(semilla);
  return bien();
}

// The shape is read first, because the number of activations expected depends on its layers.
Fallo leePedido(const Argumentos& a, Pedido& p) {
  if (Fallo f = leeForma(a.nombres()[0], p.forma.capas); !f.ok()) return f;
  // One activation per layer after the input: 4-6-3 has three layers and takes two. Without the
  // option all is left to "logistica".
  if (Fallo f = leeActivaciones(a.valor("activacion").value_or("logistica"), p.forma.capas.size() - 1,
                                p.forma.activaciones);
      !f.ok())
    return f;
  // True only without --amplitud, so the two ways of setting the range exclude each other.
  p.forma.porEntradas = !a.tiene("amplitud");
  if (auto amplitud = a.valor("amplitud")) {
    if (Fallo f = realDeOpcion("amplitud", *amplitud, p.forma.amplitud, kRangoAmplitud); !f.ok()) return f;
  }
  p.patrones = a.nombres()[1];
  p.generalizacion = a.valor("generalizacion").value_or("");
  p.algoritmo = algoritmoPedido(a.valor("algoritmo"));
  p.csv = a.valor("csv").value_or("");
  p.mejor = a.valor("guardar-mejor").value_or("");
  p.silencioso = a.tiene("silencioso");
  if (Fallo f = leeNumeros(a, p); !f.ok()) return f;
  if (p.hilos == 0) p.hilos = nucleosDeEsteProceso();
  if (p.paciencia > 0 && p.generalizacion.empty())
    return falla(Salida::Uso, "--paciencia necesita un archivo de generalización (-g)");
  // The CSV may go to the standard output, but a network may not.
  if (p.mejor == "-") return falla(Salida::Uso, "la mejor red se guarda en un archivo, no en la salida estándar");
  return salidasSinConflicto({{p.patrones, "el archivo de patrones"},
                              {p.generalizacion, "--generalizacion"},
                              {p.algoritmo, "--algoritmo"}},
                             {{p.csv, "--csv"}, {p.mejor, "--guardar-mejor"}});
}

// The work laid out in the scratch folder: a pattern file per fold and side, a
// network per repetition.
struct Trabajo {
  // Indexed by pattern, with values from 0 to pliegues - 1; a pattern is held out in the fold
  // named here and trained on in the others.
  std::vector<std::size_t> pliegue;  // the fold of each pattern
  bool estratificado = false;
  // Kept because the files are written long before the tables need the counts, both for the shares
  // of hits and for the training size.
  std::vector<std::size_t> tamPrueba;  // held-out patterns per fold
  // Run i belongs to repetition i / pliegues and fold i % pliegues, both counted from 0.
  std::vector<PlanCorrida> corridas;   // repetition by repetition, fold by fold
  std::size_t tamGeneralizacion = 0;   // patterns in the generalization file
};

// The pattern file, checked against the shape: its inputs and its targets.
Fallo leeDatos(const Pedido& p, Patrones& pat, Trabajo& t) {
  if (Fallo f = leePatrones(p.patrones, pat); !f.ok()) return f;
  // Only the first and last layers count: 4-6-3 needs 4 + 3 = 7 values per pattern. The cast makes
  // the sum in size_t.
  const std::size_t valores = std::size_t(p.forma.capas.front()) + p.forma.capas.back();
  if (pat.getTamPatrones() != valores)
    return falla(Salida::PatronesInvalidos,
                 "no corresponde a la red: tiene " + std::to_string(pat.getTamPatrones()) +
                     " valores por patrón y la forma necesita " + std::to_string(valores),
                 p.patrones);
  // With fewer patterns than folds, some fold would have nothing held out to measure.
  if (pat.getNumPatrones() < p.pliegues)
    return falla(Salida::Uso, "hay " + std::to_string(pat.getNumPatrones()) + " patrones: no alcanzan para " +
                                  std::to_string(p.pliegues) + " pliegues");
  // This file is checked but never split: each run uses it whole, from the user's own path.
  if (!p.generalizacion.empty()) {
    Patrones gen;
    if (Fallo f = leePatrones(p.generalizacion, gen); !f.ok()) return f;
    if (gen.getTamPatrones() != valores)
      return falla(Salida::PatronesInvalidos,
                   "no corresponde a la red: tiene " + std::to_string(gen.getTamPatrones()) +
                       " valores por patrón y la forma necesita " + std::to_string(valores),
                   p.generalizacion);
    t.tamGeneralizacion = gen.getNumPatrones();
  }
  return bien();
}

// The writer and the plans both build the file names here, as in "ent-0.PAT", so the two sides
// cannot drift apart.
std::string nombrePliegue(const char* lado, std::size_t f) { return std::string(lado) + "-" + std::to_string(f) + ".PAT"; }

// Writes two pattern files per fold, the held-out part and the rest, and fills the fold data in
// Trabajo that the reports use.
Fallo escribePliegues(const Pedido& p, Patrones& pat, const CarpetaPrivada& carpeta, Trabajo& t) {
  const std::size_t entradas = p.forma.capas.front();
  // Empty when the targets do not mark classes; the split is then made without balancing them.
  const auto clases = clasesDe(pat, entradas, p.forma.capas.back());
  t.estratificado = clases.has_value();
  // Split once with the base seed, so all repetitions share the same folds and differ only in
  // their starting network.
  t.pliegue = repartePliegues(pat.getNumPatrones(), p.pliegues, p.semilla, clases);
  t.tamPrueba.assign(p.pliegues, 0);
  // Each pattern falls in prueba for one fold and in ent for the rest. With 10 patterns in 5 even
  // folds, a fold trains on 8 and is measured on 2.
  for (std::size_t f = 0; f < p.pliegues; ++f) {
    std::vector<std::vector<float>> ent, prueba;
    for (std::uint16_t k = 0; k < pat.getNumPatrones(); ++k) {
      const float* fila = pat.getPatron(k);
      (t.pliegue[k] == f ? prueba : ent).emplace_back(fila, fila + pat.getTamPatrones());
    }
    t.tamPrueba[f] = prueba.size();
    // Pointers, so that the rows are not copied again; the two labels must match those used by
    // preparaCorridas.
    for (auto [lado, filas] : {std::pair{"ent", &ent}, {"prueba", &prueba}}) {
      std::string texto;
      if (Fallo e = textoPatrones(*filas, texto); !e.ok()) return e;
      if (!escribeArchivoSeguro(carpeta.archivo(nombrePliegue(lado, f)), texto))
        return falla(Salida::EscrituraFallida, "no se puede escribir en la carpeta temporal", carpeta.ruta());
    }
  }
  return bien();
}

// Repetition 0 uses the base seed itself. The narrowing wraps on purpose of the range: with base
// 4294967295, repetition 1 gets seed 0.
std::uint32_t semillaDe(const Pedido& p, std::size_t repeticion) {
  return static_cast<std::uint32_t>(p.semilla + repeticion);
}

// Builds one starting network per repetition and one plan per fold. It uses the names of the files
// written by escribePliegues, which has to run as well before any plan is carried out.
Fallo preparaCorridas(const Pedido& p, const CarpetaPrivada& carpeta, Trabajo& t) {
  for (std::size_t r = 0; r < p.repeticiones; ++r) {
    FormaRed forma = p.forma;
    forma.semilla = semillaDe(p, r);
    RedEnMemoria red;
    // The folds of a repetition start from the same weights, so differences between them come from
    // the data and not from the start.
    if (Fallo f = construyeRedEnCapas(forma, red); !f.ok()) return f;
    const std::string rutaRed = carpeta.archivo("red-" + std::to_string(r) + ".RED");
    if (!guardaRed(red, rutaRed.c_str(), kCuentaDisenador))
      return falla(Salida::EscrituraFallida, "no se puede escribir en la carpeta temporal", carpeta.ruta());
    for (std::size_t f = 0; f < p.pliegues; ++f) {
      PlanCorrida plan;
      plan.algoritmo = p.algoritmo;
      plan.red = rutaRed;
      plan.entrenamiento = carpeta.archivo(nombrePliegue("ent", f));
      plan.prueba = carpeta.archivo(nombrePliegue("prueba", f));
      plan.generalizacion = p.generalizacion;
      // Numbered by the run's own position, taken before push_back: the first plan gets
      // "entrenada-0.RED". Processes working at the same time thus never write to the same file.
      plan.guardarEn = carpeta.archivo("entrenada-" + std::to_string(t.corridas.size()) + ".RED");
      plan.iteraciones = p.iteraciones;
      plan.error = p.error;
      plan.eta = p.eta;
      plan.alfa = p.alfa;
      plan.paciencia = p.paciencia;
      t.corridas.push_back(std::move(plan));
    }
  }
  return bien();
}

// Mean, standard deviation (of a sample), least and greatest of some values.
struct Resumen {
  double media = 0, desviacion = 0, minimo = 0, maximo = 0;
};

Resumen resume(const std::vector<double>& v) {
  Resumen r;
  // Returns zeros for no values; going on would divide by zero and read past the end through
  // minmax_element.
  if (v.empty()) return r;
  for (double x : v) r.media += x;
  r.media /= double(v.size());
  for (double x : v) r.desviacion += (x - r.media) * (x - r.media);
  // Divides by n - 1. For 1, 2, 3 and 4 the mean is 2.5, the squares add up to 5, and the result
  // is the root of 5/3, about 1.29. A single value has no spread and gives 0.
  r.desviacion = v.size() > 1 ? std::sqrt(r.desviacion / double(v.size() - 1)) : 0.0;
  const auto [menor, mayor] = std::minmax_element(v.begin(), v.end());
  r.minimo = *menor;
  r.maximo = *mayor;
  return r;
}

// The format must hold exactly one conversion for a double, which is why callers cast their
// counts. Longer text is cut to fit the buffer.
std::string conFormato(const char* formato, double valor) {
  char texto[48];
  std::snprintf(texto, sizeof texto, formato, valor);
  return texto;
}

// Characters, not bytes: the titles carry accents.
std::size_t anchoDe(const std::string& t) {
  std::size_t n = 0;
  // In UTF-8 the bytes after the first of a character have the form 10xxxxxx and are skipped, so
  // "máximo" counts 6 although it takes 7 bytes.
  for (unsigned char ch : t) n += (ch & 0xC0) != 0x80;
  return n;
}

// Fills with spaces up to the width; text that already reaches it still gets one space, so it
// never touches the next column.
std::string aLaIzquierda(const std::string& t, std::size_t ancho) {
  return t + std::string(anchoDe(t) < ancho ? ancho - anchoDe(t) : 1, ' ');
}

// The same rule with the spaces in front: "media" in a width of 13 gets 8 of them.
std::string aLaDerecha(const std::string& t, std::size_t ancho) {
  return std::string(anchoDe(t) < ancho ? ancho - anchoDe(t) : 1, ' ') + t;
}

// The share of hits, when the targets mark classes.
std::optional<double> exactitud(const Medidas& m, std::size_t patrones) {
  // No hits recorded means that the targets do not mark classes, and zero patterns would divide by
  // zero; both give no share.
  if (!m.aciertos || patrones == 0) return std::nullopt;
  // A fraction, so 45 hits in 50 patterns give 0.9. The CSV keeps it so, and the table multiplies
  // it by 100.
  return double(*m.aciertos) / double(patrones);
}

// One row per run, in run order: the same seed gives the same bytes.
std::string textoCsv(const Pedido& p, const Trabajo& t, const std::vector<ResultadoCorrida>& r,
                     std::size_t patrones) {
  std::ostringstream s;
  const bool conGen = !p.generalizacion.empty();
  s << "corrida,repeticion,pliegue,semilla,patrones_entrenamiento,patrones_prueba,iteraciones,"
       "iteracion_guardada";
  // These titles must keep the order in which the medidas function below writes its values; the
  // generalization columns exist only when a file was given.
  for (const char* lado : {"entrenamiento", "prueba", "generalizacion"})
    if (conGen || std::string(lado) != "generalizacion")
      for (const char* medida : {"error_medio_", "rms_", "max_", "exactitud_"}) s << ',' << medida << lado;
  s << "\n";
  // Without classes the last field is written empty, which keeps the columns in line.
  auto medidas = [&](const Medidas& m, std::size_t n) {
    const auto e = exactitud(m, n);
    s << ',' << textoCorto(float(m.medio)) << ',' << textoCorto(float(m.rms)) << ',' << textoCorto(float(m.max)) << ','
      << (e ? textoCorto(*e) : "");
  };
  for (std::size_t i = 0; i < r.size(); ++i) {
    // With 10 folds, i = 23 is repetition 2 and fold 3 counted from 0, and the row shows run 24,
    // repetition 3, fold 4.
    const std::size_t rep = i / p.pliegues, f = i % p.pliegues;
    const std::size_t prueba = t.tamPrueba[f];
    s << i + 1 << ',' << rep + 1 << ',' << f + 1 << ',' << semillaDe(p, rep) << ',' << patrones - prueba << ','
      << prueba << ',' << r[i].iteraciones << ',' << r[i].iteracionGuardada;
    // The training share is measured over all the patterns outside the held-out fold.
    medidas(r[i].entrenamiento, patrones - prueba);
    medidas(r[i].prueba, prueba);
    if (conGen && r[i].generalizacion) medidas(*r[i].generalizacion, t.tamGeneralizacion);
    s << "\n";
  }
  return s.str();
}

// The run with the lowest held-out error (the first of equals).
std::size_t mejorCorrida(const std::vector<ResultadoCorrida>& r) {
  // Expects at least one result, which the limits on folds and repetitions guarantee. The strict
  // comparison keeps the earlier run on a tie.
  std::size_t mejor = 0;
  for (std::size_t i = 1; i < r.size(); ++i)
    if (r[i].prueba.rms < r[mejor].prueba.rms) mejor = i;
  return mejor;
}

void informaTabla(Consola& c, const Pedido& p, const Trabajo& t, const std::vector<ResultadoCorrida>& r) {
  // The first run speaks for all, since they share one pattern file and therefore the same kind of
  // targets.
  const bool clases = r.front().prueba.aciertos.has_value();
  c.salida << "pliegue  prueba  RMS entren.  RMS prueba  máx. prueba" << (clases ? "  aciertos" : "")
           << "  iteraciones\n";  // each title as wide as its column below
  std::vector<double> rmsEnt, rmsPrueba, medioPrueba, maxPrueba, aciertos, iteraciones;
  // Each row averages a fold over its repetitions, while the vectors outside the loop gather the
  // single runs for the block below.
  for (std::size_t f = 0; f < p.pliegues; ++f) {
    std::vector<double> e, pr, mx, ac, it;
    for (std::size_t rep = 0; rep < p.repeticiones; ++rep) {
      // The reverse of the run numbering: with 10 folds, repetition 2 and fold 3 are found at 2 *
      // 10 + 3 = 23.
      const ResultadoCorrida& x = r[rep * p.pliegues + f];
      e.push_back(x.entrenamiento.rms);
      pr.push_back(x.prueba.rms);
      medioPrueba.push_back(x.prueba.medio);
      mx.push_back(x.prueba.max);
      if (auto a = exactitud(x.prueba, t.tamPrueba[f])) ac.push_back(100.0 * *a);
      it.push_back(double(x.iteraciones));
    }
    // The widths match the titles above, as 7 does for "pliegue", so a changed title needs its
    // format changed too.
    c.salida << conFormato("%7.0f", double(f + 1))
             << conFormato("  %6.0f", double(t.tamPrueba[f])) << conFormato("  %11.5f", resume(e).media)
             << conFormato("  %10.5f", resume(pr).media) << conFormato("  %11.5f", resume(mx).media)
             << (clases ? conFormato("  %6.1f %%", resume(ac).media) : "")
             << conFormato("  %11.0f", resume(it).media) << "\n";
    // Single runs are kept and not the fold means, so the deviation below shows the spread between
    // runs.
    rmsEnt.insert(rmsEnt.end(), e.begin(), e.end());
    rmsPrueba.insert(rmsPrueba.end(), pr.begin(), pr.end());
    maxPrueba.insert(maxPrueba.end(), mx.begin(), mx.end());
    aciertos.insert(aciertos.end(), ac.begin(), ac.end());
    iteraciones.insert(iteraciones.end(), it.begin(), it.end());
  }
  c.salida << "\n" << aLaIzquierda(std::to_string(r.size()) + " corridas", 20);
  // 13 is the width of the formats used below: two spaces and a field of 11.
  for (const char* titulo : {"media", "desviación", "mínimo", "máximo"}) c.salida << aLaDerecha(titulo, 13);
  c.salida << "\n";
  auto fila = [&](const char* nombre, const std::vector<double>& v, const char* formato) {
    const Resumen s = resume(v);
    c.salida << aLaIzquierda(nombre, 20) << conFormato(formato, s.media)
             << conFormato(formato, s.desviacion) << conFormato(formato, s.minimo)
             << conFormato(formato, s.maximo) << "\n";
  };
  fila("RMS entrenamiento", rmsEnt, "  %11.5f");
  fila("RMS prueba", rmsPrueba, "  %11.5f");
  fila("error medio prueba", medioPrueba, "  %11.5f");
  fila("error máximo prueba", maxPrueba, "  %11.5f");
  if (clases) fila("aciertos prueba %", aciertos, "  %11.2f");
  if (r.front().generalizacion) {
    std::vector<double> gen;
    // Each plan carries the same generalization file, so the presence tested on the first run
    // stands for the rest.
    for (const ResultadoCorrida& x : r) gen.push_back(x.generalizacion->rms);
    fila("RMS generalización", gen, "  %11.5f");
  }
  fila("iteraciones", iteraciones, "  %11.0f");
}

void informaSemillas(Consola& c, const Pedido& p, const std::vector<ResultadoCorrida>& r) {
  std::size_t mejor = 0;
  // Starts at infinity so that the first finite mean replaces it.
  double mejorMedia = std::numeric_limits<double>::infinity();
  for (std::size_t rep = 0; rep < p.repeticiones; ++rep) {
    double suma = 0;
    for (std::size_t f = 0; f < p.pliegues; ++f) suma += r[rep * p.pliegues + f].prueba.rms;
    // Compares the mean over all folds of a repetition, and on a tie the lower seed number of the
    // series stays.
    if (suma / double(p.pliegues) < mejorMedia) {
      mejorMedia = suma / double(p.pliegues);
      mejor = rep;
    }
  }
  c.salida << "mejor semilla: " << semillaDe(p, mejor) << " (repetición " << mejor + 1
           << ", RMS de prueba medio " << textoCorto(float(mejorMedia)) << ")\n";
  // The best run need not belong to the best seed. If one seed gives 0.10 and 0.30 and another
  // 0.15 twice, the second has the better mean but the first holds the best run.
  const std::size_t m = mejorCorrida(r);
  c.salida << "mejor corrida: " << m + 1 << " (repetición " << m / p.pliegues + 1 << ", pliegue "
           << m % p.pliegues + 1 << ", RMS de prueba " << textoCorto(float(r[m].prueba.rms)) << ")\n";
}

// The progress line: runs done and the time left, a few times a second at most.
class AvanceCorridas {
 public:
  AvanceCorridas(Consola& c, std::size_t total) : C(c), Total(total), Inicio(Reloj::now()) {}
  void muestra(std::size_t hechas) {
    // Without a terminal nothing is drawn, so the control codes below do not end up in a
    // redirected file.
    if (!C.terminal) return;
    const double segundos = std::chrono::duration<double>(Reloj::now() - Inicio).count();
    std::string linea = "corridas " + std::to_string(hechas) + " de " + std::to_string(Total);
    // Assumes that the remaining runs take the average time so far: 4 of 20 done in 10 seconds
    // leaves 16 * 2.5 = 40 seconds. With none done there is no average to use.
    if (hechas > 0) linea += "  quedan " + textoDuracion(segundos / double(hechas) * double(Total - hechas));
    // Returns to the start of the line, writes over it and clears what a longer text left behind.
    C.errores << "\r" << linea << "\x1b[K" << std::flush;
    Mostrada = true;
  }
  void termina() {
    // Clears the line only if one was drawn, so redirected errors stay free of control codes here
    // too.
    if (Mostrada) C.errores << "\r\x1b[K" << std::flush;
  }
  double segundos() const { return std::chrono::duration<double>(Reloj::now() - Inicio).count(); }

 private:
  using Reloj = std::chrono::steady_clock;
  Consola& C;
  std::size_t Total;
  Reloj::time_point Inicio;
  bool Mostrada = false;
};

// Runs every run, each in its own process; the first failure, in run order, is
// the one told.
Fallo correTodas(Consola& c, const Pedido& p, const Trabajo& t, const CarpetaPrivada& carpeta,
                 std::vector<ResultadoCorrida>& resultados) {
  AvanceCorridas avance(c, t.corridas.size());
  // Draws the line before the first run ends, which may take a while.
  avance.muestra(0);
  std::vector<std::string> respuestas;
  const Reparto reparto = repartePorProcesos(
      t.corridas.size(), static_cast<unsigned>(p.hilos), carpeta.ruta(),
      [&](std::size_t i) {
        // Runs in the worker process, whose memory the parent does not see, so the failure and the
        // measures travel back together as text.
        ResultadoCorrida r;
        const Fallo f = correEvaluacion(t.corridas[i], r);
        return textoDeResultado(f, r);
      },
      [&](std::size_t hechas) { avance.muestra(hechas); }, interrumpido, respuestas);
  avance.termina();
  // The interrupt is told before the other outcomes, because it can also leave runs without a
  // result.
  if (interrumpido || reparto == Reparto::Interrumpido)
    return falla(Salida::Interrumpido, "interrumpido; no se escribió nada");
  if (reparto != Reparto::Completo)
    return falla(Salida::ErrorInterno, "no se pudo crear un proceso, o una corrida terminó sin dar su resultado");
  resultados.resize(respuestas.size());
  // The answers are in run order and not in order of completion, so i gives the repetition and
  // fold named in the message.
  for (std::size_t i = 0; i < respuestas.size(); ++i) {
    Fallo f;
    if (!resultadoDeTexto(respuestas[i], f, resultados[i]))
      return falla(Salida::ErrorInterno, "una corrida dio un resultado ilegible");
    if (!f.ok()) {
      f.mensaje = "corrida " + std::to_string(i + 1) + " (repetición " + std::to_string(i / p.pliegues + 1) +
                  ", pliegue " + std::to_string(i % p.pliegues + 1) + "): " + f.mensaje;
      // The scratch folder's files mean nothing to the user.
      if (f.archivo.rfind(carpeta.ruta(), 0) == 0) f.archivo.clear();
      return f;
    }
  }
  return bien();
}

int evalua(const Pedido& p, Consola& c) {
  for (const std::string* ruta : {&p.patrones, &p.generalizacion, &p.algoritmo})
    if (!ruta->empty())
      if (Fallo f = entradaLegible(*ruta); !f.ok()) return informa(c, kOrden, f);
  // Checked before the runs, which may take long, so that a bad output path does not waste them.
  for (const std::string* ruta : {&p.csv, &p.mejor})
    if (!ruta->empty() && *ruta != "-")
      if (Fallo f = salidaPosible(*ruta); !f.ok()) return informa(c, kOrden, f);
  Patrones pat;
  Trabajo t;
  if (Fallo f = leeDatos(p, pat, t); !f.ok()) return informa(c, kOrden, f);
  // Caught from before the scratch folder exists: an interrupt while the folds are
  // written is noted and ends the command before any run, and the folder goes with it.
  CapturaInterrupcion captura;
  // Declared after captura and so removed before it: an interrupt during the clean-up is still
  // caught.
  CarpetaPrivada carpeta;
  if (!carpeta.creada())
    return informa(c, kOrden, falla(Salida::EscrituraFallida, "no se puede crear una carpeta temporal"));
  // Comes before the heading because it decides whether the folds are stratified.
  if (Fallo f = escribePliegues(p, pat, carpeta, t); !f.ok()) return informa(c, kOrden, f);
  if (Fallo f = preparaCorridas(p, carpeta, t); !f.ok()) return informa(c, kOrden, f);
  // Only for the heading: with 8 processes allowed and 5 runs, 5 are announced.
  const unsigned procesos = static_cast<unsigned>(std::min<std::uint64_t>(p.hilos, t.corridas.size()));
  // When the CSV takes the standard output, the report moves to the error stream so that the two
  // do not mix.
  std::ostream& informe = p.csv == "-" ? c.errores : c.salida;
  if (!p.silencioso)
    informe << p.patrones << ": " << pat.getNumPatrones() << " patrones en " << p.pliegues << " pliegues"
            << (t.estratificado ? " estratificados por clase" : "") << ", " << p.repeticiones
            << (p.repeticiones == 1 ? " repetición" : " repeticiones") << " (semilla " << p.semilla
            << (p.semillaDada ? "" : ", elegida al azar") << "): " << t.corridas.size() << " corridas en "
            << procesos << (procesos == 1 ? " proceso" : " procesos") << "\n";
  std::vector<ResultadoCorrida> resultados;
  // Started after the scratch files are written, so the time shown at the end covers the runs
  // alone.
  const auto inicio = std::chrono::steady_clock::now();
  if (Fallo f = correTodas(c, p, t, carpeta, resultados); !f.ok()) return informa(c, kOrden, f);
  const double segundos = std::chrono::duration<double>(std::chrono::steady_clock::now() - inicio).count();
  // Written before the silent return below, because -q drops the report and not the files asked
  // for.
  if (!p.csv.empty())
    if (Fallo f = escribeSalida(c, p.csv, textoCsv(p, t, resultados, pat.getNumPatrones())); !f.ok())
      return informa(c, kOrden, f);
  if (!p.mejor.empty()) {
    std::string texto;
    const std::size_t m = mejorCorrida(resultados);
    // The trained network lies in the scratch folder, which disappears when this function returns,
    // so its contents are copied out now.
    if (Fallo f = leeEntrada(t.corridas[m].guardarEn, texto, kLimiteRed); !f.ok()) return informa(c, kOrden, f);
    if (Fallo f = escribeSalida(c, p.mejor, texto); !f.ok()) return informa(c, kOrden, f);
  }
  if (p.silencioso) return 0;
  Consola resumen{informe, c.errores, c.terminal};  // the summary goes where the table does not
  informaTabla(resumen, p, t, resultados);
  informaSemillas(resumen, p, resultados);
  if (!p.mejor.empty()) informe << "la red de la mejor corrida quedó guardada en " << p.mejor << "\n";
  informe << conFormato("%.2f s", segundos) << "\n";
  return 0;
}

}  // namespace

int ordenEvaluar(const std::vector<std::string>& palabras, Consola& c) {
  Argumentos a;
  // As in the other commands, 0 or more is a final exit status and a negative value lets the
  // command go on.
  if (int s = leeLinea(c, kOrden, palabras, kOpciones,
                       {{"la forma de la red, como 4-6-3", "el archivo de patrones"}, 2}, a);
      s >= 0)
    return s;
  Pedido p;
  if (Fallo f = leePedido(a, p); !f.ok()) return informa(c, kOrden, f);
  return evalua(p, c);
}

}  // namespace lormi
