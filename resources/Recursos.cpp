/*
 * Looks up pictures by exact, case-sensitive name and passes each request to the function that
 * draws it, keeping no copy between calls.
 */
#include "resources/Recursos.h"

#include "resources/RecursosInternos.h"

namespace recursos {

QImage LoadBitmap(const std::string& nombre) {
  if (nombre == "ENTRADA") return imagenNeurona('E');
  if (nombre == "OCULTA") return imagenNeurona('O');
  if (nombre == "SALIDA") return imagenNeurona('S');
  // Zero matches no case in dibujaLetra, leaving the circle and triangle bare.
  if (nombre == "NEURONA") return imagenNeurona(0);
  if (nombre == "1101" || nombre == "2101") return imagenAcercaDe(350, 16);
  if (nombre == "VEXDRA1101" || nombre == "VEXDRA2101") return imagenAcercaDe(352, 256);
  return QImage();
}

QImage imagenCursor(const std::string& nombre) { return dibujaCursor(nombre); }

QImage imagenIcono(const std::string& nombre, int lado) { return dibujaIcono(nombre, lado); }

}  // namespace recursos
