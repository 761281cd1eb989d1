// How the neuron and connection dialogs show a threshold or weight and read the
// typed text back. Locale-independent, so a comma locale never changes a value.
// Qt-free.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vexdra {

// The most characters of the edit field that are read.
inline constexpr std::size_t kLargoValor = 11;

// printf "%f": fixed notation with six decimals (0.5 shows as 0.500000), in full.
std::string textoValor(double valor);
// The conversion of the first 11 characters as the old one read them
// (decimalAlInicio): leading blanks skipped, an optional sign, digits, an optional
// point and digits, an optional exponent. No number at all, or one out of the
// double range, gives 0.0.
double leeValor(std::string_view texto);

}  // namespace vexdra
