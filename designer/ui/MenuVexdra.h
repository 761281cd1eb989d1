// The designer frame's menu bar, resource "Menu".
#pragma once

#include "platform/Menu.h"

namespace vexdra {

// "&Archivo", "&Edicion", "&Neurona", "&Conexion", "&Ventana" and "A&yuda" at the right end.
plat::TablaMenu tablaMenuVexdra();

}  // namespace vexdra
