// The custom-control library (shaded group frames, rules, picture frames and
// bitmap buttons), a shared library of ours loaded by name when a program starts.
// Without it dialogs use plain Qt controls.
#pragma once

#include "platform/Interaccion.h"

namespace plat {

// Loads the custom-control library from the programs' folder; true when loaded.
bool cargaControles();
// Frees it (dialogs go back to plain controls).
void liberaControles();
// True while it is loaded.
bool hayControles();

class Aplicacion;
// A program's run with the custom controls: loads them, shows 'aviso' (each
// program's own warning text) when they cannot be loaded, runs the application
// and frees them again. Returns the application's exit status.
int ejecutaConControles(Aplicacion& app, const char* aviso);
// The same with the warning box's icon chosen by the program.
int ejecutaConControles(Aplicacion& app, const char* aviso, Icono icono);

}  // namespace plat
