// lormi propagar: every pattern of a pattern file through a network into the
// simulator's .SAL text, with the errors and the accuracy when there are targets.
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <sstream>

#include "lormi/Archivos.h"
#include "lormi/CargaRedes.h"
#include "lormi/DiagnosticoPatrones.h"
#include "lormi/MedidasError.h"
#include "lormi/MismoArchivo.h"
#include "lormi/Ordenes.h"
#include "lormi/TextoCorto.h"
#include "simulator/model/SalidaPatrones.h"

namespace lormi {

namespace {

constexpr const char* kOrden = "propagar";
// Each entry gives the long name, the one-letter form (0 when there is none) and whether a value
// follows.
constexpr Opcion kOpciones[] = {
    {"salida", 'o', true}, {"csv", 0, true},          {"general", 0, false},
    {"pasos", 0, true},    {"silencioso", 'q', false},
};

// The identifiers of the neurons of one type, in the network's order.
std::vector<std::uint16_t> deTipo(RedNeuSim& red, std::uint16_t tipo) {
  // Identifiers start at 1, so the loop below includes numNeuronas() itself.
  std::vector<std::uint16_t> ids;
  for (std::uint16_t id = 1; id <= red.numNeuronas(); ++id)
    if (red.consulta(id).getTipo() == tipo) ids.push_back(id);
  return ids;
}

// A feed-forward run: the outputs as numbers for the errors, and the simulator's
// own .SAL text written from them, every pattern propagated once.
std::string propagaFeedForward(RedNeuSimBP& red, Patrones& pat, Salidas& salidas) {
  // Row p of 'salidas' belongs to pattern p, an order that textoCsv and mide rely on later.
  salidas = salidasFeedForward(red, pat);
  std::ostringstream sal;
  for (const std::vector<float>& fila : salidas)
    kelto::escribeLineaSalida(sal, fila.data(), static_cast<std::uint16_t>(fila.size()));
  return sal.str();
}

// A general run: each pattern sets the input neurons (in the network's order) and
// the network takes 'pasos' synchronous steps, keeping its state from one pattern
// to the next; the output neurons' values make the line.
std::string propagaGeneral(RedNeuSim& red, Patrones& pat, std::uint64_t pasos, Salidas& salidas) {
  // Both lists are made once, ahead of the patterns. Their order decides which column feeds which
  // input neuron and the order of the values in each output line.
  const std::vector<std::uint16_t> entradas = deTipo(red, NeuEntrada);
  const std::vector<std::uint16_t> salidasIds = deTipo(red, NeuSalida);
  std::ostringstream sal;
  for (std::uint16_t p = 0; p < pat.getNumPatrones(); ++p) {
    const float* fila = pat.getPatron(p);
    // Reads one column per input neuron without checking the row's length: ordenPropagar has
    // already refused patterns with fewer values than inputs. Further columns, such as targets,
    // are not read here.
    for (std::size_t k = 0; k < entradas.size(); ++k) red.cambiaSalida(entradas[k], fila[k]);
    for (std::uint64_t s = 0; s < pasos; ++s) red.propaga();
    std::vector<float> valores;
    for (std::uint16_t id : salidasIds) valores.push_back(red.consultaSalida(id));
    kelto::escribeLineaSalida(sal, valores.data(), static_cast<std::uint16_t>(valores.size()));
    // The move comes last because it gives up the row's storage, which escribeLineaSalida has just
    // read.
    salidas.push_back(std::move(valores));
  }
  return sal.str();
}

// Inputs, targets (when there are) and outputs of every pattern, one row each.
std::string textoCsv(Patrones& pat, std::size_t entradas, std::size_t objetivos, const Salidas& salidas) {
  std::string t;
  // The comma goes in before every field except the first, which is recognised by the line still
  // being empty. That is why each data row is built in its own string: appended straight to 't',
  // its first field would start with a comma.
  auto campo = [](std::string& linea, const std::string& texto) {
    if (!linea.empty()) linea += ',';
    linea += texto;
  };
  // Columns are numbered from 1. Two inputs, one target and one output give
  // "entrada1,entrada2,objetivo1,salida1".
  auto cabecera = [&](const char* nombre, std::size_t n) {
    for (std::size_t k = 1; k <= n; ++k) campo(t, nombre + std::to_string(k));
  };
  cabecera("entrada", entradas);
  cabecera("objetivo", objetivos);
  // The outputs' width is taken from the first row, so an empty 'salidas' must not reach front().
  cabecera("salida", salidas.empty() ? 0 : salidas.front().size());
  t += "\n";
  for (std::uint16_t p = 0; p < pat.getNumPatrones(); ++p) {
    const float* fila = pat.getPatron(p);
    std::string linea;
    // Inputs and targets are adjacent in a pattern, so one loop copies both. With 'objetivos' at 0
    // the row stops after the inputs, matching the header even if the file has more columns.
    for (std::size_t k = 0; k < entradas + objetivos; ++k) campo(linea, textoCorto(fila[k]));
    for (float v : salidas[p]) campo(linea, textoCorto(v));
    t += linea;
    t += '\n';
  }
  return t;
}

// The confusion matrix: a row per class the targets mark, a column per class the
// highest output chose.
std::string textoConfusion(const std::vector<std::vector<std::size_t>>& confusion) {
  // Cells are as wide as the longest count plus a separating blank, and never under 4: a count of
  // 12345 makes them 6 wide.
  std::size_t ancho = 4;
  for (const auto& fila : confusion)
    for (std::size_t v : fila) ancho = std::max(ancho, std::to_string(v).size() + 1);
  // Right-aligns the text. The min keeps the unsigned subtraction from wrapping round when the
  // text is wider than the cell.
  auto celda = [&](const std::string& t) { return std::string(ancho - std::min(ancho, t.size()), ' ') + t; };
  std::string t = "matriz de confusión (filas: clase de los objetivos; columnas: salida más alta):\n      ";
  for (std::size_t k = 0; k < confusion.size(); ++k) t += celda(std::to_string(k + 1));
  t += "\n";
  for (std::size_t r = 0; r < confusion.size(); ++r) {
    std::string etiqueta = "  " + std::to_string(r + 1);
    // Row labels are padded to 6 characters, the same width as the blanks that open the heading
    // row, so that the columns line up.
    t += etiqueta + std::string(6 - std::min<std::size_t>(6, etiqueta.size()), ' ');
    for (std::size_t v : confusion[r]) t += celda(std::to_string(v));
    t += "\n";
  }
  return t;
}

}  // namespace

// Settles the command line and the output paths first, then loads the network and the patterns,
// and writes results only once every pattern has been propagated. Any failure is reported through
// informa, whose value becomes the exit status.
int ordenPropagar(const std::vector<std::string>& palabras, Consola& c) {
  Argumentos a;
  // A result of 0 or more is already an exit status, for instance after a help page; only a
  // negative one lets the command go on. Two names are required here, which the indexing of
  // nombres() below depends on.
  if (int s = leeLinea(c, kOrden, palabras, kOpciones, {{"la red", "el archivo de patrones"}, 2}, a);
      s >= 0)
    return s;
  const std::string rutaRed = a.nombres()[0], rutaPatrones = a.nombres()[1];
  const bool general = a.tiene("general");
  std::uint64_t pasos = 1;
  if (auto n = a.valor("pasos")) {
    // Giving --pasos without --general is a usage failure, so the option is never silently
    // ignored.
    if (!general) return informa(c, kOrden, falla(Salida::Uso, "--pasos solo se aplica con --general"));
    if (Fallo f = enteroDeOpcion("pasos", *n, 1, 1000000, pasos); !f.ok()) return informa(c, kOrden, f);
  }
  // From here on an empty path means that the output was not asked for.
  const std::string salida = a.valor("salida").value_or("");
  const std::string csv = a.valor("csv").value_or("");
  if (Fallo f = salidasSinConflicto({{rutaRed, "la red"}, {rutaPatrones, "el archivo de patrones"}},
                                    {{salida, "--salida"}, {csv, "--csv"}});
      !f.ok())
    return informa(c, kOrden, f);
  // Tried before the network is loaded, so that a path refused here does not cost a whole run.
  for (const std::string& ruta : {salida, csv})
    if (!ruta.empty())
      if (Fallo f = salidaPosible(ruta); !f.ok()) return informa(c, kOrden, f);

  std::unique_ptr<RedNeuSim> red;
  RegistrosRed registros;
  if (Fallo f = cargaParaSimular(rutaRed, !general, red, &registros); !f.ok()) return informa(c, kOrden, f);
  // This only warns and the run continues, whereas lormi verificar fails a network for the same
  // mismatch.
  avisaCuentaQueMiente(c, kOrden, rutaRed, registros);
  Patrones pat;
  if (Fallo f = leePatrones(rutaPatrones, pat); !f.ok()) return informa(c, kOrden, f);
  const std::size_t entradas = general ? deTipo(*red, NeuEntrada).size() : red->getNumEntradas();
  const std::size_t numSalidas = general ? deTipo(*red, NeuSalida).size() : red->getNumSalidas();
  if (const std::string motivo = sinEntradasOSalidas(entradas, numSalidas); !motivo.empty())
    return informa(c, kOrden, falla(Salida::RedInvalida, motivo + ": no hay nada que propagar", rutaRed));
  // Too few columns would make the input loop read past the row. Extra columns are accepted.
  if (pat.getTamPatrones() < entradas)
    return informa(c, kOrden, falla(Salida::PatronesInvalidos,
                                    "no posee suficientes datos: " + std::to_string(pat.getTamPatrones()) +
                                        " valores por patrón y la red tiene " +
                                        std::to_string(entradas) + " entradas",
                                    rutaPatrones));
  Salidas salidas;
  // The downcast depends on cargaParaSimular having been called with !general: 'red' must hold a
  // RedNeuSimBP whenever 'general' is false.
  const std::string sal = general ? propagaGeneral(*red, pat, pasos, salidas)
                                  : propagaFeedForward(static_cast<RedNeuSimBP&>(*red), pat, salidas);
  // Targets count only when the width matches exactly. With 4 inputs and 3 outputs, 7 columns give
  // errors and accuracy, while 4, 5 or 8 columns are propagated without them.
  const bool conObjetivos = numSalidas > 0 && pat.getTamPatrones() == entradas + numSalidas;
  if (!salida.empty())
    if (Fallo f = escribeSalida(c, salida, sal); !f.ok()) return informa(c, kOrden, f);
  if (!csv.empty())
    if (Fallo f = escribeSalida(c, csv, textoCsv(pat, entradas, conObjetivos ? numSalidas : 0, salidas));
        !f.ok())
      return informa(c, kOrden, f);
  // Silences only the report: the outputs are already written, and failures up to here have been
  // shown.
  if (a.tiene("silencioso")) return 0;
  // When a result goes to "-", the report moves to the error stream so that it does not mix with
  // the data.
  std::ostream& informe = salida == "-" || csv == "-" ? c.errores : c.salida;
  informe << rutaPatrones << ": " << pat.getNumPatrones() << " patrones propagados por " << rutaRed
          << (general ? " (red general)" : " (feed-forward)") << "\n";
  if (!conObjetivos) return 0;
  // 'entradas' is also the column where the targets begin in each pattern.
  const Medidas m = mide(pat, entradas, salidas);
  informe << "error medio por patrón " << textoCorto(float(m.medio)) << " (la medida del entrenador), RMS de las salidas "
          << textoCorto(float(m.rms)) << ", error máximo " << textoCorto(float(m.max)) << "\n";
  // The hits are optional; without them neither the percentage nor the confusion matrix is
  // printed. With 47 hits in 50 patterns the line shows 94.0 %.
  if (m.aciertos) {
    char porcentaje[32];
    std::snprintf(porcentaje, sizeof porcentaje, "%.1f", 100.0 * double(*m.aciertos) / pat.getNumPatrones());
    informe << "aciertos: " << *m.aciertos << " de " << pat.getNumPatrones() << " (" << porcentaje
            << " %)\n";
    informe << textoConfusion(m.confusion);
  }
  return 0;
}

}  // namespace lormi
