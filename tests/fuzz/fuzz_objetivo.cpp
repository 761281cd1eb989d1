// The libFuzzer entry of one target; RN_COMPROBACION names its check.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "tests/fuzz/Comprobaciones.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* datos, std::size_t n) {
  std::string fallo = RN_COMPROBACION(std::string_view(reinterpret_cast<const char*>(datos), n));
  if (!fallo.empty()) {
    std::fprintf(stderr, "property violated: %s\n", fallo.c_str());
    std::abort();
  }
  return 0;
}
