// The editing window's modes: what each mode command shows and which cursor it
// takes, and which modes draw a rubber line. Qt-free.
#pragma once

#include <optional>
#include <string>

namespace vexdra {

// What entering a mode does besides setting Comando.
struct Modo {
  int id = 0;                   // the mode command's number
  const char* texto = "";       // the status-line text
  const char* cursor = nullptr; // the cursor resource; null keeps the cursor as it is
  bool terminaArrastre = false; // Fase = 0
};

// The mode entered by command 'id', or nothing when 'id' is no mode command.
std::optional<Modo> modo(int id);
// True for the modes whose drag draws a line: merge and the three connection modes.
bool esModoLinea(int comando);
// True for the three modes that add a neuron.
bool esModoAgregar(int comando);

}  // namespace vexdra
