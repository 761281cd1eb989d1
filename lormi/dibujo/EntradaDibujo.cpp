// The picture library's entry: the command itself, behind a C name the program finds.
#include "lormi/dibujo/EntradaDibujo.h"

#include "lormi/Ordenes.h"

extern "C" __attribute__((visibility("default"))) int lormi_dibujar(
    const std::vector<std::string>* palabras, lormi::Consola* consola) {
  return lormi::ordenDibujar(*palabras, *consola);
}
