// The limits dialog's record and how its two edits are written and read back.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace murvo {

// The record exchanged with the limits dialog.
struct Estructura {
  std::uint16_t iter = 0;  // iteration limit
  float error = 0.0f;      // error limit
  std::uint16_t paciencia = 0;  // early stopping's patience; 0: off
};

// The most characters the dialog reads from each edit.
inline constexpr std::size_t kLargoEditLimite = 8;

// Edit 1902's start text: printf "%5d".
std::string textoLimiteIteraciones(std::uint16_t iter);
// Edit 1903's start text: printf "%.5f".
std::string textoLimiteError(float error);
// Edit 1902 read back: the first 8 characters as a whole number of 0..65535, blanks
// around it allowed; nothing when they hold anything else, so that no typed limit is
// silently cut to 16 bits or read as 0.
std::optional<std::uint16_t> leeLimiteIteraciones(std::string_view texto);
// Edit 1903 read back: the first 8 characters as a finite decimal number, blanks around
// it allowed; nothing when they hold anything else.
std::optional<float> leeLimiteError(std::string_view texto);

}  // namespace murvo
