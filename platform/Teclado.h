// Key state, through the installed interaction.
#pragma once

#include "platform/Interaccion.h"

namespace plat {

// True while 'tecla' is held down.
inline bool GetKeyState(Tecla tecla) { return interaccion().teclaPulsada(tecla); }

}  // namespace plat
