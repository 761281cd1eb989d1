// Counts every allocation of the process that links ContadorAsignaciones.cpp.
#pragma once

// The number of allocations made so far through operator new in any form.
long asignacionesHechas();
