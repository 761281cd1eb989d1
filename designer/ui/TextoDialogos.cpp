#include "TextoDialogos.h"

#include <cctype>
#include <charconv>

namespace vexdra {

std::string textoValor(double valor) {
  char buffer[400];  // the widest double in fixed notation has 309 digits before the point
  auto [fin, ec] = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed, 6);
  return ec == std::errc() ? std::string(buffer, fin) : std::string("0.000000");
}

double leeValor(std::string_view texto) {
  texto = texto.substr(0, kLargoValor);
  std::size_t i = 0;
  while (i < texto.size() && std::isspace(static_cast<unsigned char>(texto[i]))) ++i;
  bool negativo = false;
  if (i < texto.size() && (texto[i] == '+' || texto[i] == '-')) negativo = texto[i++] == '-';
  // Only digits or a point may start the number: no "inf", "nan" or a second sign.
  if (i == texto.size() || !(std::isdigit(static_cast<unsigned char>(texto[i])) || texto[i] == '.'))
    return 0.0;
  double valor = 0.0;
  auto r = std::from_chars(texto.data() + i, texto.data() + texto.size(), valor,
                           std::chars_format::general);
  if (r.ec != std::errc()) return 0.0;
  return negativo ? -valor : valor;
}

}  // namespace vexdra
