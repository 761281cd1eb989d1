#include "designer/model/MesparcElem.h"

#include <ostream>

namespace vexdra {

// Another class may share the identifier 25001, so the kind is checked, not assumed.
int MesparcElem::isEqual(const Object& obj) const {
  auto otro = dynamic_cast<const MesparcElem*>(&obj);
  return otro != nullptr && otro->nFil == nFil && otro->nCol == nCol;
}

void MesparcElem::printOn(std::ostream& s) const { s << '{' << nFil << ',' << nCol << '}'; }

int MesparcElem::isLessThan(const Object& obj) const {
  auto otro = dynamic_cast<const MesparcElem*>(&obj);
  return otro != nullptr && nCol < otro->nCol;
}

}  // namespace vexdra
