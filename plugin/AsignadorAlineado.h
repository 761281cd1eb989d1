// An allocator that starts every array on a cache line, so that the vector loops
// over weights and their momenta never split a load across two lines, whatever the
// heap happens to hand out.
#pragma once

#include <cstddef>
#include <new>
#include <vector>

namespace gradel {

template <class T>
struct AsignadorAlineado {
  using value_type = T;
  static constexpr std::align_val_t kAlineacion{64};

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

// A vector whose elements start on a cache line.
template <class T>
using VectorAlineado = std::vector<T, AsignadorAlineado<T>>;

}  // namespace gradel
