// The connection of the training network: a stored connection plus its momentum memory.
#pragma once

#include <iosfwd>

#include "Object.h"
#include "RedNeu.h"

class ConexionEnt : public Conexion, public Object {
 public:
  // Every member 0.
  ConexionEnt() = default;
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
