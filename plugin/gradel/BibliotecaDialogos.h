// The dialog library as a training plug-in reaches it: loaded the first time a
// dialog is asked for, from the folder of the plug-in's own file and nowhere else
// (an absolute path, so no search path a user or an outsider sets is consulted),
// and kept loaded to the end of the process (it holds the windowing layer, whose
// statics must outlive every window it made).
#pragma once

#include <string>

namespace gradel {

// The entry 'nombre' of the dialog library beside this plug-in; null when the
// library or the entry cannot be had, after saying why, in Spanish, on the
// standard error (the plug-in has no window of its own to say it in).
void* entradaDialogos(const char* nombre);

// The dialog library's path beside the loaded file that holds 'direccion' (an
// address of its code), made absolute as of the call; empty when it cannot be told.
std::string rutaDialogosJunto(const void* direccion);

}  // namespace gradel
