/*
 * Adds at the head and searches from there, so of several equal elements the one added last is
 * found or removed first; the iterator follows the same order.
 */
#include "containers/List.h"

#include <algorithm>
#include <ostream>

void List::add(Object& obj) { Elementos.push_front(&obj); }

int List::detach(const Object& obj, Borrado como) {
  auto it =
      std::find_if(Elementos.begin(), Elementos.end(), [&](const Object* o) { return *o == obj; });
  // Leaves before suelta, which dereferences the position it is given.
  if (it == Elementos.end()) return 0;
  suelta(it, como);
  return 1;
}

int List::detachExacto(const Object& obj, Borrado como) {
  // Compares addresses, so an equal but distinct object is not removed.
  auto it = std::find(Elementos.begin(), Elementos.end(), &obj);
  if (it == Elementos.end()) return 0;
  suelta(it, como);
  return 1;
}

Object& List::findMember(const Object& obj) const {
  auto it =
      std::find_if(Elementos.begin(), Elementos.end(), [&](const Object* o) { return *o == obj; });
  return it == Elementos.end() ? NOOBJECT : **it;
}

Object& List::peekHead() const { return Elementos.empty() ? NOOBJECT : *Elementos.front(); }

ListIterator::ListIterator(const List& lista) : Lista(lista), Actual(lista.Elementos.begin()) {}

Object& ListIterator::operator++(int) {
  if (Actual == Lista.Elementos.end()) return NOOBJECT;
  // The increment binds first but yields the old position, so the element returned is the one just
  // passed.
  return **Actual++;
}

Object& ListIterator::current() const {
  return Actual == Lista.Elementos.end() ? NOOBJECT : **Actual;
}
