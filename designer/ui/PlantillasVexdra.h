// The designer's dialog templates, registered by name and number as the program's
// resources, so that dialogs are asked for by their resource names.
#pragma once

#include <string>

#include "platform/Plantilla.h"

namespace vexdra {

// The template "DIANEURONA" (dialog 2, "NEURONA", 140 x 123 dialog units).
plat::Plantilla plantillaNeurona();
// The template "DIACONEXION" (dialog 1, "CONEXION", 132 x 90 dialog units).
plat::Plantilla plantillaConexion();

// Registers "DIANEURONA" and "DIACONEXION" once, then returns 'nombre'.
const std::string& conPlantillas(const std::string& nombre);

}  // namespace vexdra
