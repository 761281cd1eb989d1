// Replaces every ordinary and aligned form of operator new and delete, so that each
// allocation is counted and each release meets the same allocator. In a file of
// its own: inlined into a caller, the compiler would pair the builtin new with
// this free and warn of a mismatch that does not exist.
#include "tests/plugin/ContadorAsignaciones.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {
std::atomic<long> asignaciones{0};

void* cuenta(std::size_t n) {
  ++asignaciones;
  return std::malloc(n ? n : 1);
}

// aligned_alloc wants a size that is a multiple of the alignment.
void* cuentaAlineada(std::size_t n, std::align_val_t a) {
  ++asignaciones;
  const std::size_t alineacion = static_cast<std::size_t>(a);
  const std::size_t tam = n == 0 ? alineacion : (n + alineacion - 1) / alineacion * alineacion;
  return std::aligned_alloc(alineacion, tam);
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
void* operator new(std::size_t n, std::align_val_t a) {
  if (void* p = cuentaAlineada(n, a)) return p;
  throw std::bad_alloc();
}
void* operator new[](std::size_t n, std::align_val_t a) { return operator new(n, a); }
void* operator new(std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return cuentaAlineada(n, a);
}
void* operator new[](std::size_t n, std::align_val_t a, const std::nothrow_t&) noexcept {
  return cuentaAlineada(n, a);
}
void operator delete(void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t, std::align_val_t) noexcept { std::free(p); }
void operator delete(void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
void operator delete[](void* p, std::align_val_t, const std::nothrow_t&) noexcept { std::free(p); }
