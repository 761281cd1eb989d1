// The ordered collection of the object protocol: sortable objects kept in
// ascending isLessThan order, lookup by order and object equality. Qt-free.
#pragma once

#include <cstdint>
#include <vector>

#include "Contenedor.h"

class Btree : public Object {
 public:
  // An empty collection that owns what it holds.
  Btree() = default;
  // Drops every element, deleting them when the collection owns them.
  ~Btree() override;
  Btree(const Btree&) = delete;
  Btree& operator=(const Btree&) = delete;

  classType isA() const override { return kClaseBtree; }
  const char* nameOf() const override { return "Btree"; }
  hashValueType hashValue() const override { return 0; }
  // The same elements (by identity) in the same order.
  int isEqual(const Object& obj) const override;
  // Applies 'accion' to every element in ascending order.
  void forEach(iterFuncType accion, void* args) override;
  // The first element, in ascending order, that meets 'condicion', or the no-object value.
  Object& firstThat(condFuncType condicion, void* args) const override;
  // The last such element, or the no-object value.
  Object& lastThat(condFuncType condicion, void* args) const override;
  // Each element's printed form in ascending order, each preceded by a blank.
  void printOn(std::ostream& s) const override;

  // Whether dropped elements are deleted by default.
  bool esDueno() const { return Dueno; }
  // Turns ownership of the elements on or off.
  void ponDueno(bool dueno) { Dueno = dueno; }

  // Stores 'obj' itself after every element not greater than it.
  void add(Sortable& obj);
  // Removes the stored element equal to 'clave'; 1 when one was removed. What is
  // deleted, if anything, is the stored element, never 'clave'.
  int detach(const Sortable& clave, Borrado como = Borrado::siEsDueno);
  // The stored element equal to 'clave', or the no-object value.
  Object& findMember(const Sortable& clave) const;
  bool hasMember(const Sortable& clave) const { return &findMember(clave) != &NOOBJECT; }
  bool isEmpty() const { return Elementos.empty(); }
  std::uint32_t getItemsInContainer() const { return static_cast<std::uint32_t>(Elementos.size()); }
  // Removes every element, deleting them as 'como' and the ownership say.
  void flush(Borrado como = Borrado::siEsDueno);

 private:
  std::vector<Sortable*>::const_iterator busca(const Sortable& clave) const;
  bool borra(Borrado como) const;

  // Sorted; a vector keeps the walk cheap and the collection stays small.
  std::vector<Sortable*> Elementos;
  bool Dueno = true;
};
