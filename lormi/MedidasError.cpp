/*
 * Compares network outputs with the targets stored after each pattern's inputs, and runs a
 * feed-forward network to obtain those outputs. mide gathers the error figures in one pass and,
 * through unoDeN, also counts class hits for as long as the targets look like classes. salidas
 * must hold one row per pattern, in pattern order and of equal width.
 */
#include "lormi/MedidasError.h"

#include <algorithm>
#include <cmath>

namespace lormi {

bool unoDeN(const float* objetivo, std::size_t n, std::size_t& indice) {
  if (n < 2) return false;
  indice = static_cast<std::size_t>(std::max_element(objetivo, objetivo + n) - objetivo);
  // Any place but the highest serves as the reference for the others: for {0, 1, 0} indice is 1
  // and resto is objetivo[0].
  const float resto = objetivo[indice == 0 ? 1 : 0];
  for (std::size_t k = 0; k < n; ++k)
    if (k != indice && objetivo[k] != resto) return false;
  // Rejects a row of equal values, such as {1, 1, 1}, which passes the loop without marking a
  // class.
  return objetivo[indice] > resto;
}

std::optional<std::vector<std::size_t>> clasesDe(Patrones& pat, std::size_t entradas,
                                                 std::size_t objetivos) {
  std::vector<std::size_t> clases;
  for (std::uint16_t p = 0; p < pat.getNumPatrones(); ++p) {
    std::size_t clase = 0;
    if (!unoDeN(pat.getPatron(p) + entradas, objetivos, clase)) return std::nullopt;
    clases.push_back(clase);
  }
  return clases;
}

// The errors; the mean one as the training plug-in sums it (floats rounded after every step),
// so that the held-out set's root error reads like the trainer's generalization error.
Medidas mide(Patrones& pat, std::size_t entradas, const Salidas& salidas) {
  Medidas m;
  double todos = 0.0;  // the squared differences of every output, for the true RMS
  std::size_t aciertos = 0;
  bool clasifica = true;
  float suma = 0.0f, maximo = 0.0f;
  const std::size_t n = salidas.empty() ? 0 : salidas.front().size();
  std::vector<std::vector<std::size_t>> confusion(n, std::vector<std::size_t>(n, 0));
  for (std::uint16_t p = 0; p < pat.getNumPatrones(); ++p) {
    const float* objetivo = pat.getPatron(p) + entradas;
    const std::vector<float>& s = salidas[p];
    float cuadrados = 0.0f;
    for (std::size_t k = 0; k < s.size(); ++k) {
      const float d = static_cast<float>(double(objetivo[k]) - double(s[k]));
      cuadrados = static_cast<float>(double(cuadrados) + double(d) * double(d));
      maximo = std::max(maximo, std::fabs(d));
      todos += double(d) * double(d);
    }
    // Half the sum is not the mean square: a single output off by 1 adds 0.707 here, while its
    // true RMS is 1.
    suma = static_cast<float>(double(suma) + double(static_cast<float>(std::sqrt(double(cuadrados) / 2.0))));
    std::size_t clase = 0;
    // One row that is not one-hot ends the class counting for the whole set; the error sums above
    // still take in every pattern.
    if (!clasifica || !unoDeN(objetivo, s.size(), clase)) {
      clasifica = false;
      continue;
    }
    // On a tie the first of the highest outputs is the chosen class.
    const auto elegida = static_cast<std::size_t>(std::max_element(s.begin(), s.end()) - s.begin());
    aciertos += elegida == clase;
    ++confusion[clase][elegida];
  }
  m.medio = static_cast<float>(double(suma) / pat.getNumPatrones());
  const std::size_t valores = std::size_t{pat.getNumPatrones()} * (salidas.empty() ? 0 : salidas.front().size());
  m.rms = valores > 0 ? std::sqrt(todos / double(valores)) : 0.0;
  m.max = maximo;
  if (clasifica && n > 0) {
    m.aciertos = aciertos;
    m.confusion = std::move(confusion);
  }
  return m;
}


Salidas salidasFeedForward(RedNeuSimBP& red, Patrones& pat) {
  Salidas salidas;
  for (std::uint16_t p = 0; p < pat.getNumPatrones(); ++p) {
    std::vector<float> fila(red.getNumSalidas());
    // salidas reads what propaga has just left in the network, so the two calls stay in this order
    // for each pattern.
    red.propaga(pat.getPatron(p));
    red.salidas(fila.data());
    salidas.push_back(std::move(fila));
  }
  return salidas;
}

}  // namespace lormi
