#include "plugin/estado/ConexionEnt.h"

namespace gradel {

ConexionEnt::ConexionEnt(std::uint16_t d, std::uint16_t h, double p, std::uint16_t f, float a)
    : Conexion(d, h, p, 0), anterior(a) {
  // The constructor of Conexion takes fija as 8 bits only.
  fija = f;
}

int ConexionEnt::isEqual(const Object& obj) const {
  const auto* otra = dynamic_cast<const ConexionEnt*>(&obj);
  return otra != nullptr && otra->getDesde() == getDesde() && otra->getHasta() == getHasta();
}

}  // namespace gradel
