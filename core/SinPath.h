// File names shown and written without their directory.
#pragma once

#include <string>

// The part of 'ruta' after its last "/" or "\", or the whole text when it has none.
std::string sinPath(const std::string& ruta);
