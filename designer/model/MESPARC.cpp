/*
 * Stores each element in two lists, one for its row and one for its column, with hash indexes over
 * both and over the (row, column) pairs. add, detach and renumera must keep the lists, the indexes
 * and NumElems in step. A row or column vector exists only while it holds elements: add makes it
 * on first use and detach drops it when it empties. Columns own the elements, rows only refer to
 * them.
 */
#include "designer/model/MESPARC.h"

#include <cstdint>
#include <vector>

namespace vexdra {

namespace {

struct Visita {
  iterFuncType accion;
  void* arg;
};

void visitaVector(Object& vector, void* arg) {
  auto* v = static_cast<Visita*>(arg);
  vector.forEach(v->accion, v->arg);
}

// Looks up with find because operator[] would insert a null entry for a missing key, and cambiar
// would then take that number as in use.
template <typename Mapa>
auto busca(const Mapa& mapa, typename Mapa::key_type k) -> typename Mapa::mapped_type {
  auto it = mapa.find(k);
  return it == mapa.end() ? nullptr : it->second;
}

void recoge(Object& elem, void* arg) {
  static_cast<std::vector<MesparcElem*>*>(arg)->push_back(static_cast<MesparcElem*>(&elem));
}

}  // namespace

Mesparc::~Mesparc() {
  Filas.flush();
  Columnas.flush();
}

Object& Mesparc::fila(std::uint16_t f) const {
  MesparcVec* v = busca(IndiceFilas, f);
  return v == nullptr ? NOOBJECT : *v;
}

Object& Mesparc::columna(std::uint16_t c) const {
  MesparcVec* v = busca(IndiceColumnas, c);
  return v == nullptr ? NOOBJECT : *v;
}

Object& Mesparc::elemento(std::uint16_t f, std::uint16_t c) const {
  // The row fills the high 16 bits of the key: row 2, column 5 gives 2 * 65536 + 5 = 131077, so no
  // two pairs share a key.
  MesparcElem* e = busca(IndiceElems, clave(f, c));
  return e == nullptr ? NOOBJECT : *e;
}

MesparcVec* Mesparc::vectorNuevo(std::uint16_t n, bool dueno, List& lista,
                                 std::unordered_map<std::uint16_t, MesparcVec*>& indice) {
  auto* v = new MesparcVec(n);
  // Ownership is set while the vector is still empty, before add puts the first element in.
  v->getVec().ponDueno(dueno);
  lista.add(*v);
  indice[n] = v;
  return v;
}

int Mesparc::add(MesparcElem& elem) {
  // The count is 16 bits wide; one more element would make it lie.
  if (NumElems == UINT16_MAX) return 0;
  const std::uint16_t f = elem.getnFil();
  const std::uint16_t c = elem.getnCol();
  // One element per (row, column): checked before anything changes, so a
  // refusal leaves no trace of 'elem'.
  if (!IndiceElems.emplace(clave(f, c), &elem).second) return 0;
  MesparcVec* filaVec = busca(IndiceFilas, f);
  // A row does not own its elements: the column deletes each one, once.
  if (filaVec == nullptr) filaVec = vectorNuevo(f, false, Filas, IndiceFilas);
  filaVec->getVec().add(elem);
  MesparcVec* columnaVec = busca(IndiceColumnas, c);
  if (columnaVec == nullptr) columnaVec = vectorNuevo(c, true, Columnas, IndiceColumnas);
  columnaVec->getVec().add(elem);
  ++NumElems;
  return 1;
}

int Mesparc::detach(const MesparcElem& elem) {
  // Copied first: 'elem' may be the stored element, deleted below.
  const std::uint16_t f = elem.getnFil();
  const std::uint16_t c = elem.getnCol();
  auto hallado = IndiceElems.find(clave(f, c));
  if (hallado == IndiceElems.end()) return 0;
  MesparcElem* guardado = hallado->second;
  MesparcVec* filaVec = busca(IndiceFilas, f);
  MesparcVec* columnaVec = busca(IndiceColumnas, c);
  IndiceElems.erase(hallado);

  // The row lets go of the element without deleting it, while the pointer is still valid; the
  // column's detach then deletes it. In the other order the row would be left searching for a
  // deleted element.
  filaVec->getVec().detachExacto(*guardado, Borrado::nunca);
  if (filaVec->getVec().isEmpty()) {
    IndiceFilas.erase(f);
    Filas.detachExacto(*filaVec, Borrado::siempre);
  }
  columnaVec->getVec().detachExacto(*guardado, Borrado::siempre);
  --NumElems;
  if (columnaVec->getVec().isEmpty()) {
    IndiceColumnas.erase(c);
    Columnas.detachExacto(*columnaVec, Borrado::siempre);
  }
  return 1;
}

void Mesparc::forEach(iterFuncType accion, void* arg) {
  Visita v{accion, arg};
  // Going through the rows alone reaches each element once, since each one is also in a column.
  Filas.forEach(visitaVector, &v);
}

int Mesparc::cambiar(std::uint16_t idVie, std::uint16_t idNue) {
  // Vectors exist only while they hold elements, so being in an index means being in use. An
  // 'idVie' that holds nothing still gives 1, with nothing to renumber.
  if (IndiceFilas.count(idNue) != 0 || IndiceColumnas.count(idNue) != 0) return 0;
  renumera(idVie, idNue);
  return 1;
}

void Mesparc::renumera(std::uint16_t idVie, std::uint16_t idNue) {
  MesparcVec* filaVec = busca(IndiceFilas, idVie);
  MesparcVec* columnaVec = busca(IndiceColumnas, idVie);
  // Every element of the row and the column changes its key; (idVie, idVie) is in both.
  std::vector<MesparcElem*> tocados;
  if (filaVec != nullptr) filaVec->forEach(recoge, &tocados);
  if (columnaVec != nullptr) columnaVec->forEach(recoge, &tocados);
  // The old keys must go while the elements still carry their old numbers, as the key is computed
  // from them. An element collected twice is simply not found the second time.
  for (MesparcElem* e : tocados) IndiceElems.erase(clave(e->getnFil(), e->getnCol()));
  if (filaVec != nullptr) {
    // Renumbering 3 to 7 turns (3,3) into (7,3) here and into (7,7) in the column pass.
    filaVec->forEach(funCamNFil, &idNue);
    filaVec->setnVec(idNue);
    IndiceFilas.erase(idVie);
    IndiceFilas[idNue] = filaVec;
  }
  if (columnaVec != nullptr) {
    columnaVec->forEach(funCamNCol, &idNue);
    columnaVec->setnVec(idNue);
    IndiceColumnas.erase(idVie);
    IndiceColumnas[idNue] = columnaVec;
  }
  // Keys are written back only after both passes, when row and column numbers are final; writing
  // (7,7) twice stores the same pointer.
  for (MesparcElem* e : tocados) IndiceElems[clave(e->getnFil(), e->getnCol())] = e;
}

void funCamNFil(Object& elem, void* arg) {
  static_cast<MesparcElem&>(elem).setnFil(*static_cast<std::uint16_t*>(arg));
}

void funCamNCol(Object& elem, void* arg) {
  static_cast<MesparcElem&>(elem).setnCol(*static_cast<std::uint16_t*>(arg));
}

}  // namespace vexdra
