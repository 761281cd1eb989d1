// File helpers for the core tests: the core fixtures, CR LF text, and the shared
// scratch folder with its whole-file reads and writes.
#pragma once

#include <filesystem>
#include <string>

#include "tests/apoyo/CarpetaTemporal.h"
#include "tests/apoyo/ConCarpetaTemporal.h"

namespace prueba {

namespace fs = std::filesystem;

// A fixture under tests/fixtures/core/.
inline fs::path fixture(const std::string& nombre) {
  return fs::path(RN_CORE_FIXTURES_DIR) / nombre;
}

// CR LF line ends for text written with "\n" in the tests.
inline std::string conCRLF(const std::string& texto) {
  std::string r;
  for (char c : texto) {
    if (c == '\n') r += '\r';
    r += c;
  }
  return r;
}

}  // namespace prueba
