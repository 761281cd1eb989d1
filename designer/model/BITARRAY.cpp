/*
 * Packs bits sixteen to a word and reads or changes them by shift and mask. BitLoc holds no value
 * of its own: its conversion and assignment go back to the array through bit and modifica, which
 * both check the range, so the array must outlive it.
 */
#include "designer/model/BITARRAY.h"

#include <algorithm>
#include <ostream>

namespace vexdra {

BitLoc::operator int() const { return Array->bit(B_pos); }

BitLoc& BitLoc::operator=(int val) {
  Array->modifica(B_pos, val);
  return *this;
}

BitArray::BitArray(std::uint16_t n) : vector(n) { limpia(); }

// Another class shares the identifier 25001, so the kind is checked, not assumed.
int BitArray::isEqual(const Object& obj) const {
  auto otro = dynamic_cast<const BitArray*>(&obj);
  return otro != nullptr && otro->get_tam() == get_tam();
}

void BitArray::printOn(std::ostream& s) const {
  s << "\n[ ";
  for (std::uint32_t b = 0; b < capacidad(); ++b) s << (b == 0 ? "" : ",") << bit(b);
  s << " ]\n";
}

// An empty array has no last bit to fall back on: the index stays, reads give 0 and writes change
// nothing.
BitLoc BitArray::elemento(std::uint16_t index) {
  if (index >= capacidad() && capacidad() > 0) index = static_cast<std::uint16_t>(capacidad() - 1);
  return BitLoc(*this, index);
}

void BitArray::limpia() { std::fill(vector.begin(), vector.end(), 0); }

int BitArray::modifica(std::uint16_t index, int val) {
  if (index >= capacidad()) return -1;
  // Bit 37 is bit 5 of word 2, so its mask is 0x20.
  std::uint16_t mascara = static_cast<std::uint16_t>(1u << (index % 16));
  std::uint16_t& w = vector[index / 16];
  w = static_cast<std::uint16_t>(val ? (w | mascara) : (w & ~mascara));
  return 0;
}

int BitArray::bit(std::uint32_t index) const {
  if (index >= capacidad()) return 0;
  return (vector[index / 16] >> (index % 16)) & 1;
}

}  // namespace vexdra
