// Keeps the element objects and the flat learning state in step.
#include "RedNeuEntBP.h"

EstadoCompacto& RedNeuEntBP::compacto() const {
  if (CompactoVigente) return Compacto;
  EstadoCompacto& e = Compacto;
  // Arrays are sized again only when a count differs, so repeated refreshes of the same network
  // reuse them.
  if (e.salida.size() != NumNeuronas || e.peso.size() != NumConexiones)
    e.dimensiona(NumNeuronas, NumConexiones);
  for (std::uint16_t i = 0; i < NumNeuronas; ++i) {
    const NeuronaEnt& n = Neuronas[i];
    e.salida[i] = n.salida;
    e.error[i] = n.error;
    e.anteriorUmbral[i] = n.anterior;
    e.umbral[i] = n.getUmbral();
    e.fijoUmbral[i] = n.getFijoUmbral() != 0;
    e.transf[i] = n.funcTransf;
    e.deri[i] = n.funcDeri;
    e.nEnt[i] = n.nConexionesEnt;
    e.apunEnt[i] = n.apunConexionesEnt;
    e.nSal[i] = n.nConexionesSal;
    e.apunSal[i] = n.apunConexionesSal;
  }
  for (std::uint16_t k = 0; k < NumConexiones; ++k) {
    const ConexionEnt& c = Conexiones[k];
    e.desde[k] = c.getDesde();
    e.hasta[k] = c.getHasta();
    e.peso[k] = c.getPeso();
    e.anterior[k] = c.anterior;
    e.fija[k] = c.getFija() != 0;
    e.salientes[k] = ConexionesHasta[k];
  }
  // Comes after both loops, once the copied fields are all in place, and before the state is
  // declared current.
  e.calculaMarcas();
  CompactoVigente = true;
  return e;
}

void RedNeuEntBP::actualizaObjetos() const {
  if (ObjetosVigentes) return;
  const EstadoCompacto& e = Compacto;
  for (std::uint16_t i = 0; i < NumNeuronas; ++i) {
    NeuronaEnt& n = Neuronas[i];
    // The flat state holds outputs in a wider type; the object takes them back as float.
    n.salida = static_cast<float>(e.salida[i]);
    n.error = e.error[i];
    n.anterior = e.anteriorUmbral[i];
    n.putUmbral(e.umbral[i]);
  }
  // Only weights and momentum memories return to the connections; ends, fixed marks and the
  // outgoing index are not copied back.
  for (std::uint16_t k = 0; k < NumConexiones; ++k) {
    Conexiones[k].putPeso(e.peso[k]);
    Conexiones[k].anterior = e.anterior[k];
  }
  ObjetosVigentes = true;
}

void RedNeuEntBP::modificaObjetos() {
  // Must come before the flat state is marked stale: the next compacto overwrites it from the
  // objects, and learned weights not yet copied out would be lost.
  actualizaObjetos();
  CompactoVigente = false;
}
