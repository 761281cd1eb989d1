// The program's commands, each a function of its command line.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "lormi/Argumentos.h"
#include "lormi/Consola.h"

namespace lormi {

// A command: runs with the words after its name and returns the exit status.
using Orden = int (*)(const std::vector<std::string>& palabras, Consola& consola);

int ordenEntrenar(const std::vector<std::string>& palabras, Consola& consola);
int ordenPropagar(const std::vector<std::string>& palabras, Consola& consola);
int ordenGenerar(const std::vector<std::string>& palabras, Consola& consola);
int ordenImportar(const std::vector<std::string>& palabras, Consola& consola);
int ordenCrear(const std::vector<std::string>& palabras, Consola& consola);
int ordenVerificar(const std::vector<std::string>& palabras, Consola& consola);
int ordenDibujar(const std::vector<std::string>& palabras, Consola& consola);
int ordenEvaluar(const std::vector<std::string>& palabras, Consola& consola);
// "dibujar" as the program runs it: loads the picture library beside the program and
// runs ordenDibujar there, or says that this lormi cannot draw.
int ordenAbreDibujo(const std::vector<std::string>& palabras, Consola& consola);

// The command called 'nombre', or null.
Orden buscaOrden(const std::string& nombre);

// The file names a command takes: those it needs, said as a missing one is
// reported ("la red"), and how many it takes at most.
struct Nombres {
  std::vector<const char*> necesarios;
  std::size_t maximo;
};

// Reads a command's line into 'a'. -1 when the command goes on; otherwise the exit
// status, after showing the help page that was asked for or the usage failure.
// True when the words ask for help before a "--".
bool pideAyuda(const std::vector<std::string>& palabras);

int leeLinea(Consola& consola, const char* orden, const std::vector<std::string>& palabras,
             std::span<const Opcion> opciones, const Nombres& nombres, Argumentos& a);

}  // namespace lormi
