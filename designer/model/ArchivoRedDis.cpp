/*
 * Loads go through a scratch network: the file is opened, its neuron count checked and its records
 * copied and verified there, and only then does a swap hand the result to the caller. The
 * clipboard load and the foreign-file test build on that load. Saving goes through guardaRed, with
 * or without compacting first.
 */
#include "designer/model/ArchivoRedDis.h"

#include <filesystem>
#include <system_error>

#include "core/GRILLA.h"
#include "core/VerificaRed.h"
#include "core/Vexdraco.h"

namespace vexdra {

CargaRed cargaRedDis(const char* arch, RedNeuDis& red) {
  RedNeuDisco archivo(arch, RedNeuDisco::entrada, 0);
  if (!archivo.getAbierto()) return CargaRed::formatoIncompatible;
  if (archivo.numNeuronas() > kMaxIdNeurona) return CargaRed::demasiadasNeuronas;
  RedNeuDis leida;
  if (!copiaVerificada(archivo, leida)) return CargaRed::formatoIncompatible;
  // IDs 1..N in order into an empty network came out unchanged.
  red.intercambia(leida);
  return CargaRed::cargada;
}

CargaRed incluyeRed(const char* arch, RNClipBoard& clip) {
  CargaRed resultado = cargaRedDis(arch, clip);
  if (resultado != CargaRed::cargada) return resultado;
  // The grid's corners swapped, so that the first neuron sets both.
  clip.putInicial({kLadoGrilla, kLadoGrilla});
  clip.putFinal({0, 0});
  clip.cadaNeurona(putinifin, &clip);
  return resultado;
}

// A network file with too many neurons gives demasiadasNeuronas, so it doesn't count as foreign.
bool esArchivoAjeno(const char* arch) {
  std::error_code error;
  if (!std::filesystem::exists(arch, error)) return false;
  RedNeuDis leida;
  return cargaRedDis(arch, leida) == CargaRed::formatoIncompatible;
}

bool escribeRedDis(RedNeuDis& red, const char* arch) {
  return guardaRed(red, arch, kCuentaDisenador);
}

bool guardaRedDis(RedNeuDis& red, const char* arch) {
  red.compactar();
  return escribeRedDis(red, arch);
}

}  // namespace vexdra
