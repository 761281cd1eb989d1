// A neuron as the designer stores it: a Neurona that is also a sortable object,
// ordered by its ID.
#pragma once

#include <cstdint>

#include "containers/Object.h"
#include "core/RedNeu.h"

namespace vexdra {

// Class identifier of design neurons.
inline constexpr classType NeuronaDisClass = 25000;

class NeuronaDis : public Sortable, public Neurona {
 public:
  // Every field 0.
  NeuronaDis() = default;
  // Every field of 'n', then ID 'id'.
  NeuronaDis(std::uint16_t id, const Neurona& n);

  classType isA() const override { return NeuronaDisClass; }
  const char* nameOf() const override { return "NeuronaDis"; }
  hashValueType hashValue() const override { return 345; }
  // Same ID.
  int isEqual(const Object& obj) const override;
  // Writes ***ID:=<ID> TIPO:=<Tipo> UMBRAL:=<Umbral>***, no end of line. The
  // record's file form stays reachable as Neurona::printOn.
  void printOn(std::ostream& s) const override;
  // Lower ID first.
  int isLessThan(const Object& obj) const override;
};

}  // namespace vexdra
