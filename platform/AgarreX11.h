// Pointer confinement by an X11 pointer grab, where the display is X11 and the
// build found libxcb; elsewhere the layer clamps positions instead.
#pragma once

#include "geometria/Geometria.h"

namespace plat {

// Confines the pointer to the window under the centre of 'pantalla'; false when the
// display offers no grab.
bool agarraPuntero(const Rect& pantalla);
// Ends a grab made by agarraPuntero.
void sueltaPuntero();

}  // namespace plat
