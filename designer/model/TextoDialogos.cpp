/*
 * Converts dialog values to six-decimal text and reads typed text back.
 */
#include "designer/model/TextoDialogos.h"

#include "core/TextoNumeros.h"

namespace vexdra {

std::string textoValor(double valor) { return formatoFijo(valor, 6); }

// The cut can drop shown digits: 12345.678901 has 12 characters, so it reads back as 12345.67890.
double leeValor(std::string_view texto) { return decimalAlInicio(texto.substr(0, kLargoValor)); }

}  // namespace vexdra
