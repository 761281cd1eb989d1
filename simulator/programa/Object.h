// The container object protocol the simulation elements derive from.
#pragma once

#include "../../containers/Object.h"
