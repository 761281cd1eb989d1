// lormi: the toolkit's work without windows, from the command line.
#include <unistd.h>

#include <iostream>

#include "lormi/Lormi.h"

int main(int argc, char** argv) {
  std::ios::sync_with_stdio(false);
  lormi::Consola consola{std::cout, std::cerr, ::isatty(STDERR_FILENO) == 1};
  const int estado = lormi::principal(std::vector<std::string>(argv + 1, argv + argc), consola);
  std::cout.flush();
  return estado;
}
