// The design network's connections, each a ConexionDis in the sparse matrix at
// row desde, column hasta.
#pragma once

#include <cstdint>

#include "designer/model/ConexionDis.h"
#include "designer/model/MESPARC.h"

namespace vexdra {

// The most connections a network may hold: the network file counts them in 16 bits.
inline constexpr std::uint16_t kMaxConexiones = UINT16_MAX;

// Why a connection was or was not stored.
enum class AltaConexion : std::int16_t {
  agregada = 0,  // stored
  repetida = 1,  // one with the same ends is there; it keeps its weight and flag
  redLlena = 2   // kMaxConexiones are there already
};

class ColeccionConDis {
 public:
  // No connections.
  ColeccionConDis() = default;
  ColeccionConDis(const ColeccionConDis&) = delete;
  ColeccionConDis& operator=(const ColeccionConDis&) = delete;

  // 1: a copy of 'con' is stored; 0: refused, nothing changed (see altaConexion).
  int addConexion(const Conexion& con) { return altaConexion(con) == AltaConexion::agregada; }
  // Stores a copy of 'con' and says why when it does not.
  AltaConexion altaConexion(const Conexion& con);
  // The stored connection with the ends of 'con' takes its weight and flag; no
  // such connection, no change.
  void modConexion(const Conexion& con);
  // 1: the connection was removed and deleted; 0: there was none.
  int delConexion(std::uint16_t desde, std::uint16_t hasta);
  // A copy of the stored connection; all zeros (desde 0) when there is none.
  Conexion findConexion(std::uint16_t desde, std::uint16_t hasta) const;
  // Removes and deletes every connection leaving neuron 'desde'.
  void delConDesde(std::uint16_t desde);
  // Removes and deletes every connection entering neuron 'hasta'.
  void delConHasta(std::uint16_t hasta);
  // Renumbers neuron 'idViejo' to 'idNuevo' in every connection; 1 done, 0
  // refused because 'idNuevo' is in use.
  int compacta(std::uint16_t idViejo, std::uint16_t idNuevo) {
    return Con_Repre.cambiar(idViejo, idNuevo);
  }
  std::uint16_t getNumElems() const { return Con_Repre.getNumElems(); }
  // Calls accion(connection, arg) for every ConexionDis in the matrix's order; the
  // action may change weight and flag, never the ends.
  void forEach(iterFuncType accion, void* arg) { Con_Repre.forEach(accion, arg); }

 private:
  // Removes every connection of one row or column vector.
  void delVector(Object& vector);

  Mesparc Con_Repre;
};

}  // namespace vexdra
