/*
 * Keeps pointers to objects in one vector sorted by their operator<, so lookups start with a
 * binary search. Objects are stored by address, not copied, and must not change their order while
 * inside. Whether removal also deletes them depends on the Borrado argument and Dueno.
 */
#include "Btree.h"

#include <algorithm>
#include <ostream>

namespace {

bool menor(const Sortable* a, const Sortable* b) { return *a < *b; }

}  // namespace

Btree::~Btree() { flush(); }

bool Btree::borra(Borrado como) const {
  return como == Borrado::siempre || (como == Borrado::siEsDueno && Dueno);
}

// Equal means the same objects in the same order, not objects with equal contents.
int Btree::isEqual(const Object& obj) const {
  auto otro = dynamic_cast<const Btree*>(&obj);
  return otro != nullptr && otro->Elementos == Elementos;
}

void Btree::forEach(iterFuncType accion, void* args) {
  for (Sortable* o : Elementos) accion(*o, args);
}

Object& Btree::firstThat(condFuncType condicion, void* args) const {
  auto it = std::find_if(Elementos.begin(), Elementos.end(),
                         [&](const Sortable* o) { return condicion(*o, args) != 0; });
  return it == Elementos.end() ? NOOBJECT : **it;
}

Object& Btree::lastThat(condFuncType condicion, void* args) const {
  auto it = std::find_if(Elementos.rbegin(), Elementos.rend(),
                         [&](const Sortable* o) { return condicion(*o, args) != 0; });
  return it == Elementos.rend() ? NOOBJECT : **it;
}

void Btree::printOn(std::ostream& s) const {
  for (const Sortable* o : Elementos) s << ' ' << *o;
}

void Btree::add(Sortable& obj) {
  // Ties go after those already present, and duplicates are kept.
  Elementos.insert(std::upper_bound(Elementos.begin(), Elementos.end(), &obj, menor), &obj);
}

std::vector<Sortable*>::const_iterator Btree::busca(const Sortable& clave) const {
  // Elements that are neither below nor above the key may still differ from it.
  auto it = std::lower_bound(Elementos.begin(), Elementos.end(), &clave, menor);
  // Walks the run of ties only: among 3, 5a, 5b, 8, a search for 5b starts at 5a and would stop at
  // 8.
  for (; it != Elementos.end() && !(clave < **it); ++it)
    if (**it == clave) return it;
  return Elementos.end();
}

int Btree::detach(const Sortable& clave, Borrado como) {
  auto it = busca(clave);
  if (it == Elementos.end()) return 0;
  Sortable* guardado = *it;
  Elementos.erase(it);
  if (borra(como)) delete guardado;
  return 1;
}

Object& Btree::findMember(const Sortable& clave) const {
  auto it = busca(clave);
  return it == Elementos.end() ? NOOBJECT : **it;
}

void Btree::flush(Borrado como) {
  std::vector<Sortable*> sueltos;
  // Emptied before deleting, so no destructor sees dangling pointers in Elementos.
  sueltos.swap(Elementos);
  if (borra(como))
    for (Sortable* o : sueltos) delete o;
}
