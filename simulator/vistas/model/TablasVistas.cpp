/*
 * Writes diagrams and maps as comma-separated text, a header line first and then one line per
 * weight or grid point. Matrices and classes are numbered from 1 in the text, though their indices
 * start at 0.
 */
#include "simulator/vistas/model/TablasVistas.h"

#include <ostream>

#include "simulator/vistas/model/GeometriaMapa.h"
#include "core/TextoNumeros.h"

namespace vistas {

void escribeTablaPesos(std::ostream& s, const DiagramaPesos& d) {
  s << "matriz,desde,hasta,peso" << kFinLinea;
  for (std::size_t m = 0; m < d.matrices.size(); ++m)
    for (const PesoDibujado& p : d.matrices[m].pesos) {
      s << m + 1 << ',';
      // Source 0 marks a threshold, so it is written as a word, not as a neuron number.
      if (p.desde == 0) s << "umbral";
      else s << p.desde;
      s << ',' << p.hasta << ',' << formatoGeneral(p.peso) << kFinLinea;
    }
}

void escribeTablaRespuesta(std::ostream& s, const MapaRespuesta& m) {
  const PedidoRespuesta& p = m.pedido;
  s << nombreEntrada(p.entradaX) << ',' << nombreEntrada(p.entradaY) << ',' << nombreMapa(m);
  if (m.porClase) s << ",valor";
  s << kFinLinea;
  // A map whose request was turned away has no values, so its table is the header alone.
  if (m.valores.size() != static_cast<std::size_t>(p.puntos) * p.puntos) return;
  for (int j = 0; j < p.puntos; ++j)
    for (int i = 0; i < p.puntos; ++i) {
      const std::size_t k = static_cast<std::size_t>(j) * p.puntos + i;
      s << formatoGeneral(xDeColumna(p, i)) << ',' << formatoGeneral(yDeFila(p, j)) << ',';
      if (m.porClase) s << m.clases[k] + 1 << ',';
      s << formatoGeneral(m.valores[k]) << kFinLinea;
    }
}

}  // namespace vistas
