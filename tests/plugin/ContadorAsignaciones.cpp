// Replaces every ordinary form of operator new and delete, so that each
// allocation is counted and each release meets the same allocator. In a file of
// its own: inlined into a caller, the compiler would pair the builtin new with
// this free and warn of a mismatch that does not exist.
#include "ContadorAsignaciones.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> asignaciones{0};

void* cuenta(std::size_t n) {
  ++asignaciones;
  return std::malloc(n ? n : 1);
}
}  // namespace

long asignacionesHechas() { return asignaciones; }

void* operator new(std::size_t n) {
  if (void* p = cuenta(n)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n) { return operator new(n); }
void* operator new(std::size_t n, const std::nothrow_t&) noexcept { return cuenta(n); }
void* operator new[](std::size_t n, const std::nothrow_t&) noexcept { return cuenta(n); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }
void operator delete(void* p, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, const std::nothrow_t&) noexcept { std::free(p); }
