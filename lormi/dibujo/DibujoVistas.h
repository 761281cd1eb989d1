// lormi dibujar --pesos and --respuesta: a network's weight diagram or its response
// map over two inputs, as a picture or as the numbers behind it.
#pragma once

#include <string>

#include "lormi/Argumentos.h"
#include "lormi/Fallo.h"
#include "simulator/vistas/ui/Lamina.h"

namespace lormi {

// True when the command line asks for one of the two views.
bool pideVistaInterior(const Argumentos& a);

// For a command line without either view: a failure when it gives their options.
Fallo compruebaSinVista(const Argumentos& a);

// What the views are written as.
enum class SalidaVista { Png, Svg, Csv };

// The view the options ask for of the network at 'ruta', as the bytes of the file
// to write (graphics must be started for Png and Svg).
Fallo dibujaVistaInterior(const Argumentos& a, const std::string& ruta, SalidaVista salida,
                          std::string& contenido);

}  // namespace lormi
