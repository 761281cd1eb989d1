// The network-file reader, as generated programs include it.
#pragma once

#include "RedNeu.h"
#include "../../core/Vexdraco.h"
