#include "MESPARC.h"

#include <cstdint>

namespace {

struct Visita {
  iterFuncType accion;
  void* arg;
};

void visitaVector(Object& vector, void* arg) {
  auto* v = static_cast<Visita*>(arg);
  vector.forEach(v->accion, v->arg);
}

bool esNinguno(const Object& o) { return &o == &NOOBJECT; }

MesparcVec& comoVector(Object& o) { return static_cast<MesparcVec&>(o); }

}  // namespace

Mesparc::~Mesparc() {
  Filas.flush();
  Columnas.flush();
}

Object& Mesparc::fila(std::uint16_t f) const { return Filas.findMember(MesparcVec(f)); }

Object& Mesparc::columna(std::uint16_t c) const { return Columnas.findMember(MesparcVec(c)); }

Object& Mesparc::elemento(std::uint16_t f, std::uint16_t c) const {
  Object& vector = fila(f);
  return esNinguno(vector) ? NOOBJECT : comoVector(vector)[c];
}

int Mesparc::add(MesparcElem& elem) {
  // The count is 16 bits wide; one more element would make it lie.
  if (NumElems == UINT16_MAX) return 0;
  Object& filaHallada = fila(elem.getnFil());
  Object& columnaHallada = columna(elem.getnCol());
  // Both checks come before any insertion, so a refusal leaves no trace of 'elem'.
  if (!esNinguno(filaHallada) && comoVector(filaHallada).getVec().hasMember(elem)) return 0;
  if (!esNinguno(columnaHallada) && comoVector(columnaHallada).getVec().hasMember(elem)) return 0;

  MesparcVec* filaVec = esNinguno(filaHallada) ? nullptr : &comoVector(filaHallada);
  if (filaVec == nullptr) {
    filaVec = new MesparcVec(elem.getnFil());
    filaVec->getVec().ponDueno(false);  // the column deletes the element, once
    Filas.add(*filaVec);
  }
  filaVec->getVec().add(elem);

  MesparcVec* columnaVec = esNinguno(columnaHallada) ? nullptr : &comoVector(columnaHallada);
  if (columnaVec == nullptr) {
    columnaVec = new MesparcVec(elem.getnCol());
    Columnas.add(*columnaVec);
  }
  columnaVec->getVec().add(elem);
  ++NumElems;
  return 1;
}

int Mesparc::detach(const MesparcElem& elem) {
  // Copied first: 'elem' may be the stored element, deleted below.
  const std::uint16_t f = elem.getnFil();
  const std::uint16_t c = elem.getnCol();
  Object& filaHallada = fila(f);
  if (esNinguno(filaHallada)) return 0;
  MesparcVec& filaVec = comoVector(filaHallada);
  Object& guardado = filaVec.getVec().findMember(elem);
  if (esNinguno(guardado)) return 0;
  Object& columnaHallada = columna(c);
  if (esNinguno(columnaHallada)) return 0;
  MesparcVec& columnaVec = comoVector(columnaHallada);

  filaVec.getVec().detach(guardado, Borrado::nunca);
  if (filaVec.getVec().isEmpty()) Filas.detach(filaVec, Borrado::siempre);
  columnaVec.getVec().detach(guardado, Borrado::siempre);
  --NumElems;
  if (columnaVec.getVec().isEmpty()) Columnas.detach(columnaVec, Borrado::siempre);
  return 1;
}

void Mesparc::forEach(iterFuncType accion, void* arg) {
  Visita v{accion, arg};
  Filas.forEach(visitaVector, &v);
}

int Mesparc::cambiar(std::uint16_t idVie, std::uint16_t idNue) {
  if (!esNinguno(fila(idNue)) || !esNinguno(columna(idNue))) return 0;
  Object& filaVieja = fila(idVie);
  if (!esNinguno(filaVieja)) {
    filaVieja.forEach(funCamNFil, &idNue);
    comoVector(filaVieja).setnVec(idNue);
  }
  Object& columnaVieja = columna(idVie);
  if (!esNinguno(columnaVieja)) {
    columnaVieja.forEach(funCamNCol, &idNue);
    comoVector(columnaVieja).setnVec(idNue);
  }
  return 1;
}

void funCamNFil(Object& elem, void* arg) {
  static_cast<MesparcElem&>(elem).setnFil(*static_cast<std::uint16_t*>(arg));
}

void funCamNCol(Object& elem, void* arg) {
  static_cast<MesparcElem&>(elem).setnCol(*static_cast<std::uint16_t*>(arg));
}
