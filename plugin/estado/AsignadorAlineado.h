// An allocator that starts every array on a page, so that the vector loops over
// weights and their momenta never split a load across two cache lines, and so that
// the layered kernel can give each thread whole pages of them (a processor's
// prefetchers stop at a page's end and never fetch into another thread's share).
#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace gradel {

template <class T>
struct AsignadorAlineado {
  using value_type = T;
  static constexpr std::align_val_t kAlineacion{4096};

  AsignadorAlineado() = default;
  template <class U>
  AsignadorAlineado(const AsignadorAlineado<U>&) {}

  // Room for n elements on a 64-byte boundary; throws std::bad_alloc.
  T* allocate(std::size_t n) { return static_cast<T*>(::operator new(n * sizeof(T), kAlineacion)); }
  // Returns what allocate handed out.
  void deallocate(T* p, std::size_t) { ::operator delete(p, kAlineacion); }

  template <class U>
  bool operator==(const AsignadorAlineado<U>&) const {
    return true;
  }
};

// A vector whose elements start on a page.
template <class T>
using VectorAlineado = std::vector<T, AsignadorAlineado<T>>;

}  // namespace gradel
