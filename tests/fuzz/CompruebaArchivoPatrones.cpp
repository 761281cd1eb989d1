#include <cmath>
#include <sstream>

#include "tests/fuzz/ArchivoFuzz.h"
#include "tests/fuzz/Comprobaciones.h"
#include "core/PATRONES.h"

#ifdef RN_HAY_SIMULADOR
#include <charconv>
#include <memory>

#include "simulator/model/CargaSimulacion.h"
#include "simulator/model/SalidaPatrones.h"
#endif

namespace {

std::string texto(const Patrones& p) {
  std::ostringstream s;
  p.printOn(s);
  return s.str();
}

// The table a successful load must leave: rows and columns within the limits,
// every row reachable and finite, nothing past the last.
std::string compruebaTabla(Patrones& p) {
  const std::uint32_t filas = p.getNumPatrones(), columnas = p.getTamPatrones();
  if (filas == 0 || columnas == 0) return "loaded an empty table";
  if (filas * columnas > kMaxValoresPatrones) return "loaded more values than a set holds";
  for (std::uint32_t i = 0; i < filas; ++i) {
    const float* fila = p.getPatron(i);
    if (fila == nullptr) return "a loaded row is missing";
    // The grammar has no nan; a value beyond float range is refused with code 2.
    for (std::uint32_t k = 0; k < columnas; ++k)
      if (!std::isfinite(fila[k])) return "a loaded value is not finite";
  }
  if (p.getPatron(filas) != nullptr) return "a row past the last one";
  return {};
}

#ifdef RN_HAY_SIMULADOR
// One .SAL line per pattern: a blank, a value, a blank for each output, CR LF.
std::string compruebaSalida(const std::string& sal, std::uint32_t patrones, std::uint16_t salidas) {
  std::size_t pos = 0;
  for (std::uint32_t p = 0; p < patrones; ++p) {
    std::size_t fin = sal.find("\r\n", pos);
    if (fin == std::string::npos) return ".SAL has fewer lines than patterns";
    std::string_view linea(sal.data() + pos, fin - pos);
    for (std::uint16_t k = 0; k < salidas; ++k) {
      if (linea.empty() || linea.front() != ' ') return ".SAL value without its blank";
      linea.remove_prefix(1);
      std::size_t corte = linea.find(' ');
      if (corte == std::string_view::npos || corte == 0) return ".SAL value without its blank";
      float v = 0;
      auto r = std::from_chars(linea.data(), linea.data() + corte, v);
      if (r.ptr != linea.data() + corte && linea.substr(0, corte) != "nan" &&
          linea.substr(0, corte) != "-nan")
        return ".SAL value that is no number";
      linea.remove_prefix(corte + 1);
    }
    if (!linea.empty()) return ".SAL line with more than the outputs";
    pos = fin + 2;
  }
  return pos == sal.size() ? std::string() : ".SAL has more lines than patterns";
}

std::string compruebaPropagacion(const std::string& ruta, std::uint32_t filas) {
  // The 4-2-4 encoder: four inputs, so short rows are refused with code 5.
  static std::unique_ptr<RedNeuSim> red = [] {
    std::unique_ptr<RedNeuSim> r;
    kelto::cargaRedSim(RN_REFERENCIAS_DIR "/codificador.RED", 1, r);
    return r;
  }();
  if (!red) return "cannot load the example network";
  auto& bp = static_cast<RedNeuSimBP&>(*red);
  Patrones pat;
  int codigo = kelto::cargaPatrones(ruta.c_str(), pat, bp.getNumEntradas());
  if (codigo == PatNoCorresponde) {
    if (pat.getTamPatrones() >= bp.getNumEntradas()) return "code 5 for rows that fit";
    return {};
  }
  if (codigo != PatOk) return "the simulator refused what the pattern reader took";
  if (pat.getNumPatrones() != filas) return "the simulator read another row count";
  // Writing the text to disk is the save tests' part.
  return compruebaSalida(kelto::propagaPatrones(bp, pat), filas, bp.getNumSalidas());
}
#endif

}  // namespace

std::string compruebaArchivoPatrones(std::string_view datos) {
  const std::string ruta = rutaFuzz("entrada.PAT");
  if (!prueba::escribeArchivo(ruta, datos)) return "cannot write the input file";
  Patrones deArchivo, deMemoria;
  const int codigo = deArchivo.readFrom(ruta.c_str());
  if (codigo != deMemoria.readFromTexto(std::string(datos)))
    return "file and memory reads disagree on the code";
  if (codigo < PatOk || codigo > PatSinMemoria) return "a code outside 0 to 4";
  if (codigo != PatOk) {
    if (deArchivo.getPatron(0) != nullptr) return "a refused file left rows behind";
    return {};
  }
  if (std::string fallo = compruebaTabla(deArchivo); !fallo.empty()) return fallo;
  const std::string escrito = texto(deArchivo);
  if (escrito != texto(deMemoria)) return "file and memory reads disagree on the values";
  // The written form is the grammar's own while no value needs an exponent.
  if (escrito.find_first_of("einIN") == std::string::npos) {
    Patrones otra;
    if (otra.readFromTexto(escrito) != PatOk || texto(otra) != escrito)
      return "the written table does not read back the same";
  }
#ifdef RN_HAY_SIMULADOR
  return compruebaPropagacion(ruta, deArchivo.getNumPatrones());
#else
  return {};
#endif
}
