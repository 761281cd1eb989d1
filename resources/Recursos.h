// The programs' resources, drawn in code: neuron pictures, cursors, icons, the
// about-box pictures and attribution lines. Pictures and texts only: the platform
// builds on them (the about-box template is plat::plantillaAcercaDe).
#pragma once

#include <array>
#include <string>

#include <QImage>

namespace recursos {

// A picture resource by name: "ENTRADA", "OCULTA", "SALIDA", "NEURONA" (100 x 100
// monochrome), "1101" and "2101" (the 350 x 250 about picture of the trainer and the
// simulator), "VEXDRA1101" and "VEXDRA2101" (the designer's, 352 x 250). A null image
// for an unknown name.
QImage LoadBitmap(const std::string& nombre);

// A cursor picture by name ("IDC_NEURONA", "IDC_SINAPSIS", "IDC_BLOQUE"): 32 x 32,
// black on transparent, hot spot at the top-left corner. Null for an unknown name.
QImage imagenCursor(const std::string& nombre);

// An icon picture by name ("ICON", "VEXDRAAPPICON", "VEXDRAWINICON"), 'lado' pixels
// square (32 as the windows show it); null when unknown.
QImage imagenIcono(const std::string& nombre, int lado = 32);

// The three attribution lines of the about boxes.
const std::array<std::string, 3>& lineasAtribucion();

// 'imagen' at 'ancho' x 'alto' as the display stretches a picture by default: each pixel
// is the AND of the pixels it covers, so that a picture shrunk keeps its black strokes on
// white (a thin circle stays closed, a letter legible); grown, pixels repeat.
QImage estiradaConservandoNegro(const QImage& imagen, int ancho, int alto);

}  // namespace recursos
