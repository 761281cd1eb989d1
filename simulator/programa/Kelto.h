// The simulation network as generated programs include it, together with the
// support for the pre-standard C++ those programs are written in. The support
// lives only here: the library itself stays standard.
#pragma once

#include <cstddef>
#include <iostream>

#include "RedNeu.h"
#include "../Kelto.h"

// The programs write cout, cin and endl without their namespace.
using std::cin;
using std::cout;
using std::endl;

// The programs use their first loop's counter after the loop, as the old scoping
// rule of for allowed; the later loop then finds this one (defined in Kelto.cpp).
extern int i;

// The programs declare "void main()"; Kelto.cpp holds the real main, which calls
// the program's body under this name.
void mainDelProgramaGenerado();
#define main mainDelProgramaGenerado
