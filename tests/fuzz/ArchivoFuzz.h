// Files for the fuzz checks: the code under test takes paths, so each input is
// written to a file in a scratch folder of this process (in memory when /dev/shm
// is), with the shared whole-file helpers of CarpetaTemporal.h.
#pragma once

#include <string>

#include "tests/apoyo/CarpetaTemporal.h"

// The path of 'nombre' in this process's scratch folder, created on first use
// and removed when the process exits.
std::string rutaFuzz(const std::string& nombre);
