// What the entry points need of the windowing side: the modal parameter dialog
// and the "entro" box. Built with the platform layer, or as a windowless stand-in.
#pragma once

#include <cstdint>

#include "plugin/motor/ModuloGradel.h"

namespace gradel {

// Runs the parameter dialog on 'datos' over the host window 'padre' (a QWidget*);
// its closing code, 1 when accepted (datos then holds the new values).
std::uint16_t ejecutaDialogoParametros(void* padre, Estructura& datos);
// The ownerless information box "entro" captioned "ventana".
void muestraVentanaEntro();

}  // namespace gradel
