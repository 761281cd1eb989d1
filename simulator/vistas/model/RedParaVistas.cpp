/*
 * Adapts networks and pattern sets to the plain forms the views use. RedEvaluada owns the
 * simulation network, and the function it hands out keeps a bare pointer to it.
 */
#include "simulator/vistas/model/RedParaVistas.h"

#include "simulator/model/CargaSimulacion.h"

namespace vistas {

RedEvaluada::RedEvaluada(RedEnMemoria red) : Registros(std::move(red)) {
  if (kelto::construyeRedSim(Registros, 1, Red) != kelto::CargaOk) Red.reset();
}

RedEvaluable RedEvaluada::evaluable() {
  RedEvaluable r;
  // Without a network evalua stays empty, which calculaMapa tests before calling it.
  if (!Red) return r;
  r.numEntradas = Red->getNumEntradas();
  r.numSalidas = Red->getNumSalidas();
  auto* red = static_cast<RedNeuSimBP*>(Red.get());
  r.evalua = [red](const float* entradas, float* salidas) {
    // The outputs are read back from the network, so propagation must come first.
    red->propaga(const_cast<float*>(entradas));
    red->salidas(salidas);
  };
  return r;
}

RedEnMemoria registrosDe(RedNeu& red) {
  RedEnMemoria copia;
  red.copiar(copia);
  return copia;
}

std::vector<std::vector<float>> filasDe(Patrones& patrones) {
  std::vector<std::vector<float>> filas;
  for (std::uint32_t i = 0; i < patrones.getNumPatrones(); ++i) {
    const float* p = patrones.getPatron(i);
    filas.emplace_back(p, p + patrones.getTamPatrones());
  }
  return filas;
}

}  // namespace vistas
