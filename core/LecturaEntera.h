// The one way the toolkit reads a whole file: one snapshot in memory, so a file
// rewritten while it is being loaded cannot hand on parts of two versions.
#pragma once

#include <cstddef>
#include <cstdint>
#include <iosfwd>
#include <string>

// Reads the whole file 'ruta' into 'texto', byte for byte. False, and 'texto'
// unchanged, when it cannot be opened or a read fails (a folder, for one), and
// with errno EFBIG as soon as it passes 'maximo' bytes: a format's readers pass
// the most any file of theirs can hold, so an endless input (a pipe, /dev/zero)
// is stopped instead of filling the memory.
bool leeArchivoEntero(const char* ruta, std::string& texto, std::size_t maximo = SIZE_MAX);
// Reads what is left of 's' into 'texto'. False when the stream broke (badbit)
// rather than just reached its end; 's' is then at its end or broken. False with
// errno EFBIG, as above, past 'maximo' bytes.
bool leeFlujoEntero(std::istream& s, std::string& texto, std::size_t maximo = SIZE_MAX);
