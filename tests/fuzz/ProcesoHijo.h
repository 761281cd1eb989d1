// Runs a piece of a test in a forked child, so that it can lose privileges, take
// resource limits or be killed without touching the test process.
#pragma once

#include <sys/types.h>

#include <functional>

// Runs 'cuerpo' in a child and returns its result (0 to 255), or -1 when the
// child could not be made or did not exit normally.
int enProcesoHijo(const std::function<int()>& cuerpo);

// Starts 'cuerpo' in a child that runs until it returns or is killed; the pid.
pid_t lanzaProcesoHijo(const std::function<void()>& cuerpo);
