// The design network's neurons, ordered by ID, and the register of IDs in use.
// This collection alone hands out neuron IDs: the smallest free one first.
#pragma once

#include <cstdint>

#include "designer/model/BITARRAY.h"
#include "containers/Btree.h"
#include "designer/model/NeuronaDis.h"

namespace vexdra {

// The highest neuron ID: the ID register has 1000 words and bit 0 is never used.
inline constexpr std::uint16_t kMaxIdNeurona = 15999;

class ColeccionNeuDis {
 public:
  // No neurons, every ID free.
  ColeccionNeuDis();
  ColeccionNeuDis(const ColeccionNeuDis&) = delete;
  ColeccionNeuDis& operator=(const ColeccionNeuDis&) = delete;

  // Stores a copy of 'Origen' under the smallest free ID (its own ID is ignored)
  // and returns that ID; 0, storing nothing, when no ID is free.
  std::uint16_t addNeurona(const Neurona& Origen);
  // Frees ID 'id' and deletes its neuron.
  void delNeurona(std::uint16_t id);
  // The stored neuron with ID 'Iden', changeable in place except for its ID; for an
  // ID not in use, a neuron of zeros (ID 0) that belongs to no network.
  Neurona& findNeurona(std::uint16_t Iden);
  // From 'cero' up: 'cero' becomes the lowest free ID and 'uno' the lowest used ID
  // above it; both equal when no used ID lies above the gap. Unchanged when no
  // ID is free from 'cero' on.
  void corrimiento(std::uint16_t& cero, std::uint16_t& uno) const;
  // Neuron 'uno' becomes neuron 'cero'. Keeps the order only when every ID between
  // them is free, as corrimiento leaves them.
  void compacta(std::uint16_t cero, std::uint16_t uno);
  std::uint16_t getNumElems() const {
    return static_cast<std::uint16_t>(Neu_Repre.getItemsInContainer());
  }
  // Calls accion(neuron, arg) for every NeuronaDis in ascending ID order.
  void forEach(iterFuncType accion, void* arg) { Neu_Repre.forEach(accion, arg); }
  // Whether ID 'id' is in use.
  bool enUso(std::uint16_t id) const { return id != 0 && RepreID.bit(id); }

 private:
  NeuronaDis* busca(std::uint16_t id) const;

  Btree Neu_Repre;  // owns the neurons
  BitArray RepreID{1000};
  Neurona Cero;  // handed out for IDs not in use; zeroed before each use
};

}  // namespace vexdra
