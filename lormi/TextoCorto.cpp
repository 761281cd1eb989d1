/*
 * Both overloads share one template, so a float is shortened as a float: 0.1f gives "0.1", not its
 * longer double digits.
 */
#include "lormi/TextoCorto.h"

#include <charconv>

namespace lormi {

namespace {

template <typename T>
std::string corto(T valor) {
  char buffer[40];
  auto [fin, ec] = std::to_chars(buffer, buffer + sizeof buffer, valor);
  return ec == std::errc() ? std::string(buffer, fin) : std::string("0");
}

}  // namespace

std::string textoCorto(float valor) { return corto(valor); }
std::string textoCorto(double valor) { return corto(valor); }

}  // namespace lormi
