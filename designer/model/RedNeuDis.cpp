/*
 * Joins a neuron collection and a connection collection into one network and keeps them
 * consistent. Methods that touch both, such as del and compactar, must leave no connection naming
 * a missing neuron. cambianConexiones is called ahead of each operation that may alter this
 * network's connections, and a new one that does so must call it too.
 */
#include "designer/model/RedNeuDis.h"

#include <iostream>

namespace vexdra {

RedNeuDis::RedNeuDis()
    : conexiones(std::make_unique<ColeccionConDis>()),
      neuronas(std::make_unique<ColeccionNeuDis>()) {}

RedNeuDis::~RedNeuDis() = default;

void RedNeuDis::copiar(RedNeu& destino) {
  // Neurons go first, so that the ends of a connection are already in the target when it arrives.
  neuronas->forEach(FuncVexdraCopNeu, &destino);
  conexiones->forEach(FuncVexdraCopCon, &destino);
}

std::uint16_t RedNeuDis::add(const Neurona& neu) { return neuronas->addNeurona(neu); }

std::int16_t RedNeuDis::add(const Conexion& con) {
  cambianConexiones();
  return conexiones->addConexion(con) ? 1 : 0;
}

void RedNeuDis::cadaConexion(iterFuncType action, void* paramList) {
  cambianConexiones();  // the action may change the connections it visits
  conexiones->forEach(action, paramList);
}

void RedNeuDis::cadaNeurona(iterFuncType action, void* arg) { neuronas->forEach(action, arg); }

void RedNeuDis::printOn(std::ostream& s) const {
  const char* puntos = "\n............\n";
  s << puntos << " neuronas = " << neuronas->getNumElems() << '\n';
  neuronas->forEach(imp, &s);
  s << puntos << " conexiones = " << conexiones->getNumElems() << '\n';
  conexiones->forEach(imp, &s);
  s << puntos;
}

Neurona& RedNeuDis::consulta(std::uint16_t ID) const { return neuronas->findNeurona(ID); }

Conexion RedNeuDis::consulta(std::uint16_t desde, std::uint16_t hasta) const {
  return conexiones->findConexion(desde, hasta);
}

void RedNeuDis::del(std::uint16_t id) {
  cambianConexiones();
  neuronas->delNeurona(id);
  // Connections are removed in both directions, those leaving the neuron and those entering it;
  // otherwise some would still name the deleted ID.
  conexiones->delConDesde(id);
  conexiones->delConHasta(id);
}

std::int16_t RedNeuDis::del(std::uint16_t desde, std::uint16_t hasta) {
  cambianConexiones();
  return static_cast<std::int16_t>(conexiones->delConexion(desde, hasta));
}

void RedNeuDis::modConexion(const Conexion& con) {
  cambianConexiones();
  conexiones->modConexion(con);
}

void RedNeuDis::compactar() {
  cambianConexiones();
  std::uint16_t cero = 1;
  std::uint16_t uno = 1;
  neuronas->corrimiento(cero, uno);
  // Each round closes one gap and asks for the next; equal values mean that none is left. Neurons
  // and connections must both be renumbered before the next search, and the two calls take the
  // pair in opposite orders.
  while (cero != uno) {
    neuronas->compacta(cero, uno);
    conexiones->compacta(uno, cero);
    neuronas->corrimiento(cero, uno);
  }
}

AltaConexion RedNeuDis::conectaBloques(std::span<const std::uint16_t> origen,
                                       std::span<const std::uint16_t> destino) {
  // Counted first, so that a block connection is never left half made.
  std::uint32_t nuevas = 0;
  // A looked-up connection with origin 0 counts as absent. Three origins and four destinations
  // with two pairs already joined need 10 places. The sum is 32 bits wide because 300 by 300
  // neurons already give 90000.
  for (std::uint16_t o : origen)
    for (std::uint16_t d : destino) nuevas += consulta(o, d).getDesde() == 0 ? 1 : 0;
  if (nuevas > conexionesLibres()) return AltaConexion::redLlena;
  for (std::uint16_t o : origen)
    for (std::uint16_t d : destino) add(Conexion(o, d, 0.0, 0));
  return AltaConexion::agregada;
}

void FuncVexdraCopNeu(Object& orig, void* arg) {
  // Copying into a plain Neurona leaves the container part behind, so any RedNeu can take the
  // record.
  const Neurona copia = static_cast<NeuronaDis&>(orig);
  static_cast<RedNeu*>(arg)->add(copia);
}

void FuncVexdraCopCon(Object& orig, void* arg) {
  const Conexion copia = static_cast<ConexionDis&>(orig);
  static_cast<RedNeu*>(arg)->add(copia);
}

void imp(Object& orig, void* arg) {
  // A null 'arg' sends the text to standard output.
  std::ostream& s = arg != nullptr ? *static_cast<std::ostream*>(arg) : std::cout;
  s << orig << '\n';
}

}  // namespace vexdra
