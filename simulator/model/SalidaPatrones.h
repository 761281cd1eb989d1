// Running a pattern set through a feed-forward network into the .SAL text.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <string>

#include "simulator/Kelto.h"
#include "core/PATRONES.h"

namespace kelto {

// Reads the pattern file NA into 'pat': its reader's code, or PatNoCorresponde
// when the patterns hold fewer values than the network has inputs, else 0.
int cargaPatrones(const char* NA, Patrones& pat, std::uint16_t numEntradas);

// One .SAL line: " v  v  ... v " with every value in the general 6-digit form, CR LF.
void escribeLineaSalida(std::ostream& s, const float* valores, std::uint16_t n);

// Propagates every pattern in file order and returns one .SAL line per pattern;
// the network keeps the outputs of the last one.
std::string propagaPatrones(RedNeuSimBP& red, Patrones& pat);

}  // namespace kelto
