/*
 * Builds the training neuron from a stored one and gives it its text form and equality. Both
 * constructors end in the same place, so the function pointers are set from the activation code in
 * either case.
 */
#include "plugin/estado/NeuronaEnt.h"

#include <ostream>

#include "core/TextoNumeros.h"

namespace gradel {

NeuronaEnt::NeuronaEnt() : NeuronaEnt(Neurona(), 0, 0, 0, 0) {}

NeuronaEnt::NeuronaEnt(const Neurona& n, std::uint16_t nCEnt, std::uint16_t aCEnt,
                       std::uint16_t nCSal, std::uint16_t aCSal)
    : Neurona(n),
      nConexionesEnt(nCEnt),
      apunConexionesEnt(aCEnt),
      nConexionesSal(nCSal),
      apunConexionesSal(aCSal),
      funcTransf(funcionDeCodigo(n.getFuncActiva())),
      funcDeri(derivadaDeCodigo(n.getFuncActiva())) {}

void NeuronaEnt::printOn(std::ostream& sal) const {
  Neurona::printOn(sal);
  // The derivative is computed here from the current salida, so funcDeri must point to a function.
  sal << "sal:" << formatoGeneral(salida) << "  err:" << formatoGeneral(error)
      << "  funcDeriv:" << formatoGeneral(funcDeri(salida)) << kFinLinea;
}

int NeuronaEnt::isEqual(const Object& obj) const {
  const auto* otra = dynamic_cast<const NeuronaEnt*>(&obj);
  return otra != nullptr && otra->getID() == getID();
}

}  // namespace gradel
