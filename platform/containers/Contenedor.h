// What the containers share: the choice of deleting what they drop, and their
// class identifiers. Qt-free.
#pragma once

#include "Object.h"

// Whether a container deletes an object it drops.
enum class Borrado {
  nunca,     // never: the caller keeps the object
  siempre,   // always: the stored object is deleted
  siEsDueno  // only when the container owns its elements (the default)
};

// Class identifiers of the containers.
inline constexpr classType kClaseList = 1;
inline constexpr classType kClaseBtree = 2;
