// Loading and saving a design network as a network file, with the designer's
// count layout.
#pragma once

#include <cstdint>

#include "designer/model/RNCLPBRD.h"
#include "designer/model/RedNeuDis.h"

namespace vexdra {

// What became of a load.
enum class CargaRed : std::int16_t {
  cargada = 0,              // every record is in the network, IDs as in the file
  formatoIncompatible = 1,  // not a complete, well-formed network file; nothing loaded
  demasiadasNeuronas = 2    // more neurons than a design network holds; nothing loaded
};

// Reads the file 'arch' into the empty network 'red', keeping its IDs. The file
// is read once and checked as it is read; 'red' is touched only when it passed,
// and then takes the file's content in place of its own.
CargaRed cargaRedDis(const char* arch, RedNeuDis& red);
// Makes the file 'arch' the content of the empty clipboard 'clip', whose corners
// become the smallest and largest neuron positions.
CargaRed incluyeRed(const char* arch, RNClipBoard& clip);
// True when a file 'arch' exists and holds no network: saving there replaces other data.
bool esArchivoAjeno(const char* arch);
// Writes the already compacted 'red' to 'arch' (replacing it only when the write
// succeeded); true on success.
bool escribeRedDis(RedNeuDis& red, const char* arch);
// Compacts 'red', then writes it as escribeRedDis does.
bool guardaRedDis(RedNeuDis& red, const char* arch);

}  // namespace vexdra
