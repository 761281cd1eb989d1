// The sparse matrix of the designer's connections: each element is stored once
// and reached both from its row (connections leaving a neuron) and from its column
// (connections entering it).
#pragma once

#include <cstdint>
#include <unordered_map>

#include "containers/List.h"
#include "designer/model/MesparcElem.h"
#include "designer/model/MesparcVec.h"

namespace vexdra {

class Mesparc {
 public:
  // An empty matrix.
  Mesparc() = default;
  // Drops the rows first (they do not own the elements), then the columns, which
  // delete every element.
  ~Mesparc();
  Mesparc(const Mesparc&) = delete;
  Mesparc& operator=(const Mesparc&) = delete;

  // 1: 'elem' itself is stored and now owned by the matrix; 0: an element with
  // the same row and column is there (or the count is full) and the caller keeps 'elem'.
  int add(MesparcElem& elem);
  // 1: the stored element with elem's row and column was removed and deleted;
  // 0: there is none. 'elem' may be a key; if it is the stored element, it is gone.
  int detach(const MesparcElem& elem);
  // Row vector 'f', or the no-object value when row 'f' holds nothing.
  Object& fila(std::uint16_t f) const;
  // Column vector 'c', or the no-object value when column 'c' holds nothing.
  Object& columna(std::uint16_t c) const;
  // Element 'c' of row 'f', or the no-object value; safe for any row number,
  // since the subscript is never applied to the no-object value itself.
  Object& elemento(std::uint16_t f, std::uint16_t c) const;
  // Calls accion(element, arg) once per element: rows newest first, and within
  // a row elements newest first.
  void forEach(iterFuncType accion, void* arg);
  // Renumbers row and column 'idVie' to 'idNue'; 0 (nothing changed) when
  // 'idNue' is in use as a row or a column, else 1.
  int cambiar(std::uint16_t idVie, std::uint16_t idNue);
  std::uint16_t getNumElems() const { return NumElems; }

 private:
  static std::uint32_t clave(std::uint16_t f, std::uint16_t c) {
    return (std::uint32_t{f} << 16) | c;
  }
  MesparcVec* vectorNuevo(std::uint16_t n, bool dueno, List& lista,
                          std::unordered_map<std::uint16_t, MesparcVec*>& indice);
  void renumera(std::uint16_t idVie, std::uint16_t idNue);

  List Filas;     // owns the row vectors; its order is the visiting order
  List Columnas;  // owns the column vectors
  std::uint16_t NumElems = 0;
  // Indexes over the lists, so that a block connection of thousands of elements
  // does not scan every row and column per element. They hold no ownership.
  std::unordered_map<std::uint16_t, MesparcVec*> IndiceFilas;
  std::unordered_map<std::uint16_t, MesparcVec*> IndiceColumnas;
  std::unordered_map<std::uint32_t, MesparcElem*> IndiceElems;
};

// Sets the element's row number to the uint16 at 'arg'.
void funCamNFil(Object& elem, void* arg);
// Sets the element's column number to the uint16 at 'arg'.
void funCamNCol(Object& elem, void* arg);

}  // namespace vexdra
