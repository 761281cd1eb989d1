// The simulator's menu bar, resource "Menu".
#pragma once

#include "platform/Menu.h"

namespace kelto {

// The popups "&Archivo", "&Opciones", "&Ver", the item "&Propagar" and "A&yuda".
plat::TablaMenu tablaMenuKelto();

}  // namespace kelto
