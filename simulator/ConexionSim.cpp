/*
 * Copies, hashes, compares and prints a simulation connection; its identity is the pair of
 * endpoints alone, so hashValue and isEqual both leave out the weight.
 */
#include <ostream>

#include "Kelto.h"

ConexionSim::ConexionSim(const Conexion& origen) : Conexion(origen) {}

hashValueType ConexionSim::hashValue() const {
  return static_cast<hashValueType>(desde ^ (hasta << 8));
}

int ConexionSim::isEqual(const Object& obj) const {
  const auto& otra = static_cast<const ConexionSim&>(obj);
  return desde == otra.desde && hasta == otra.hasta;
}

void ConexionSim::printOn(std::ostream& s) const {
  s << desde << ' ' << hasta << ' ' << peso << ' ' << fija << '\n';
}
