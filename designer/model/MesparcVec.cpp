/*
 * Compares, prints and searches one numbered vector of the matrix; comparisons look at the number
 * alone, never at the elements, and an object of another class is neither equal nor greater.
 */
#include "designer/model/MesparcVec.h"

#include <ostream>

namespace vexdra {

int MesparcVec::isEqual(const Object& obj) const {
  auto otro = dynamic_cast<const MesparcVec*>(&obj);
  return otro != nullptr && otro->nVec == nVec;
}

void MesparcVec::printOn(std::ostream& s) const { s << "[ [" << nVec << ']' << Vec << " ]"; }

int MesparcVec::isLessThan(const Object& obj) const {
  auto otro = dynamic_cast<const MesparcVec*>(&obj);
  return otro != nullptr && nVec < otro->nVec;
}

Object& MesparcVec::operator[](std::uint16_t index) {
  // The temporary element serves only as a search key.
  return Vec.findMember(MesparcElem(nVec, index));
}

}  // namespace vexdra
