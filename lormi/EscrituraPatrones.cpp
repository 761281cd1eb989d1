#include "lormi/EscrituraPatrones.h"

#include <charconv>
#include <cstring>

#include "core/PATRONES.h"
#include "core/TextoNumeros.h"

namespace lormi {

std::string decimalPlano(float valor) {
  // The fixed form never has an exponent; without a precision it is the shortest
  // that reads back as the same float. 1e38 has 39 digits: 64 characters hold it.
  char buffer[64];
  auto [fin, ec] = std::to_chars(buffer, buffer + sizeof buffer, valor, std::chars_format::fixed);
  return ec == std::errc() ? std::string(buffer, fin) : std::string("0");
}

Fallo textoPatrones(const std::vector<std::vector<float>>& filas, std::string& texto) {
  texto.clear();
  for (const std::vector<float>& fila : filas) {
    texto += '(';
    for (std::size_t k = 0; k < fila.size(); ++k) {
      if (k > 0) texto += ' ';
      texto += decimalPlano(fila[k]);
    }
    texto += ')';
    texto += kFinLinea;
  }
  Patrones leidos;
  bool iguales = leidos.readFromTexto(texto) == PatOk && leidos.getNumPatrones() == filas.size();
  for (std::size_t j = 0; iguales && j < filas.size(); ++j)
    iguales = leidos.getTamPatrones() == filas[j].size() &&
              std::memcmp(leidos.getPatron(static_cast<std::uint32_t>(j)), filas[j].data(),
                          filas[j].size() * sizeof(float)) == 0;
  if (!iguales)
    return falla(Salida::ErrorInterno, "el archivo de patrones escrito no se lee igual");
  return bien();
}

}  // namespace lormi
