// Asks for every cache line of a range ahead of its use, so that lines another core
// wrote arrive together instead of one miss after another.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gradel {

inline void adelantaLectura(const void* p, std::size_t bytes) {
  if (p == nullptr) return;
  const char* c = static_cast<const char*>(p);
  for (std::size_t i = 0; i < bytes; i += 64) __builtin_prefetch(c + i);
  if (bytes > 0) __builtin_prefetch(c + bytes - 1);
}

}  // namespace gradel
