// Why a network file is refused and where: the programs' own check decides, and a
// walk over the file's fields names the line and the field it fails on.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "Fallo.h"
#include "RedEnMemoria.h"

namespace lormi {

// Something a network file holds that loads but may not be what was meant.
struct AvisoRed {
  std::size_t linea;
  std::string texto;
};

// A network file's records as the programs read them, with the line of each.
struct RegistrosRed {
  RedEnMemoria red;                         // neurons, then connections, in file order
  std::vector<std::size_t> lineaNeurona;    // the line each neuron record starts on
  std::vector<std::size_t> lineaConexion;   // the line each connection record starts on
  std::vector<AvisoRed> avisos;             // what loads but looks wrong
  // Records after the last one the counts announce: the programs load the network
  // without them, so a count that says less than the file holds loses them.
  std::optional<AvisoRed> cuentaQueMiente;
};

// Reads 'ruta' with the programs' checked read. A failure of kind RedInvalida names
// the line and field at fault; ArchivoIlegible when the file cannot be read.
Fallo leeRed(const std::string& ruta, RegistrosRed& registros);

// For a well-formed network that the ordering refuses: a failure of kind RedInvalida
// that names the connection lines of a cycle through a neuron that is not an output
// ('quien', when not empty, says which program refuses it).
Fallo explicaSinCapas(const std::string& ruta, const RegistrosRed& registros,
                      const std::string& quien);

}  // namespace lormi
