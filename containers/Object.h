// The object protocol of the containers: class identifier, name, hash, equality,
// printing and per-element actions. Qt-free.
#pragma once

#include <cstdint>
#include <iosfwd>

using classType = std::uint16_t;
using hashValueType = std::uint16_t;

class Object;
// An action applied to each element of a container.
using iterFuncType = void (*)(Object&, void*);
// A condition tested on each element of a container.
using condFuncType = int (*)(const Object&, void*);

class Object {
 public:
  virtual ~Object() = default;
  // The class identifier; equal objects share it.
  virtual classType isA() const = 0;
  // The class name.
  virtual const char* nameOf() const = 0;
  virtual hashValueType hashValue() const = 0;
  // True when 'obj' (already known to be of the same class) is equal to this one.
  virtual int isEqual(const Object& obj) const = 0;
  virtual int isSortable() const { return 0; }
  virtual int isAssociation() const { return 0; }
  // Applies 'accion' to this object; containers apply it to their elements.
  virtual void forEach(iterFuncType accion, void* args) { accion(*this, args); }
  // This object when it meets 'condicion', else the no-object value.
  virtual Object& firstThat(condFuncType condicion, void* args) const;
  virtual Object& lastThat(condFuncType condicion, void* args) const;
  // Writes a text form of the object.
  virtual void printOn(std::ostream& s) const = 0;

  // The distinguished value that failed look-ups return.
  static Object& ninguno();
};

// Same class identifier and isEqual.
bool operator==(const Object& a, const Object& b);
inline bool operator!=(const Object& a, const Object& b) { return !(a == b); }
std::ostream& operator<<(std::ostream& s, const Object& obj);

// The no-object value, for comparisons: obj == NOOBJECT.
#define NOOBJECT (Object::ninguno())

// Objects with an order.
class Sortable : public Object {
 public:
  int isSortable() const override { return 1; }
  // True when this object comes before 'obj' (of the same class).
  virtual int isLessThan(const Object& obj) const = 0;
};

inline bool operator<(const Sortable& a, const Sortable& b) {
  return a.isA() == b.isA() && a.isLessThan(b);
}
