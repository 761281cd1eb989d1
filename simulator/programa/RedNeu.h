// The network interface, as generated programs include it.
#pragma once

#include "../../core/RedNeu.h"
