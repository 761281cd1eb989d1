// The training network's name at global scope, for Ordena.cpp alone: that file
// still defines the ordering's members of RedNeuEntBP outside the plug-in's
// namespace while the ordering moves into the core's shared one. The build adds
// this header to that file only.
#pragma once

#include "RedNeuEntBP.h"

using gradel::RedNeuEntBP;
