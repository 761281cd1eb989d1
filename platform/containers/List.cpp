/*
 * Keeps raw pointers to objects in a linked list and hands them out by reference, with NOOBJECT
 * standing for no result. Searches start at the head, except lastThat, which starts at the tail.
 * Every removal unlinks first and then asks borra whether to delete, so the choice passed by the
 * caller and the ownership flag meet in one place.
 */
#include "List.h"

#include <algorithm>
#include <ostream>

List::~List() { flush(); }

bool List::borra(Borrado como) const {
  // An explicit siempre or nunca overrides Dueno; only siEsDueno consults it.
  return como == Borrado::siempre || (como == Borrado::siEsDueno && Dueno);
}

int List::isEqual(const Object& obj) const {
  auto otra = dynamic_cast<const List*>(&obj);
  // Compares pointers, so lists of equal but distinct objects differ; Dueno is ignored.
  return otra != nullptr && otra->Elementos == Elementos;
}

void List::forEach(iterFuncType accion, void* args) {
  for (Object* o : Elementos) accion(*o, args);
}

Object& List::firstThat(condFuncType condicion, void* args) const {
  auto it = std::find_if(Elementos.begin(), Elementos.end(),
                         [&](const Object* o) { return condicion(*o, args) != 0; });
  return it == Elementos.end() ? NOOBJECT : **it;
}

Object& List::lastThat(condFuncType condicion, void* args) const {
  auto it = std::find_if(Elementos.rbegin(), Elementos.rend(),
                         [&](const Object* o) { return condicion(*o, args) != 0; });
  return it == Elementos.rend() ? NOOBJECT : **it;
}

void List::printOn(std::ostream& s) const {
  for (const Object* o : Elementos) s << ' ' << *o;
}

// Adding a, b, c gives the walk c, b, a.
void List::add(Object& obj) { Elementos.push_front(&obj); }

int List::detach(const Object& obj, Borrado como) {
  auto it =
      std::find_if(Elementos.begin(), Elementos.end(), [&](const Object* o) { return *o == obj; });
  if (it == Elementos.end()) return 0;
  // Saved because erase invalidates the iterator; obj may be this very element, so it must not be
  // read after the delete.
  Object* guardado = *it;
  Elementos.erase(it);
  if (borra(como)) delete guardado;
  return 1;
}

int List::detachExacto(const Object& obj, Borrado como) {
  auto it = std::find(Elementos.begin(), Elementos.end(), &obj);
  if (it == Elementos.end()) return 0;
  Object* guardado = *it;
  Elementos.erase(it);
  if (borra(como)) delete guardado;
  return 1;
}

Object& List::findMember(const Object& obj) const {
  auto it =
      std::find_if(Elementos.begin(), Elementos.end(), [&](const Object* o) { return *o == obj; });
  return it == Elementos.end() ? NOOBJECT : **it;
}

Object& List::peekHead() const { return Elementos.empty() ? NOOBJECT : *Elementos.front(); }

void List::flush(Borrado como) {
  // Taken out first so that a destructor reaching back into this list finds it empty.
  std::list<Object*> sueltos;
  sueltos.swap(Elementos);
  if (borra(como))
    for (Object* o : sueltos) delete o;
}

ListIterator::ListIterator(const List& lista) : Lista(lista), Actual(lista.Elementos.begin()) {}

Object& ListIterator::operator++(int) {
  if (Actual == Lista.Elementos.end()) return NOOBJECT;
  // The increment binds first but yields the old position: on a, b the first call returns a and
  // leaves b current.
  return **Actual++;
}

Object& ListIterator::current() const {
  return Actual == Lista.Elementos.end() ? NOOBJECT : **Actual;
}
