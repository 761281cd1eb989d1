// The unordered list of the object protocol: head insertion, lookup by object
// equality, optional ownership of the elements. Qt-free.
#pragma once

#include <list>

#include "containers/Contenedor.h"

class List : public Contenedor<std::list<Object*>> {
 public:
  // Empties the list while it is still whole, in case an element's destructor reaches back.
  ~List() override { flush(); }

  classType isA() const override { return kClaseList; }
  const char* nameOf() const override { return "List"; }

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

 private:
  friend class ListIterator;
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
