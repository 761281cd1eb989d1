// Every writer whose save must never lose the previous file, behind one shape:
// save version 0 or 1 of a large document into a path.
#pragma once

#include <string>
#include <vector>

struct Escritor {
  std::string nombre;  // shown in the test name
  // Saves version 'version' (0 or 1) to 'ruta'; true when the writer reported success.
  bool (*guarda)(const std::string& ruta, int version);
};

// The network writer in both count layouts, and the simulator's .SAL and .CPP
// writers when the simulator is part of the build.
std::vector<Escritor> escritoresConGuardadoSeguro();

// What a successful save of 'version' by 'escritor' leaves in the file.
std::string contenidoEsperado(const Escritor& escritor, int version);
