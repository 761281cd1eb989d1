/*
 * Keeps one deque of states split by indice_: steps below it can be undone, the rest redone.
 * deshace and rehace swap the caller's state with the stored one, so a single slot serves both
 * directions. bytes_ must follow each change to a stored state, because recorta trims by it.
 */
#include "designer/model/HistorialEditor.h"

#include <utility>

namespace vexdra {

std::size_t InstantaneaEditor::bytes() const {
  return sizeof(*this) + neuronas.capacity() * sizeof(Neurona) +
         (conexiones ? conexiones->capacity() * sizeof(ConexionGuardada) : 0) +
         (grilla ? sizeof(Grilla) : 0) +
         primerBloque.capacity() * sizeof(std::uint16_t);
}

void HistorialEditor::anota(std::string nombre, InstantaneaEditor antes) {
  // A new step after undoing forgets the undone ones; a clean point among them
  // can no longer be reached.
  while (pasos_.size() > indice_) {
    bytes_ -= pasos_.back().estado.bytes();
    pasos_.pop_back();
  }
  if (limpio_ && *limpio_ > indice_) limpio_.reset();
  bytes_ += antes.bytes();
  pasos_.push_back(Paso{std::move(nombre), std::move(antes)});
  ++indice_;
  recorta();
}

void HistorialEditor::recorta() {
  // Only anota calls this, with indice_ equal to the number of steps, so the decrement below
  // cannot pass zero.
  while (bytes_ > memoria_ && pasos_.size() > kPasosMinimos) {
    bytes_ -= pasos_.front().estado.bytes();
    pasos_.pop_front();
    --indice_;
    if (limpio_) {
      // Clean point 0 is the state just dropped, so it is out of reach; a later one moves down
      // with the indices.
      if (*limpio_ == 0) limpio_.reset();
      else --*limpio_;
    }
  }
}

bool HistorialEditor::deshace(InstantaneaEditor& actual) {
  if (!puedeDeshacer()) return false;
  Paso& paso = pasos_[--indice_];
  // Taken off before the swap and added after it, since the two states may differ in size.
  bytes_ -= paso.estado.bytes();
  std::swap(paso.estado, actual);
  bytes_ += paso.estado.bytes();
  return true;
}

bool HistorialEditor::rehace(InstantaneaEditor& actual) {
  if (!puedeRehacer()) return false;
  Paso& paso = pasos_[indice_++];
  bytes_ -= paso.estado.bytes();
  std::swap(paso.estado, actual);
  bytes_ += paso.estado.bytes();
  return true;
}

void HistorialEditor::vacia() {
  pasos_.clear();
  indice_ = 0;
  limpio_ = 0;
  bytes_ = 0;
}

std::string HistorialEditor::nombreDeshacer() const {
  return puedeDeshacer() ? pasos_[indice_ - 1].nombre : std::string();
}

std::string HistorialEditor::nombreRehacer() const {
  return puedeRehacer() ? pasos_[indice_].nombre : std::string();
}

}  // namespace vexdra
