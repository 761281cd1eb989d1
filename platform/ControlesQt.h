// The widgets of the custom-control library, when it is loaded.
#pragma once

#include <string>

#include "platform/Plantilla.h"

class QWidget;

namespace plat {

// A custom control of kind 'tipo' (group frame, rule, picture frame, bitmap button) made
// by the loaded library, or null when the library is not loaded.
QWidget* creaControlPersonalizado(TipoControl tipo, QWidget* padre, const std::string& texto);

}  // namespace plat
