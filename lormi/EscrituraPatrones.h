// Writing pattern rows as a pattern file in the reader's own grammar: plain
// decimals without exponents, every value read back as the same float.
#pragma once

#include <string>
#include <vector>

#include "lormi/Fallo.h"

namespace lormi {

// A float in the shortest plain decimal form that reads back as the same float.
std::string decimalPlano(float valor);

// The text of a pattern file with one "(v1 v2 ...)" line per row, CR LF ends.
// Read back by the programs' reader before it is returned: a failure of kind
// ErrorInterno if it were not the same rows.
Fallo textoPatrones(const std::vector<std::vector<float>>& filas, std::string& texto);

}  // namespace lormi
