// The simulation network as generated programs include it, together with the
// support for the pre-standard C++ those programs are written in. The support
// lives only here: the library itself stays standard.
#pragma once

#include <cstddef>
#include <iostream>

#include "RedNeu.h"
#include "Vexdraco.h"
#include "../Kelto.h"

// The programs write cout, cin and endl without their namespace.
using std::cin;
using std::cout;
using std::endl;

// The programs use their first loop's counter after the loop, as the old scoping
// rule of for allowed; the later loop then finds this one (defined in Kelto.cpp).
extern int i;

// The programs load their network with their own inicializaRed(RedNeu&) and report a
// failure only by printing it. Their main calls it on a RedNeuDisco, for which this
// overload is the closer match: it runs the program's own and keeps its result, so
// that the real main ends with a nonzero status when no network was loaded.
int inicializaRed(RedNeu& red);
int inicializaRed(RedNeuDisco& red);

// The programs declare "void main()"; Kelto.cpp holds the real main, which calls
// the program's body under this name.
void mainDelProgramaGenerado();
#define main mainDelProgramaGenerado
