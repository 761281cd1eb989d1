#include "trainer/model/LimitesEntrenamiento.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <limits>

#include "core/TextoNumeros.h"
#include "trainer/model/TextosEntrenador.h"

namespace murvo {

namespace {

// The part the dialog reads, without the blanks around it.
std::string_view recortado(std::string_view texto) {
  texto = texto.substr(0, kLargoEditLimite);
  auto blanco = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
  while (!texto.empty() && blanco(texto.front())) texto.remove_prefix(1);
  while (!texto.empty() && blanco(texto.back())) texto.remove_suffix(1);
  if (!texto.empty() && texto.front() == '+') texto.remove_prefix(1);
  return texto;
}

// The whole of 't' as a number of type T; nothing unless every character is part of it.
template <typename T>
std::optional<T> numeroCompleto(std::string_view t) {
  T valor{};
  const auto r = std::from_chars(t.data(), t.data() + t.size(), valor);
  if (t.empty() || r.ec != std::errc() || r.ptr != t.data() + t.size()) return std::nullopt;
  return valor;
}

}  // namespace

std::string textoLimiteIteraciones(std::uint16_t iter) {
  std::string t = std::to_string(iter);
  return t.size() < 5 ? std::string(5 - t.size(), ' ') + t : t;
}

std::string textoLimiteError(float error) { return formatoFijo(error, 5); }

std::optional<std::uint16_t> leeLimiteIteraciones(std::string_view texto) {
  // Eight characters hold at most eight digits: a 32-bit number sees every overflow.
  const std::optional<std::int32_t> valor = numeroCompleto<std::int32_t>(recortado(texto));
  if (!valor || *valor < 0 || *valor > std::numeric_limits<std::uint16_t>::max())
    return std::nullopt;
  return static_cast<std::uint16_t>(*valor);
}

std::optional<float> leeLimiteError(std::string_view texto) {
  // from_chars also takes "inf" and "nan", which no limit can be.
  const std::optional<float> valor = numeroCompleto<float>(recortado(texto));
  if (!valor || !std::isfinite(*valor)) return std::nullopt;
  return valor;
}

}  // namespace murvo
