// The import readers: CSV text and FANN training files, then the patterns made
// from them as the command makes them by default, scaled and not.
#include <cmath>
#include <string>

#include "tests/fuzz/Comprobaciones.h"
#include "lormi/Importacion.h"
#include "lormi/LectorCsv.h"
#include "lormi/TablaDatos.h"

using namespace lormi;

namespace {

// Every row as wide as the table, on lines that grow (or stay, where several rows
// may share a line, as FANN's pairs may).
std::string filasCoherentes(const TablaDatos& tabla, bool unaPorLinea) {
  const std::size_t ancho = columnasDe(tabla);
  if (tabla.filas.empty()) return "a table read without rows";
  if (!tabla.cabecera.empty() && tabla.cabecera.size() != ancho) return "a header of another width";
  std::size_t linea = 0;
  for (const FilaDatos& f : tabla.filas) {
    if (f.campos.size() != ancho) return "a row of another width";
    if (f.linea < linea || (unaPorLinea && f.linea == linea)) return "rows whose lines do not grow";
    linea = f.linea;
  }
  return "";
}

// The patterns the command makes with 'plan': one per row, all finite, the scaled
// training values within the scale.
std::string patronesCoherentes(const TablaDatos& tabla, const PlanImportacion& plan) {
  Importados r;
  const Fallo f = importa(tabla, "datos", plan, r);
  if (!f.ok()) {
    if (f.codigo != Salida::DatosInvalidos || f.linea == 0) return "an import failure without its line";
    return "";
  }
  if (r.entrenamiento.size() != tabla.filas.size() || !r.generalizacion.empty())
    return "not one pattern per row";
  const std::size_t tam = plan.entradas.size() + plan.objetivos.size();
  for (const std::vector<float>& p : r.entrenamiento) {
    if (p.size() != tam) return "a pattern of the wrong size";
    for (std::size_t k = 0; k < p.size(); ++k) {
      if (!std::isfinite(p[k])) return "a value that is not finite";
      if (plan.escala && k < plan.entradas.size() && !(p[k] >= -1e-6f && p[k] <= 1.0f + 1e-6f))
        return "a scaled training value outside the scale";
    }
  }
  for (const auto& [columna, rango] : r.factores)
    if (!(rango.alto > rango.bajo)) return "a factor of one value printed for reuse";
  return "";
}

// All columns inputs but the last, the target, as the command does by default.
PlanImportacion planPorDefecto(const TablaDatos& tabla, std::size_t entradas) {
  PlanImportacion plan;
  const std::size_t ancho = columnasDe(tabla);
  for (std::size_t c = 0; c < ancho; ++c) (c < entradas ? plan.entradas : plan.objetivos).push_back(c);
  return plan;
}

std::string importacionesCoherentes(const TablaDatos& tabla, std::size_t entradas) {
  if (entradas == 0) return "";
  PlanImportacion plan = planPorDefecto(tabla, entradas);
  if (std::string e = patronesCoherentes(tabla, plan); !e.empty()) return e;
  plan.escala = Rango{0.0, 1.0};
  return patronesCoherentes(tabla, plan);
}

}  // namespace

std::string compruebaImportacionCsv(std::string_view datos) {
  const std::string texto(datos);
  TablaDatos tabla;
  const Fallo f = leeCsv(texto, "datos.csv", {}, tabla);
  // A byte-order mark in front changes nothing.
  if (!texto.starts_with("\xEF\xBB\xBF")) {
    TablaDatos otra;
    const Fallo g = leeCsv("\xEF\xBB\xBF" + texto, "datos.csv", {}, otra);
    if (f.codigo != g.codigo || f.mensaje != g.mensaje || f.linea != g.linea ||
        otra.cabecera != tabla.cabecera || otra.filas.size() != tabla.filas.size())
      return "a byte-order mark changes what is read";
  }
  if (!f.ok()) {
    if (f.codigo != Salida::DatosInvalidos && f.codigo != Salida::ArchivoIlegible)
      return "a refusal of an unexpected kind";
    return "";
  }
  if (std::string e = filasCoherentes(tabla, true); !e.empty()) return e;
  const std::size_t ancho = columnasDe(tabla);
  return importacionesCoherentes(tabla, ancho > 1 ? ancho - 1 : ancho);
}

std::string compruebaImportacionFann(std::string_view datos) {
  TablaDatos tabla;
  const Fallo f = leeFann(std::string(datos), "datos.data", tabla);
  if (!f.ok()) return f.codigo == Salida::DatosInvalidos ? "" : "a refusal of an unexpected kind";
  if (std::string e = filasCoherentes(tabla, false); !e.empty()) return e;
  if (columnasDe(tabla) != tabla.entradasFann + tabla.salidasFann) return "rows unlike the header";
  double v = 0;
  for (const FilaDatos& fila : tabla.filas)
    for (const std::string& campo : fila.campos)
      if (!numeroDeCampo(campo, false, v)) return "a field that is not a number accepted";
  return importacionesCoherentes(tabla, tabla.entradasFann);
}
