// The connection of the training network: a stored connection plus its momentum memory.
#pragma once

#include <cstdint>
#include <iosfwd>

#include "containers/Object.h"
#include "core/RedNeu.h"

namespace gradel {

class ConexionEnt : public Conexion, public Object {
 public:
  // Every member 0.
  ConexionEnt() = default;
  // The connection with every member given; fija is kept whole, as a file has it.
  ConexionEnt(std::uint16_t desde, std::uint16_t hasta, double peso, std::uint16_t fija,
              float anterior);
  ~ConexionEnt() override = default;
  ConexionEnt(const ConexionEnt&) = default;
  ConexionEnt& operator=(const ConexionEnt&) = default;

  // 25003.
  classType isA() const override { return 25003; }
  // 0.
  hashValueType hashValue() const override { return 0; }
  // "ConexionEnt".
  const char* nameOf() const override { return "ConexionEnt"; }
  // The connection's text form only.
  void printOn(std::ostream& sal) const override { Conexion::printOn(sal); }
  // True when obj is a ConexionEnt with the same two ends.
  int isEqual(const Object& obj) const override;

  float anterior = 0.0f;  // last change applied to peso (momentum memory)
};

}  // namespace gradel
