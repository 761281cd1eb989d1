// Writing a whole output file so that a failure never leaves it half written.
#pragma once

#include <string>

// Writes 'contenido' beside 'ruta' and then puts it in place of 'ruta'; an
// existing file is only replaced once the new one is complete, keeps its access
// rights and, behind a link, stays where the link points. A file the user may
// not write, or a target that is no regular file, is refused. True on success.
bool escribeArchivoSeguro(const std::string& ruta, const std::string& contenido);
