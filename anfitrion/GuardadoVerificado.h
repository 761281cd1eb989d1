// Telling whether a plug-in's save, which reports nothing, wrote the network file.
#pragma once

#include <sys/stat.h>

#include <string>

namespace murvo {

// One version of a file: which file it is, when it was last written, its size.
struct HuellaArchivo {
  bool existe = false;
  ino_t inodo = 0;
  dev_t dispositivo = 0;
  timespec modificado{};
  off_t tamano = 0;

  // The version at 'ruta' now (existe false when there is no file).
  static HuellaArchivo de(const std::string& ruta);
  // True when both name the same existing file, unchanged.
  bool mismaVersion(const HuellaArchivo& otra) const;
};

// True when 'ruta' now holds a complete, well-formed network file that is not the
// version 'antes' recorded before the save.
bool guardadoCompleto(const HuellaArchivo& antes, const std::string& ruta);

}  // namespace murvo
