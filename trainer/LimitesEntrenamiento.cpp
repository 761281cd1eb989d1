#include "LimitesEntrenamiento.h"

#include <cctype>
#include <charconv>

#include "TextosEntrenador.h"

namespace murvo {

namespace {

// The part the dialog reads, without its leading blanks.
std::string_view recortado(std::string_view texto) {
  texto = texto.substr(0, kLargoEditLimite);
  std::size_t i = 0;
  while (i < texto.size() && std::isspace(static_cast<unsigned char>(texto[i]))) ++i;
  return texto.substr(i);
}

}  // namespace

std::string textoLimiteIteraciones(std::uint16_t iter) {
  std::string t = std::to_string(iter);
  return t.size() < 5 ? std::string(5 - t.size(), ' ') + t : t;
}

std::string textoLimiteError(float error) { return textoFijo(error, 5); }

std::uint16_t leeLimiteIteraciones(std::string_view texto) {
  std::string_view t = recortado(texto);
  bool negativo = false;
  if (!t.empty() && (t[0] == '+' || t[0] == '-')) {
    negativo = t[0] == '-';
    t.remove_prefix(1);
  }
  // Eight characters hold at most eight digits: no overflow in 32 bits.
  std::uint32_t valor = 0;
  for (char c : t) {
    if (c < '0' || c > '9') break;
    valor = valor * 10 + static_cast<std::uint32_t>(c - '0');
  }
  if (negativo) valor = 0u - valor;
  return static_cast<std::uint16_t>(valor & 0xFFFFu);
}

float leeLimiteError(std::string_view texto) {
  std::string_view t = recortado(texto);
  if (!t.empty() && t[0] == '+') t.remove_prefix(1);
  float valor = 0.0f;
  auto r = std::from_chars(t.data(), t.data() + t.size(), valor);
  // Out of range keeps from_chars' untouched 0; no number at all gives 0 too.
  return r.ec == std::errc() ? valor : 0.0f;
}

}  // namespace murvo
