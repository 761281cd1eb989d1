/*
 * Answers a host's request for the network by taking a snapshot through RedNeuEntBP::copiar and
 * flattening it into the host's plain records, so connection ends go out as IDs counted from 1.
 */
#include "plugin/motor/CopiaParaAnfitrion.h"

#include "core/RedEnMemoria.h"
#include "plugin/motor/RedNeuEntBP.h"

namespace gradel {

std::uint16_t copiaPesos(RedNeuEntBP* red, NeuronaCopiada* neuronas, std::uint16_t maxNeuronas,
                         ConexionCopiada* conexiones, std::uint16_t maxConexiones,
                         std::uint16_t* numNeuronas, std::uint16_t* numConexiones) {
  const std::uint16_t n = red ? red->numNeuronas() : 0, c = red ? red->numConexiones() : 0;
  // Counts are written before any refusal, so a host can pass zero capacities, receive 2 for a
  // non-empty network and call again with arrays that size.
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

}  // namespace gradel
