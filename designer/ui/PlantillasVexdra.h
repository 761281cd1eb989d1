// The designer's dialog templates, registered by name and number as the program's
// resources, so that dialogs are asked for by their resource names.
#pragma once

#include <string>

namespace vexdra {

// Registers "DIANEURONA" and "DIACONEXION" once, then returns 'nombre'.
const std::string& conPlantillas(const std::string& nombre);

}  // namespace vexdra
