/*
 * Gives a neuron record the identity, order and text form of a container object, all comparisons
 * going by ID alone and failing for another class.
 */
#include "designer/model/NeuronaDis.h"

#include <ostream>

#include "core/TextoNumeros.h"

namespace vexdra {

// ID is set after the base copy, so 'id' replaces the one in 'n'.
NeuronaDis::NeuronaDis(std::uint16_t id, const Neurona& n) : Neurona(n) { ID = id; }

int NeuronaDis::isEqual(const Object& obj) const {
  auto otra = dynamic_cast<const NeuronaDis*>(&obj);
  return otra != nullptr && otra->ID == ID;
}

void NeuronaDis::printOn(std::ostream& s) const {
  s << "***ID:=" << ID << " TIPO:=" << Tipo << " UMBRAL:=" << formatoGeneral(Umbral) << "***";
}

int NeuronaDis::isLessThan(const Object& obj) const {
  auto otra = dynamic_cast<const NeuronaDis*>(&obj);
  return otra != nullptr && ID < otra->ID;
}

}  // namespace vexdra
