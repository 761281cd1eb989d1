/*
 * Supplies the protocol's defaults for an object that is not a container, which acts as a sequence
 * of one, and the single value that stands for no object.
 */
#include "Object.h"

#include <ostream>

namespace {

// The no-object value: equal only to itself, prints as "Error".
class NingunObjeto final : public Object {
 public:
  classType isA() const override { return 0; }
  const char* nameOf() const override { return "Error"; }
  hashValueType hashValue() const override { return 0; }
  int isEqual(const Object& obj) const override { return &obj == this; }
  void forEach(iterFuncType, void*) override {}
  void printOn(std::ostream& s) const override { s << nameOf(); }
};

}  // namespace

Object& Object::ninguno() {
  // Created on the first call and shared by all later ones, so callers can recognise it by
  // address.
  static NingunObjeto unico;
  return unico;
}

Object& Object::firstThat(condFuncType condicion, void* args) const {
  return condicion(*this, args) ? const_cast<Object&>(*this) : ninguno();
}

Object& Object::lastThat(condFuncType condicion, void* args) const {
  return firstThat(condicion, args);
}

bool operator==(const Object& a, const Object& b) {
  // Classes are compared first, so isEqual is reached only when both identifiers match.
  return a.isA() == b.isA() && a.isEqual(b);
}

std::ostream& operator<<(std::ostream& s, const Object& obj) {
  obj.printOn(s);
  return s;
}
