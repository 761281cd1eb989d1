/*
 * Loads a pattern set, checks that it can feed the network, and turns the outputs for each pattern
 * into a line of text.
 */
#include "simulator/model/SalidaPatrones.h"

#include <ostream>
#include <sstream>
#include <vector>

#include "core/TextoNumeros.h"

namespace kelto {

int cargaPatrones(const char* NA, Patrones& pat, std::uint16_t numEntradas) {
  int codigo = pat.readFrom(NA);
  if (codigo != PatOk) return codigo;
  // Longer patterns are accepted, but shorter ones are refused because propaga reads one value per
  // input from the pattern.
  return numEntradas > pat.getTamPatrones() ? PatNoCorresponde : PatOk;
}

void escribeLineaSalida(std::ostream& s, const float* valores, std::uint16_t n) {
  for (std::uint16_t k = 0; k < n; ++k) s << ' ' << formatoGeneral(valores[k]) << ' ';
  s << kFinLinea;
}

std::string propagaPatrones(RedNeuSimBP& red, Patrones& pat) {
  std::ostringstream texto;
  // One buffer serves every pattern, as salidas overwrites all its values each time.
  std::vector<float> salidas(red.getNumSalidas());
  for (std::uint16_t p = 0; p < pat.getNumPatrones(); ++p) {
    red.propaga(pat.getPatron(p));
    red.salidas(salidas.data());
    escribeLineaSalida(texto, salidas.data(), red.getNumSalidas());
  }
  return texto.str();
}

}  // namespace kelto
