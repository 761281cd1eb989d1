#include "ParametrosTexto.h"

#include <cctype>
#include <charconv>

namespace gradel {

std::string textoParametro(float valor) {
  char buffer[64];
  auto [fin, ec] =
      std::to_chars(buffer, buffer + sizeof buffer, double(valor), std::chars_format::fixed, 5);
  return ec == std::errc() ? std::string(buffer, fin) : std::string("0.00000");
}

float leeParametro(std::string_view texto) {
  texto = texto.substr(0, kLargoParametro);
  std::size_t i = 0;
  while (i < texto.size() && std::isspace(static_cast<unsigned char>(texto[i]))) ++i;
  // from_chars takes no leading plus, which the C conversion accepts.
  bool mas = i < texto.size() && texto[i] == '+';
  if (mas) ++i;
  if (mas && i < texto.size() && texto[i] == '-') return 0.0f;
  double valor = 0.0;
  // The conversion stops at the first character that does not fit; what it read counts.
  std::from_chars_result r = std::from_chars(texto.data() + i, texto.data() + texto.size(), valor);
  return r.ec == std::errc() ? static_cast<float>(valor) : 0.0f;
}

}  // namespace gradel
