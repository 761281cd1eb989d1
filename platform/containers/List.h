// The unordered list of the object protocol: head insertion, lookup by object
// equality, optional ownership of the elements. Qt-free.
#pragma once

#include <cstdint>
#include <list>

#include "Contenedor.h"

class List : public Object {
 public:
  // An empty list that owns what it holds.
  List() = default;
  // Drops every element, deleting them when the list owns them.
  ~List() override;
  List(const List&) = delete;
  List& operator=(const List&) = delete;

  classType isA() const override { return kClaseList; }
  const char* nameOf() const override { return "List"; }
  hashValueType hashValue() const override { return 0; }
  // The same elements (by identity) in the same order.
  int isEqual(const Object& obj) const override;
  // Applies 'accion' to every element from head to tail.
  void forEach(iterFuncType accion, void* args) override;
  // The first element, from the head, that meets 'condicion', or the no-object value.
  Object& firstThat(condFuncType condicion, void* args) const override;
  // The last such element, or the no-object value.
  Object& lastThat(condFuncType condicion, void* args) const override;
  // Each element's printed form, each preceded by a blank.
  void printOn(std::ostream& s) const override;

  // Whether dropped elements are deleted by default.
  bool esDueno() const { return Dueno; }
  // Turns ownership of the elements on or off.
  void ponDueno(bool dueno) { Dueno = dueno; }

  // Inserts 'obj' itself (not a copy) at the head.
  void add(Object& obj);
  // Removes the first element equal to 'obj'; 1 when one was removed. What is
  // deleted, if anything, is the stored element, never 'obj'.
  int detach(const Object& obj, Borrado como = Borrado::siEsDueno);
  // Removes 'obj' itself (found by identity, not equality); 1 when it was there.
  int detachExacto(const Object& obj, Borrado como = Borrado::siEsDueno);
  // The first element equal to 'obj', or the no-object value.
  Object& findMember(const Object& obj) const;
  // Whether findMember finds one.
  bool hasMember(const Object& obj) const { return &findMember(obj) != &NOOBJECT; }
  // The head element, or the no-object value.
  Object& peekHead() const;
  bool isEmpty() const { return Elementos.empty(); }
  std::uint32_t getItemsInContainer() const { return static_cast<std::uint32_t>(Elementos.size()); }
  // Removes every element, deleting them as 'como' and the ownership say.
  void flush(Borrado como = Borrado::siEsDueno);

 private:
  friend class ListIterator;
  bool borra(Borrado como) const;

  std::list<Object*> Elementos;
  bool Dueno = true;
};

// Walks a list from head to tail. The list must not change while it is walked.
class ListIterator {
 public:
  explicit ListIterator(const List& lista);
  // Whether elements remain.
  explicit operator bool() const { return Actual != Lista.Elementos.end(); }
  // The current element (the no-object value past the end), then moves on.
  Object& operator++(int);
  // The current element, or the no-object value past the end.
  Object& current() const;
  // Back to the head.
  void restart() { Actual = Lista.Elementos.begin(); }

 private:
  const List& Lista;
  std::list<Object*>::const_iterator Actual;
};
