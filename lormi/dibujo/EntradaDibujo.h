// The one entry of lormi's picture library, which the program loads only when it
// is asked to draw, so that its other commands start without Qt.
#pragma once

#include <string>
#include <vector>

#include "lormi/Consola.h"

// The name the program looks the entry up by.
inline constexpr const char* kEntradaDibujo = "lormi_dibujar";
// The library's file, beside the program.
inline constexpr const char* kBibliotecaDibujo = "liblormi_dibujo.so";

// "lormi dibujar" run with 'palabras' on 'consola'; its exit status.
using EntradaDibujo = int (*)(const std::vector<std::string>* palabras, lormi::Consola* consola);
