// The trainer's two menu bars.
#pragma once

#include "platform/Menu.h"

namespace murvo {

// The main menu ("Menu").
plat::TablaMenu tablaMenuPrincipal();
// The stop menu ("Stop"), shown while training: only "&Parar".
plat::TablaMenu tablaMenuParar();

}  // namespace murvo
