// A fixed-size array of bits in 16-bit words, with BitLoc standing for one bit so
// that bits read and assign through the subscript operator.
#pragma once

#include <cstdint>
#include <vector>

#include "containers/Object.h"

namespace vexdra {

// Class identifier of bit arrays.
inline constexpr classType BitArrayClass = 25001;

class BitArray;

// One bit of a BitArray.
class BitLoc {
 public:
  // Bit 'pos' of 'array'.
  BitLoc(BitArray& array, std::uint16_t pos) : Array(&array), B_pos(pos) {}
  // The bit's value, 0 or 1.
  operator int() const;
  // Sets the bit when 'val' is non-zero, clears it otherwise.
  BitLoc& operator=(int val);
  // Copies the other bit's value, as a bit reference should.
  BitLoc& operator=(const BitLoc& otro) { return *this = static_cast<int>(otro); }
  BitLoc(const BitLoc&) = default;

 private:
  BitArray* Array;
  std::uint16_t B_pos;
};

class BitArray : public Object {
 public:
  // 'n' words, every bit 0.
  explicit BitArray(std::uint16_t n);
  BitArray(const BitArray&) = default;
  BitArray& operator=(const BitArray&) = default;

  classType isA() const override { return BitArrayClass; }
  const char* nameOf() const override { return "BitArray"; }
  hashValueType hashValue() const override { return 0; }
  // Same number of words; the bits are not compared.
  int isEqual(const Object& obj) const override;
  // An end of line, then "[ " and every bit separated by ",", then " ]" and an end of line.
  void printOn(std::ostream& s) const override;

  // Bit 'index'; at or beyond the end, the last bit instead.
  BitLoc elemento(std::uint16_t index);
  BitLoc operator[](std::uint16_t index) { return elemento(index); }
  // Clears every bit.
  void limpia();
  // Sets bit 'index' when 'val' is non-zero, clears it otherwise; 0, or -1 with
  // nothing changed when 'index' is beyond the end.
  int modifica(std::uint16_t index, int val);
  // The number of 16-bit words.
  std::uint16_t get_tam() const { return static_cast<std::uint16_t>(vector.size()); }
  // Word 'i', as stored; 0 beyond the end.
  std::uint16_t palabra(std::uint16_t i) const { return i < vector.size() ? vector[i] : 0; }
  // The value of bit 'index' (0 beyond the end of an empty array).
  int bit(std::uint32_t index) const;

 private:
  // Computed in 32 bits: in 16 bits it would wrap to 0 from 4096 words on.
  std::uint32_t capacidad() const { return static_cast<std::uint32_t>(vector.size()) * 16u; }

  std::vector<std::uint16_t> vector;
};

}  // namespace vexdra
