// Writing a whole output file so that a failure never leaves it half written.
#pragma once

#include <string>

// Writes 'contenido' beside 'ruta' and then puts it in place of 'ruta'; an
// existing file is only replaced once the new one is complete. True on success.
bool escribeArchivoSeguro(const std::string& ruta, const std::string& contenido);
