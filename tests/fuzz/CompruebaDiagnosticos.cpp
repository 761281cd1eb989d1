// The command-line check's own walkers: the field-by-field walk over a network
// file, which must agree with the programs' reader, and the line finder for a
// refused pattern file.
#include <algorithm>
#include <string>

#include "tests/fuzz/ArchivoFuzz.h"
#include "tests/fuzz/Comprobaciones.h"
#include "lormi/DiagnosticoPatrones.h"
#include "lormi/DiagnosticoRed.h"
#include "core/PATRONES.h"

using namespace lormi;

namespace {

// Counts the line ends plus one, so text ending in a line end has one more, empty line: "a\nb\n"
// gives 3. A refusal found at the very end of the file may name that line.
std::size_t lineasDe(std::string_view texto) {
  return static_cast<std::size_t>(std::count(texto.begin(), texto.end(), '\n')) + 1;
}

}  // namespace

std::string compruebaDiagnosticoRed(std::string_view datos) {
  const std::string ruta = rutaFuzz("diagnostico.RED");
  prueba::escribeArchivo(ruta, std::string(datos));
  RegistrosRed registros;
  const Fallo f = leeRed(ruta, registros);
  // Tested before the general refusal below, so a disagreement gets its own message instead of the
  // one for an unexpected kind.
  if (f.codigo == Salida::ErrorInterno) return "the walk over the fields disagrees with the reader";
  if (!f.ok()) {
    if (f.codigo != Salida::RedInvalida) return "a refusal of an unexpected kind";
    if (f.linea > lineasDe(datos)) return "a refusal naming a line past the end";
    return "";
  }
  if (registros.lineaNeurona.size() != registros.red.Neuronas.size() ||
      registros.lineaConexion.size() != registros.red.Conexiones.size())
    return "records without their lines";
  for (const std::vector<std::size_t>* lineas : {&registros.lineaNeurona, &registros.lineaConexion})
    for (std::size_t l : *lineas)
      if (l < 2 || l > lineasDe(datos)) return "a record on a line the file does not have";
  for (const AvisoRed& a : registros.avisos)
    if (a.linea > lineasDe(datos)) return "a warning on a line the file does not have";
  // Reached only with a network the walk accepted; an ok result passes.
  const Fallo capas = explicaSinCapas(ruta, registros, "");
  if (!capas.ok() && (capas.codigo != Salida::RedInvalida || capas.linea > lineasDe(datos)))
    return "a cycle reported on a line the file does not have";
  return "";
}

std::string compruebaDiagnosticoPatrones(std::string_view datos) {
  const std::string texto(datos);
  Patrones patrones;
  const int codigo = patrones.readFromTexto(texto);
  if (codigo == PatOk) return "";
  // The reader and the explanation get the same text, so the code explained is the one this text
  // gave.
  const Fallo f = explicaPatrones("datos.PAT", texto, codigo);
  if (f.codigo != Salida::PatronesInvalidos) return "a refusal of an unexpected kind";
  if (f.mensaje.empty()) return "a refusal without its reason";
  if (f.linea > lineasDe(datos)) return "a refusal naming a line past the end";
  // Just these two codes must carry a line; other refusals may leave it at 0.
  if ((codigo == PatSintaxisLinea || codigo == PatSintaxisValor) && f.linea == 0)
    return "a syntax error without its line";
  return "";
}
