// The ordered collection of the object protocol: sortable objects kept in
// ascending isLessThan order, lookup by order and object equality. Qt-free.
#pragma once

#include <vector>

#include "containers/Contenedor.h"

// Sorted; a vector keeps the walk cheap and the collection stays small.
class Btree : public Contenedor<std::vector<Sortable*>> {
 public:
  // Empties the btree while it is still whole, in case an element's destructor reaches back.
  ~Btree() override { flush(); }

  classType isA() const override { return kClaseBtree; }
  const char* nameOf() const override { return "Btree"; }

  // Stores 'obj' itself after every element not greater than it.
  void add(Sortable& obj);
  // Removes the stored element equal to 'clave'; 1 when one was removed. What is
  // deleted, if anything, is the stored element, never 'clave'.
  int detach(const Sortable& clave, Borrado como = Borrado::siEsDueno);
  // The stored element equal to 'clave', or the no-object value.
  Object& findMember(const Sortable& clave) const;
  bool hasMember(const Sortable& clave) const { return &findMember(clave) != &NOOBJECT; }

 private:
  std::vector<Sortable*>::const_iterator busca(const Sortable& clave) const;
};
