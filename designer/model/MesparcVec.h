// One row or one column of the sparse matrix: its number and its elements.
#pragma once

#include <cstdint>

#include "containers/List.h"
#include "designer/model/MesparcElem.h"

namespace vexdra {

// Class identifier of matrix rows and columns.
inline constexpr classType MesparcVecClass = 25002;

class MesparcVec : public Sortable {
 public:
  // An empty vector numbered 'n' whose list owns its elements.
  explicit MesparcVec(std::uint16_t n) : nVec(n) {}
  // Empties the list, deleting the elements only when the list owns them.
  ~MesparcVec() override = default;

  classType isA() const override { return MesparcVecClass; }
  const char* nameOf() const override { return "MesparcVec"; }
  hashValueType hashValue() const override { return 0; }
  // Same number.
  int isEqual(const Object& obj) const override;
  // Applies 'accion' to every element of the vector (not to the vector).
  void forEach(iterFuncType accion, void* arg) override { Vec.forEach(accion, arg); }
  // Writes "[ [n]", the elements, then " ]".
  void printOn(std::ostream& s) const override;
  // Orders by number.
  int isLessThan(const Object& obj) const override;
  // The element at row nVec and column 'index', or the no-object value; so it
  // finds elements only in row vectors.
  Object& operator[](std::uint16_t index);

  std::uint16_t getnVec() const { return nVec; }
  void setnVec(std::uint16_t n) { nVec = n; }
  List& getVec() { return Vec; }
  const List& getVec() const { return Vec; }

 private:
  std::uint16_t nVec;
  List Vec;
};

}  // namespace vexdra
