// Where the trainer's file dialogs open, kept for each kind of file apart.
#pragma once

#include <array>
#include <string>

namespace murvo {

// The kinds of file the trainer's dialogs take.
enum class ClaseArchivo { Algoritmo, Red, Patrones };

// Each kind of file dialog opens where the user last took a file of that kind: at first
// in the working folder, or for plug-ins in their own folder.
class CarpetasDialogos {
 public:
  // Networks and patterns start in 'trabajo', plug-ins in 'algoritmos'.
  CarpetasDialogos(std::string trabajo, std::string algoritmos);

  // The folder a dialog of kind 'clase' opens in.
  const std::string& de(ClaseArchivo clase) const;
  // Remembers the folder of 'ruta', a file the user just took in a dialog of kind
  // 'clase'; a bare file name leaves the folder as it was.
  void anota(ClaseArchivo clase, const std::string& ruta);

 private:
  std::array<std::string, 3> Carpetas;
};

// The folder the working folder names now; empty when it cannot be had.
std::string carpetaDeTrabajo();
// The plug-ins' own folder: "algoritmos" beside the program, where the build puts them
// apart from the platform's libraries; empty when the program's path cannot be had.
std::string carpetaAlgoritmos();

}  // namespace murvo
