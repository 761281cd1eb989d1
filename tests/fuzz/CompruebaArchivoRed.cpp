#include "ArchivoFuzz.h"
#include "Comprobaciones.h"
#include "RedRegistrada.h"
#include "VerificaRed.h"
#include "Vexdraco.h"

namespace {

// Everything a loader gets from the file: whether the reader opened it, whether
// it handed on every announced record, and the records.
struct Leida {
  bool abierta = false;
  bool completa = false;
  std::uint16_t anunciadas = 0;
  RedRegistrada red;
};

void lee(const std::string& ruta, Leida& leida) {
  RedNeuDisco archivo(ruta.c_str(), RedNeuDisco::entrada, 0);
  leida.abierta = archivo.getAbierto() == 1;
  leida.anunciadas = archivo.numNeuronas();
  archivo.copiar(leida.red);
  leida.completa = archivo.getCompleto();
}

}  // namespace

std::string compruebaArchivoRed(std::string_view datos) {
  const std::string ruta = rutaFuzz("entrada.RED");
  if (!escribeBytes(ruta, datos)) return "cannot write the input file";
  const bool bienFormada = redBienFormada(ruta.c_str());
  Leida leida;
  lee(ruta, leida);
  if (!leida.abierta && !leida.red.Neuronas.empty()) return "a refused file handed on records";
  if (!bienFormada) return {};
  if (!leida.completa) return "well formed, yet the reader stopped early";
  if (leida.red.numNeuronas() != leida.anunciadas) return "well formed with a wrong neuron count";

  // Saved in either layout and read again, the network is the one that was read,
  // as its 6-digit text form shows it.
  const std::string texto = leida.red.texto();
  const LineaCuenta disposiciones[] = {kCuentaPlugin, kCuentaDisenador};
  for (const LineaCuenta& cuenta : disposiciones) {
    const std::string copia = rutaFuzz("copia.RED");
    if (!guardaRed(leida.red, copia.c_str(), cuenta)) return "saving a well-formed network failed";
    if (!redBienFormada(copia.c_str())) return "a saved well-formed network is not well formed";
    Leida otra;
    lee(copia, otra);
    if (otra.red.texto() != texto) return "save and load changed the network";
  }
  return {};
}
