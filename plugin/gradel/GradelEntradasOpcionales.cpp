// The optional entry points of the Gradel library: the learning parameters and a
// seeded weight initialisation, for hosts that have no dialog to offer, and a copy
// of the network being trained, for hosts that show it.
#include "anfitrion/contrato/GradelOpcional.h"

#include "plugin/gradel/ModuloBiblioteca.h"
#include "core/RedEnMemoria.h"

using gradel::Estructura;
using gradel::moduloBiblioteca;

extern "C" {

GRADEL_EXPORTA uint16_t PONPARAMETROS(float eta, float alpha) {
  if (moduloBiblioteca().red() == nullptr) return 1;
  moduloBiblioteca().putParametros(Estructura{eta, alpha});
  return 0;
}

GRADEL_EXPORTA uint16_t LEEPARAMETROS(float* eta, float* alpha) {
  const Estructura datos = moduloBiblioteca().parametros();
  if (eta != nullptr) *eta = datos.eta;
  if (alpha != nullptr) *alpha = datos.alpha;
  return moduloBiblioteca().red() == nullptr ? 1 : 0;
}

GRADEL_EXPORTA void INICIALIZAPESOSEMILLA(uint32_t semilla) {
  moduloBiblioteca().inicializaPeso(semilla);
}

GRADEL_EXPORTA uint16_t COPIAPESOS(NeuronaCopiada* neuronas, uint16_t maxNeuronas,
                                  ConexionCopiada* conexiones, uint16_t maxConexiones,
                                  uint16_t* numNeuronas, uint16_t* numConexiones) {
  gradel::RedNeuEntBP* red = moduloBiblioteca().red();
  const uint16_t n = red ? red->numNeuronas() : 0, c = red ? red->numConexiones() : 0;
  if (numNeuronas != nullptr) *numNeuronas = n;
  if (numConexiones != nullptr) *numConexiones = c;
  if (red == nullptr) return 1;
  if (n > maxNeuronas || c > maxConexiones || (n && !neuronas) || (c && !conexiones)) return 2;
  RedEnMemoria copia;
  red->copiar(copia);
  for (std::size_t i = 0; i < copia.Neuronas.size(); ++i) {
    const Neurona& x = copia.Neuronas[i];
    neuronas[i] = {x.getID(), x.getTipo(), x.getFuncActiva(), x.getFijoUmbral(),
                   x.getPOS().X, x.getPOS().Y, x.getUmbral()};
  }
  for (std::size_t k = 0; k < copia.Conexiones.size(); ++k) {
    const Conexion& x = copia.Conexiones[k];
    conexiones[k] = {x.getDesde(), x.getHasta(), x.getFija(), x.getPeso()};
  }
  return 0;
}

}  // extern "C"
