// Files for the fuzz checks: the code under test takes paths, so each input is
// written to a file in a directory of this process (in memory when /dev/shm is).
#pragma once

#include <string>
#include <string_view>

// The path of 'nombre' in this process's scratch directory, created on first use
// and removed when the process exits.
std::string rutaFuzz(const std::string& nombre);
// Writes 'datos' as the whole file 'ruta'; true when it was written.
bool escribeBytes(const std::string& ruta, std::string_view datos);
// The whole content of 'ruta'; empty when it cannot be read.
std::string leeBytes(const std::string& ruta);
