/*
 * Builds and recognises the designer's network names by their length and prefix.
 */
#include "designer/model/NombresRed.h"

namespace vexdra {

std::string nombreAnonimo(int contador) {
  const std::string cifras = std::to_string(contador);
  return std::string("anonim") + (cifras.size() == 1 ? "0" : "") + cifras + ".red";
}

bool esNombreArchivo(const std::string& nombre) {
  std::string corto = nombre;
  // "anonim07.red" has 12 characters and is cut to "anonim"; other lengths are compared whole.
  if (corto.size() == 12) corto.resize(6);
  return corto != "anonim";
}

std::string textoTitulo(const std::string& nombre, int escala) {
  return nombre + "   Esc:1/" + std::to_string(escala);
}

}  // namespace vexdra
