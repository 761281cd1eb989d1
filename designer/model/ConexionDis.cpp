/*
 * Overwrites a stored matrix element in place from a plain connection, row and column included.
 */
#include "designer/model/ConexionDis.h"

namespace vexdra {

ConexionDis& ConexionDis::operator=(const Conexion& con) {
  nFil = con.getDesde();
  nCol = con.getHasta();
  peso = con.getPeso();
  fija = static_cast<std::uint8_t>(con.getFija() & 0xFFu);
  return *this;
}

}  // namespace vexdra
