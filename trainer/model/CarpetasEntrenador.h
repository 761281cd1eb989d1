// The kinds of file the trainer's dialogs keep a folder for, and where plug-ins start.
#pragma once

#include <cstddef>
#include <string>

namespace murvo {

// The kinds of file the trainer's dialogs take, numbered as its dialogs' folders.
enum class ClaseArchivo : std::size_t { Algoritmo, Red, Patrones };

// The plug-ins' own folder: "algoritmos" beside the program, where the build puts them
// apart from the platform's libraries; empty when the program's path cannot be had.
std::string carpetaAlgoritmos();

}  // namespace murvo
