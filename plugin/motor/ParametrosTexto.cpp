/*
 * Converts a learning parameter to edit text and back through the core's number routines.
 */
#include "plugin/motor/ParametrosTexto.h"

#include "core/TextoNumeros.h"

namespace gradel {

std::string textoParametro(float valor) { return formatoFijo(valor, 5); }

float leeParametro(std::string_view texto) {
  return decimalFloatAlInicio(texto.substr(0, kLargoParametro));
}

}  // namespace gradel
