#include "plugin/porlotes/ReglaPorLotes.h"

#include <cmath>

#include "plugin/motor/ParametrosTexto.h"

namespace gradel {

std::string ReglaPorLotes::objecion(const std::vector<float>& valores) const {
  if (valores.size() != Parametros.size()) return "Faltan valores";
  std::vector<ParametroRegla> nuevos = Parametros;
  for (std::size_t i = 0; i < nuevos.size(); ++i) {
    const ParametroRegla& p = nuevos[i];
    if (std::isnan(valores[i]) || valores[i] < p.minimo || valores[i] > p.maximo)
      return p.etiqueta + " debe estar entre " + textoParametro(p.minimo) + " y " +
             textoParametro(p.maximo);
    nuevos[i].valor = valores[i];
  }
  return objecionConjunta(nuevos);
}

bool ReglaPorLotes::ponValores(const std::vector<float>& valores) {
  if (!objecion(valores).empty()) return false;
  for (std::size_t i = 0; i < Parametros.size(); ++i) Parametros[i].valor = valores[i];
  return true;
}

bool ReglaPorLotes::ponParametro(std::size_t i, float v) {
  if (i >= Parametros.size()) return false;
  std::vector<float> valores;
  for (const ParametroRegla& p : Parametros) valores.push_back(p.valor);
  valores[i] = v;
  return ponValores(valores);
}

}  // namespace gradel
