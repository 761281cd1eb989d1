// Why a pattern file is refused and where: the pattern reader's own verdict, with
// the line and the value it stumbled on.
#pragma once

#include <string>

#include "lormi/Fallo.h"
#include "core/PATRONES.h"

namespace lormi {

// Loads the pattern file 'ruta' into 'patrones' with the programs' reader. On a
// refusal, a failure of kind PatronesInvalidos naming the line and, where there
// is one, the value at fault; ArchivoIlegible when the file cannot be read.
Fallo leePatrones(const std::string& ruta, Patrones& patrones);

// The failure for the reader's code 'codigo' on the content 'texto' of 'ruta':
// the line is found by running the reader on ever longer beginnings of the text,
// so it is the line the reader itself stopped at.
Fallo explicaPatrones(const std::string& ruta, const std::string& texto, int codigo);

}  // namespace lormi
