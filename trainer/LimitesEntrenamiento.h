// The limits dialog's record and how its two edits are written and read back.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace murvo {

// The record exchanged with the limits dialog.
struct Estructura {
  std::uint16_t iter = 0;  // iteration limit
  float error = 0.0f;      // error limit
};

// The most characters the dialog reads from each edit.
inline constexpr std::size_t kLargoEditLimite = 8;

// Edit 1902's start text: printf "%5d".
std::string textoLimiteIteraciones(std::uint16_t iter);
// Edit 1903's start text: printf "%.5f".
std::string textoLimiteError(float error);
// Edit 1902 read back: the first 8 characters as a decimal integer (leading blanks
// skipped, stops at the first non-digit, no digits gives 0), keeping its low 16 bits.
std::uint16_t leeLimiteIteraciones(std::string_view texto);
// Edit 1903 read back: the first 8 characters as a decimal number (no number gives 0).
float leeLimiteError(std::string_view texto);

}  // namespace murvo
