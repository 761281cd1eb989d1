// The vector building blocks the plug-in shares with the simulator live in
// core/vectores; this name stays for the plug-in's own sources.
#pragma once

#include "core/vectores/Carriles.h"

namespace vectores {}
namespace gradel {
using namespace vectores;
}  // namespace gradel
