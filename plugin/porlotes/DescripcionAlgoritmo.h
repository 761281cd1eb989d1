// What tells one batch-algorithm library from another beside its rule: the caption
// and number of its parameter dialog and its help book. Each library defines the two
// functions below once; the shared entry points and dialog call them.
#pragma once

#include "plugin/porlotes/ModuloPorLotes.h"

// Marks a C entry point the library exports; everything else stays inside.
#define PORLOTES_EXPORTA __attribute__((visibility("default")))

namespace gradel {

struct DescripcionAlgoritmo {
  const char* titulo;  // the parameter dialog's caption
  int recurso;         // its template's number
  const char* ayuda;   // the help file its Help button opens
};

// The library's module state; it lives until the library is unloaded.
ModuloPorLotes& moduloPorLotes();
// The library's dialog and help.
const DescripcionAlgoritmo& descripcionAlgoritmo();

// Runs the parameter dialog over the host window 'padre' (a QWidget*) on the rule's
// values and, when accepted, gives them to the rule; the closing code, 1 when
// accepted. In the dialog library it runs on the platform layer; the plug-ins' own
// copy loads that library on first use; a build without windows has a stand-in.
std::uint16_t ejecutaDialogoRegla(void* padre, const DescripcionAlgoritmo& d, ReglaPorLotes& regla);

}  // namespace gradel
