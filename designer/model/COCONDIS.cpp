/*
 * Keeps the connections in a sparse matrix that owns them: one is stored by handing over a heap
 * copy and removed by detaching it with a key of the same ends. Lookups signal absence with the
 * shared NOOBJECT, tested by address before the result is cast. Whole rows and columns go through
 * delVector, one connection at a time.
 */
#include "designer/model/COCONDIS.h"

#include <memory>

namespace vexdra {

namespace {

bool esNinguno(const Object& o) { return &o == &NOOBJECT; }

}  // namespace

AltaConexion ColeccionConDis::altaConexion(const Conexion& con) {
  // At the limit the matrix is searched first, so that a duplicate is still reported as repetida,
  // not redLlena.
  if (Con_Repre.getNumElems() >= kMaxConexiones) {
    bool hay = !esNinguno(Con_Repre.elemento(con.getDesde(), con.getHasta()));
    return hay ? AltaConexion::repetida : AltaConexion::redLlena;
  }
  auto nueva = std::make_unique<ConexionDis>(0, 0, 0.0, 0);
  *nueva = con;
  // When add refuses, nueva still owns the copy and deletes it on return.
  if (!Con_Repre.add(*nueva)) return AltaConexion::repetida;
  nueva.release();  // the matrix owns it now
  return AltaConexion::agregada;
}

void ColeccionConDis::modConexion(const Conexion& con) {
  Object& hallada = Con_Repre.elemento(con.getDesde(), con.getHasta());
  if (!esNinguno(hallada)) static_cast<ConexionDis&>(hallada) = con;
}

int ColeccionConDis::delConexion(std::uint16_t desde, std::uint16_t hasta) {
  return Con_Repre.detach(ConexionDis(desde, hasta, 0.0, 0));
}

Conexion ColeccionConDis::findConexion(std::uint16_t desde, std::uint16_t hasta) const {
  Object& hallada = Con_Repre.elemento(desde, hasta);
  if (esNinguno(hallada)) return Conexion();
  return static_cast<const ConexionDis&>(hallada);
}

void ColeccionConDis::delConDesde(std::uint16_t desde) { delVector(Con_Repre.fila(desde)); }

void ColeccionConDis::delConHasta(std::uint16_t hasta) { delVector(Con_Repre.columna(hasta)); }

void ColeccionConDis::delVector(Object& vector) {
  if (esNinguno(vector)) return;
  // Removing from the matrix changes, and finally deletes, the very list being
  // walked, so the elements are walked from a copy of their references.
  List trabajo;
  trabajo.ponDueno(false);
  for (ListIterator it(static_cast<MesparcVec&>(vector).getVec()); it;) trabajo.add(it++);
  while (!trabajo.isEmpty()) {
    Object& cabeza = trabajo.peekHead();
    ConexionDis clave(0, 0, 0.0, 0);
    // The ends are copied and the list entry dropped first, because detaching from the matrix
    // deletes the object cabeza refers to.
    clave = static_cast<Conexion>(static_cast<ConexionDis&>(cabeza));
    trabajo.detach(clave, Borrado::nunca);
    Con_Repre.detach(clave);
  }
}

}  // namespace vexdra
