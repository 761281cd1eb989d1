/*
 * Keeps pointers sorted by binary search on insertion; lookup and removal share one search that
 * narrows by order first and then decides by equality.
 */
#include "containers/Btree.h"

#include <algorithm>
#include <ostream>

namespace {

bool menor(const Sortable* a, const Sortable* b) { return *a < *b; }

}  // namespace

void Btree::add(Sortable& obj) {
  Elementos.insert(std::upper_bound(Elementos.begin(), Elementos.end(), &obj, menor), &obj);
}

std::vector<Sortable*>::const_iterator Btree::busca(const Sortable& clave) const {
  // Elements that are neither below nor above the key may still differ from it.
  auto it = std::lower_bound(Elementos.begin(), Elementos.end(), &clave, menor);
  // Walks the run of elements tied with the key and stops at the first one above it, since the
  // order rules out a match further on.
  for (; it != Elementos.end() && !(clave < **it); ++it)
    if (**it == clave) return it;
  return Elementos.end();
}

int Btree::detach(const Sortable& clave, Borrado como) {
  auto it = busca(clave);
  if (it == Elementos.end()) return 0;
  suelta(it, como);
  return 1;
}

Object& Btree::findMember(const Sortable& clave) const {
  auto it = busca(clave);
  return it == Elementos.end() ? NOOBJECT : **it;
}
