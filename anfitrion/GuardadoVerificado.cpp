#include "anfitrion/GuardadoVerificado.h"

#include "core/VerificaRed.h"

namespace murvo {

HuellaArchivo HuellaArchivo::de(const std::string& ruta) {
  struct stat s {};
  if (::stat(ruta.c_str(), &s) != 0) return {};
  return {true, s.st_ino, s.st_dev, s.st_mtim, s.st_size};
}

bool HuellaArchivo::mismaVersion(const HuellaArchivo& otra) const {
  return existe && otra.existe && inodo == otra.inodo && dispositivo == otra.dispositivo &&
         modificado.tv_sec == otra.modificado.tv_sec &&
         modificado.tv_nsec == otra.modificado.tv_nsec && tamano == otra.tamano;
}

bool guardadoCompleto(const HuellaArchivo& antes, const std::string& ruta) {
  // An old file left as it was would otherwise pass for the new one.
  const HuellaArchivo despues = HuellaArchivo::de(ruta);
  return despues.existe && !antes.mismaVersion(despues) && redBienFormada(ruta.c_str());
}

}  // namespace murvo
