// Exported names of a library already loaded by dlopen, from its dynamic section.
#pragma once

#include <string>
#include <vector>

namespace plat {

// The defined global or weak functions and objects of the library behind 'manejador'.
std::vector<std::string> simbolosEnMemoria(void* manejador);

}  // namespace plat
