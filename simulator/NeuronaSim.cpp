/*
 * Gives the simulated neuron its construction, identity and text form, adding to a plain Neurona
 * its place in the connection arrays and its transfer function.
 */
#include <ostream>

#include "Kelto.h"

NeuronaSim::NeuronaSim() = default;

// The activation code is resolved to funcTransf here, once, so calculaSalida can call it directly.
NeuronaSim::NeuronaSim(const Neurona& origen, std::uint16_t nEnt, std::uint16_t apunEnt,
                       std::uint16_t nSal, std::uint16_t apunSal)
    : Neurona(origen),
      nConexionesEnt(nEnt),
      apunConexionesEnt(apunEnt),
      nConexionesSal(nSal),
      apunConexionesSal(apunSal),
      funcTransf(funcionDeCodigo(origen.getFuncActiva())) {}

// Only ID counts. The cast is unchecked, so obj must be a NeuronaSim.
int NeuronaSim::isEqual(const Object& obj) const {
  return ID == static_cast<const NeuronaSim&>(obj).ID;
}

void NeuronaSim::printOn(std::ostream& s) const {
  s << ID << ' ' << Umbral << ' ' << Tipo << ' ' << FuncActiva << ' ' << FijoUmbral << ' '
    << POS.X << ' ' << POS.Y << '\n'
    << "sal:" << salida << '\n';
}
