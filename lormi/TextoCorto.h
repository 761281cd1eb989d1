// Numbers written for the user and for the CSV files: the shortest text that reads
// back as the same value, exponent included when it is shorter.
#pragma once

#include <string>

namespace lormi {

// The shortest text that reads back as the same float ("nan", "inf" as they are).
std::string textoCorto(float valor);
// The same for a double.
std::string textoCorto(double valor);

}  // namespace lormi
