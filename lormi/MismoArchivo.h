// Whether the files a command line names are one file under two names: an output
// that is an input, or two outputs that are one file, would lose data.
#pragma once

#include <string>
#include <vector>

#include "Fallo.h"

namespace lormi {

// A file the command line names and what it is there, as a message says it
// ("la red", "--salida").
struct ArchivoNombrado {
  std::string ruta;
  std::string papel;
};

// A usage failure naming both files when an output of 'salidas' is one of
// 'entradas' or another output. Files are compared by identity: device and inode
// for files that exist (so "./x", "x" and a link to x are one), the resolved path
// for those still to be created. Empty names are left out, as are outputs that are
// devices (/dev/null keeps nothing to lose); "-" as an output is the standard
// output, one output at most, and "-" as an input is the file the standard input
// reads.
Fallo salidasSinConflicto(const std::vector<ArchivoNombrado>& entradas,
                          const std::vector<ArchivoNombrado>& salidas);

}  // namespace lormi
