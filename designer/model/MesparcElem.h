// One element of the sparse matrix of connections: a row and a column number.
#pragma once

#include <cstdint>

#include "containers/Object.h"

namespace vexdra {

// Class identifier of matrix elements (and so of every connection).
inline constexpr classType MesparcElemClass = 25001;

class MesparcElem : public Sortable {
 public:
  // The element at row 'fil', column 'col'.
  MesparcElem(std::uint16_t fil, std::uint16_t col) : nFil(fil), nCol(col) {}

  classType isA() const override { return MesparcElemClass; }
  const char* nameOf() const override { return "MesparcElem"; }
  hashValueType hashValue() const override { return 0; }
  // Same row and same column.
  int isEqual(const Object& obj) const override;
  // Writes {row,column}.
  void printOn(std::ostream& s) const override;
  // Orders by column only; no container of the matrix is sorted.
  int isLessThan(const Object& obj) const override;

  std::uint16_t getnFil() const { return nFil; }
  std::uint16_t getnCol() const { return nCol; }
  void setnFil(std::uint16_t f) { nFil = f; }
  void setnCol(std::uint16_t c) { nCol = c; }

 protected:
  std::uint16_t nFil;  // for a connection: desde
  std::uint16_t nCol;  // for a connection: hasta
};

}  // namespace vexdra
