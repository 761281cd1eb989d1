#include <cstring>
#include <sstream>

#include "tests/fuzz/ArchivoFuzz.h"
#include "tests/fuzz/Comprobaciones.h"
#include "tests/fuzz/RedRegistrada.h"
#include "core/TextoNumeros.h"
#include "core/VerificaRed.h"
#include "core/Vexdraco.h"

namespace {

// Everything a loader gets from the file: whether the reader opened it, whether
// it handed on every announced record, and the records.
struct Leida {
  bool abierta = false;
  bool completa = false;
  std::uint16_t anunciadas = 0;
  RedRegistrada red;
};

void lee(RedNeuDisco& archivo, Leida& leida) {
  leida.abierta = archivo.getAbierto() == 1;
  leida.anunciadas = archivo.numNeuronas();
  archivo.copiar(leida.red);
  leida.completa = archivo.getCompleto();
}

void lee(const std::string& ruta, Leida& leida) {
  RedNeuDisco archivo(ruta.c_str(), RedNeuDisco::entrada, 0);
  lee(archivo, leida);
}

// The reader as a stream of tokens, the plain way: the first line by getline,
// the counts by extraction, every record by its readOn. The reader over the
// whole text must agree with it on every input.
void leePorTokensDeFlujo(std::string_view datos, Leida& leida) {
  std::istringstream s{std::string(datos)};
  std::string primera;
  std::getline(s, primera);
  if (!primera.empty() && primera.back() == '\r') primera.pop_back();
  std::uint32_t n = 0, c = 0;
  if (primera != "ZE_Lormi" || !leeEntero(s, UINT16_MAX, n) || !leeEntero(s, UINT16_MAX, c))
    return;
  leida.anunciadas = static_cast<std::uint16_t>(n);
  leida.abierta = s.good();
  if (!leida.abierta) return;
  Neurona neurona;
  for (std::uint32_t i = 0; i < n; ++i) {
    neurona.readOn(s);
    if (!s) return;
    leida.red.add(neurona);
  }
  Conexion conexion;
  for (std::uint32_t i = 0; i < c; ++i) {
    conexion.readOn(s);
    if (!s) return;
    leida.red.add(conexion);
  }
  leida.completa = true;
}

bool mismoReal(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// The same answers and the same records, every number equal bit for bit.
bool igual(const Leida& a, const Leida& b) {
  if (a.abierta != b.abierta || a.completa != b.completa || a.anunciadas != b.anunciadas ||
      a.red.Neuronas.size() != b.red.Neuronas.size() ||
      a.red.Conexiones.size() != b.red.Conexiones.size())
    return false;
  for (std::size_t i = 0; i < a.red.Neuronas.size(); ++i) {
    const Neurona &x = a.red.Neuronas[i], &y = b.red.Neuronas[i];
    if (x.getID() != y.getID() || !mismoReal(x.getUmbral(), y.getUmbral()) ||
        x.getTipo() != y.getTipo() || x.getFuncActiva() != y.getFuncActiva() ||
        x.getFijoUmbral() != y.getFijoUmbral() || x.getPOS().X != y.getPOS().X ||
        x.getPOS().Y != y.getPOS().Y)
      return false;
  }
  for (std::size_t i = 0; i < a.red.Conexiones.size(); ++i) {
    const Conexion &x = a.red.Conexiones[i], &y = b.red.Conexiones[i];
    if (x.getDesde() != y.getDesde() || x.getHasta() != y.getHasta() ||
        !mismoReal(x.getPeso(), y.getPeso()) || x.getFija() != y.getFija())
      return false;
  }
  return true;
}

}  // namespace

std::string compruebaArchivoRed(std::string_view datos) {
  const std::string ruta = rutaFuzz("entrada.RED");
  if (!prueba::escribeArchivo(ruta, datos)) return "cannot write the input file";
  const bool bienFormada = redBienFormada(ruta.c_str());
  Leida leida;
  lee(ruta, leida);
  if (!leida.abierta && !leida.red.Neuronas.empty()) return "a refused file handed on records";
  Leida porTokens;
  leePorTokensDeFlujo(datos, porTokens);
  if (!igual(leida, porTokens)) return "the reader and a stream of tokens read other records";
  Leida deFlujo;
  {
    std::istringstream s{std::string(datos)};
    RedNeuDisco archivo(s, 0);
    lee(archivo, deFlujo);
  }
  if (!igual(leida, deFlujo)) return "the reader by path and over a stream disagree";
  if (!bienFormada) return {};
  if (!leida.completa) return "well formed, yet the reader stopped early";
  if (leida.red.numNeuronas() != leida.anunciadas) return "well formed with a wrong neuron count";

  // Saved in either layout and read again, the network is the one that was read,
  // as its 6-digit text form shows it; by path and to a stream, the same bytes.
  const std::string texto = leida.red.texto();
  const LineaCuenta disposiciones[] = {kCuentaPlugin, kCuentaDisenador};
  for (const LineaCuenta& cuenta : disposiciones) {
    const std::string copia = rutaFuzz("copia.RED");
    if (!guardaRed(leida.red, copia.c_str(), cuenta)) return "saving a well-formed network failed";
    if (!redBienFormada(copia.c_str())) return "a saved well-formed network is not well formed";
    Leida otra;
    lee(copia, otra);
    if (otra.red.texto() != texto) return "save and load changed the network";
    std::ostringstream flujo;
    {
      RedNeuDisco archivo(flujo, cuenta);
      leida.red.copiar(archivo);
      if (!archivo.terminar()) return "saving to a stream failed";
    }
    if (flujo.str() != prueba::leeArchivo(copia)) return "saved by path and to a stream differ";
  }
  return {};
}
