// Picture makers behind Recursos.h.
#pragma once

#include <QImage>

namespace recursos {

// The 100 x 100 monochrome neuron picture with letter 'E', 'O', 'S', or none for 0.
QImage imagenNeurona(char letra);
// A monochrome copy with index 0 white and 1 black.
QImage aMonocromo(const QImage& imagen);
// The decorative about picture, 'ancho' x 250, in 'colores' colours (16 or 256).
QImage imagenAcercaDe(int ancho, int colores);
// The cursor and icon pictures.
QImage dibujaCursor(const std::string& nombre);
QImage dibujaIcono(const std::string& nombre, int lado);

}  // namespace recursos
