// The about box every program shows once at start and from its help menu: one
// template with the program's dialog number, caption and picture.
#pragma once

#include "platform/Plantilla.h"

namespace plat {

// The programs that have an about box.
enum class Programa { Murvo, Kelto, Vexdra };

// The about-box template of 'programa': dialog 25003 "ZE_LormiEntrenador", 24402
// "ZE_LormiSimulador" or 24415 "ZE_LormiEditor"; picture frame 102 with bitmap
// button 101, the three attribution lines, a separator and OK (1).
Plantilla plantillaAcercaDe(Programa programa);

}  // namespace plat
