/*
 * Builds, compares and prints the elements a simulation network stores: a neuron is identified by
 * its ID, a connection by its two endpoints. Each hash uses the same fields as its comparison, so
 * equal elements hash alike.
 */
#include <ostream>

#include "Kelto.h"

NeuronaSim::NeuronaSim() = default;

// funcTransf is chosen once, here, so a later change of FuncActiva does not by itself alter it.
NeuronaSim::NeuronaSim(const Neurona& origen, std::uint16_t nEnt, std::uint16_t apunEnt,
                       std::uint16_t nSal, std::uint16_t apunSal)
    : Neurona(origen),
      nConexionesEnt(nEnt),
      apunConexionesEnt(apunEnt),
      nConexionesSal(nSal),
      apunConexionesSal(apunSal),
      funcTransf(funcionDeCodigo(origen.getFuncActiva())) {}

int NeuronaSim::isEqual(const Object& obj) const {
  // The cast is unchecked: obj must already be known to be a NeuronaSim.
  return ID == static_cast<const NeuronaSim&>(obj).ID;
}

void NeuronaSim::printOn(std::ostream& s) const {
  s << ID << ' ' << Umbral << ' ' << Tipo << ' ' << FuncActiva << ' ' << FijoUmbral << ' '
    << POS.X << ' ' << POS.Y << '\n'
    << "sal:" << salida << '\n';
}

ConexionSim::ConexionSim(const Conexion& origen) : Conexion(origen) {}

hashValueType ConexionSim::hashValue() const {
  // desde 3 and hasta 2 give 3 ^ 512 = 515 before the cast.
  return static_cast<hashValueType>(desde ^ (hasta << 8));
}

int ConexionSim::isEqual(const Object& obj) const {
  const auto& otra = static_cast<const ConexionSim&>(obj);
  return desde == otra.desde && hasta == otra.hasta;
}

void ConexionSim::printOn(std::ostream& s) const {
  s << desde << ' ' << hasta << ' ' << peso << ' ' << fija << '\n';
}
