// The command-line program: picks the command named by the first word and runs it.
#pragma once

#include <string>
#include <vector>

#include "lormi/Consola.h"

namespace lormi {

// Runs the program on 'palabras' (the words after the program's name) and returns
// its exit status.
int principal(const std::vector<std::string>& palabras, Consola& consola);

}  // namespace lormi
