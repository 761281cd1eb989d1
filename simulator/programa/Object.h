// The container object protocol the simulation elements derive from.
#pragma once

#include "../../platform/containers/Object.h"
