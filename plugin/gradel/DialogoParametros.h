// What the entry points need of the windowing side: the modal parameter dialog
// and the "entro" box. In the dialog library they run on the platform layer; the
// plug-in's own copies load that library on first use; a build without windows
// has a stand-in.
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
