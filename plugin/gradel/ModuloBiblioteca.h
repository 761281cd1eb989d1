// The one module state of a loaded Gradel library, shared by every file of entry
// points the library is built from.
#pragma once

#include "plugin/motor/ModuloGradel.h"

// Marks a C entry point the library exports; everything else stays inside.
#define GRADEL_EXPORTA __attribute__((visibility("default")))

namespace gradel {

// The library's module state; it lives until the library is unloaded.
ModuloGradel& moduloBiblioteca();

}  // namespace gradel
