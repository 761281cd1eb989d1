// The text forms of the parameter dialog's two edits, independent of the locale
// the host runs under.
#pragma once

#include <string>
#include <string_view>

namespace gradel {

// The most characters the dialog converts from an edit.
inline constexpr std::size_t kLargoParametro = 8;

// The value in fixed notation with five decimals ("%.5f"): 2 gives "2.00000".
std::string textoParametro(float valor);
// The first kLargoParametro characters read as a decimal number as the old
// conversion read them (decimalFloatAlInicio): leading blanks skipped, conversion
// stops at the first character that does not fit, 0 when there is no number or it
// lies beyond float range.
float leeParametro(std::string_view texto);

}  // namespace gradel
