// The shared ordering the simulation network rests on, as generated programs reach it.
#pragma once

#include "../../core/OrdenRed.h"
