// The network-file reader and what it rests on, gathered into one source so
// that a generated program builds with one compiler line and nothing prebuilt:
// its header comment names Vexdraco.cpp and Kelto.cpp as the whole project.
#include "../../core/RedNeu.cpp"
#include "../../core/TextoNumeros.cpp"
#include "../../core/TextoRegistros.cpp"
#include "../../core/LecturaEntera.cpp"
#include "../../core/EscrituraSegura.cpp"
#include "../../core/Vexdraco.cpp"
