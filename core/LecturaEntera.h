// The one way the toolkit reads a whole file: one snapshot in memory, so a file
// rewritten while it is being loaded cannot hand on parts of two versions.
#pragma once

#include <iosfwd>
#include <string>

// Reads the whole file 'ruta' into 'texto', byte for byte. False, and 'texto'
// unchanged, when it cannot be opened or a read fails (a folder, for one).
bool leeArchivoEntero(const char* ruta, std::string& texto);
// Reads what is left of 's' into 'texto'. False when the stream broke (badbit)
// rather than just reached its end; 's' is then at its end or broken.
bool leeFlujoEntero(std::istream& s, std::string& texto);
