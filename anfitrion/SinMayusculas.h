// Names the platform looks up as the old system did, where case never mattered:
// library entry points and dialog templates.
#pragma once

#include <algorithm>
#include <cctype>
#include <string_view>

namespace plat {

// True when 'a' and 'b' differ at most in the case of ASCII letters.
inline bool igualesSinMayusculas(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) ==
                  std::tolower(static_cast<unsigned char>(y));
         });
}

}  // namespace plat
