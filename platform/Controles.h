// The custom-control library (shaded group frames, rules, picture frames and
// bitmap buttons), a shared library of ours loaded by name when a program starts.
// Without it dialogs use plain Qt controls.
#pragma once

namespace plat {

// Loads the custom-control library from the programs' folder; true when loaded.
bool cargaControles();
// Frees it (dialogs go back to plain controls).
void liberaControles();
// True while it is loaded.
bool hayControles();

}  // namespace plat
