// What the containers share: the choice of deleting what they drop, ownership of
// the elements, and the walks of the object protocol over the stored sequence.
// Qt-free.
#pragma once

#include <algorithm>
#include <cstdint>
#include <ostream>

#include "containers/Object.h"

// Whether a container deletes an object it drops.
enum class Borrado {
  nunca,     // never: the caller keeps the object
  siempre,   // always: the stored object is deleted
  siEsDueno  // only when the container owns its elements (the default)
};

// Class identifiers of the containers.
inline constexpr classType kClaseList = 1;
inline constexpr classType kClaseBtree = 2;

// A container of object pointers kept in 'Secuencia' (a standard sequence), in the
// order its walks visit them. The derived class decides where elements go.
template <typename Secuencia>
class Contenedor : public Object {
 public:
  Contenedor() = default;
  // Drops every element, deleting them when the container owns them.
  ~Contenedor() override { flush(); }
  Contenedor(const Contenedor&) = delete;
  Contenedor& operator=(const Contenedor&) = delete;

  hashValueType hashValue() const override { return 0; }
  // The same elements (by identity) in the same order; the class was already
  // found equal by operator==.
  int isEqual(const Object& obj) const override {
    auto otro = dynamic_cast<const Contenedor*>(&obj);
    return otro != nullptr && otro->Elementos == Elementos;
  }
  // Applies 'accion' to every element in order.
  void forEach(iterFuncType accion, void* args) override {
    for (Object* o : Elementos) accion(*o, args);
  }
  // The first element in order that meets 'condicion', or the no-object value.
  Object& firstThat(condFuncType condicion, void* args) const override {
    auto it = std::find_if(Elementos.begin(), Elementos.end(),
                           [&](const Object* o) { return condicion(*o, args) != 0; });
    return it == Elementos.end() ? NOOBJECT : **it;
  }
  // The last such element, or the no-object value.
  Object& lastThat(condFuncType condicion, void* args) const override {
    auto it = std::find_if(Elementos.rbegin(), Elementos.rend(),
                           [&](const Object* o) { return condicion(*o, args) != 0; });
    return it == Elementos.rend() ? NOOBJECT : **it;
  }
  // Each element's printed form in order, each preceded by a blank.
  void printOn(std::ostream& s) const override {
    for (const Object* o : Elementos) s << ' ' << *o;
  }

  // Whether dropped elements are deleted by default.
  bool esDueno() const { return Dueno; }
  // Turns ownership of the elements on or off.
  void ponDueno(bool dueno) { Dueno = dueno; }
  bool isEmpty() const { return Elementos.empty(); }
  std::uint32_t getItemsInContainer() const { return static_cast<std::uint32_t>(Elementos.size()); }
  // Removes every element, deleting them as 'como' and the ownership say.
  void flush(Borrado como = Borrado::siEsDueno) {
    // Taken out first so that a destructor reaching back into this container finds it empty.
    Secuencia sueltos;
    sueltos.swap(Elementos);
    if (borra(como))
      for (Object* o : sueltos) delete o;
  }

 protected:
  // Whether an element dropped as 'como' is deleted.
  bool borra(Borrado como) const {
    return como == Borrado::siempre || (como == Borrado::siEsDueno && Dueno);
  }
  // Takes 'pos' out of the sequence and deletes the element as 'como' says.
  void suelta(typename Secuencia::const_iterator pos, Borrado como) {
    Object* guardado = *pos;
    Elementos.erase(pos);
    if (borra(como)) delete guardado;
  }

  Secuencia Elementos;

 private:
  bool Dueno = true;
};
