// A sortable test object that counts its live instances, so that tests can see
// exactly which objects a container deleted.
#pragma once

#include <ostream>

#include "containers/Object.h"

class ObjetoContado : public Sortable {
 public:
  explicit ObjetoContado(int clave, int marca = 0) : Clave(clave), Marca(marca) { ++vivos; }
  ~ObjetoContado() override { --vivos; }
  classType isA() const override { return 900; }
  const char* nameOf() const override { return "ObjetoContado"; }
  hashValueType hashValue() const override { return 0; }
  int isEqual(const Object& o) const override {
    return static_cast<const ObjetoContado&>(o).Clave == Clave;
  }
  int isLessThan(const Object& o) const override {
    return Clave < static_cast<const ObjetoContado&>(o).Clave;
  }
  void printOn(std::ostream& s) const override { s << Clave; }

  int Clave;
  int Marca;  // tells apart objects with the same key
  static inline int vivos = 0;
};
