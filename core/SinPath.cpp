/*
 * Cuts after the last separator, so "dir/" gives an empty string.
 */
#include "core/SinPath.h"

std::string sinPath(const std::string& ruta) {
  std::size_t corte = ruta.find_last_of("/\\");
  return corte == std::string::npos ? ruta : ruta.substr(corte + 1);
}
