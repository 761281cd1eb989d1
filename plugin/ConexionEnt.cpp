/*
 * Compares connections by their two ends alone, ignoring weights and momentum.
 */
#include "ConexionEnt.h"

int ConexionEnt::isEqual(const Object& obj) const {
  const auto* otra = dynamic_cast<const ConexionEnt*>(&obj);
  return otra != nullptr && otra->getDesde() == getDesde() && otra->getHasta() == getHasta();
}
