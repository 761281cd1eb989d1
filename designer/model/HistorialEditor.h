// The undo history of one editing window: the state before each step that changed
// the network, exchanged with the state in use on undo and redo, and the step a
// save left the network at. Qt-free; the editor captures and restores the states.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/GRILLA.h"
#include "core/RedNeu.h"

namespace vexdra {

// A connection as the history keeps it: half the size of the record with its table.
struct ConexionGuardada {
  double peso;
  std::uint16_t desde;
  std::uint16_t hasta;
  std::uint8_t fija;
};

// Everything an undo step gives back: the network, the grid, the selection and
// the remembered origin block.
struct InstantaneaEditor {
  std::vector<Neurona> neuronas;             // ascending ID order, IDs kept
  // In the order the matrix visits them; shared by the states of consecutive steps
  // that did not change the connections, so that a step on the neurons or the grid
  // alone does not copy 65535 connections.
  std::shared_ptr<const std::vector<ConexionGuardada>> conexiones;
  std::unique_ptr<Grilla> grilla;
  PosGrilla selTL{-1, -1};
  PosGrilla selBR{-1, -1};
  std::vector<std::uint16_t> primerBloque;
  // The memory it holds (connections shared with other states counted in each).
  std::size_t bytes() const;
};

// The memory the history of one window may hold; older steps go first, but the
// last kPasosMinimos steps always stay.
inline constexpr std::size_t kMemoriaHistorial = std::size_t{128} << 20;
inline constexpr std::size_t kPasosMinimos = 100;

class HistorialEditor {
 public:
  // An empty history whose clean point is the state in use.
  explicit HistorialEditor(std::size_t memoria = kMemoriaHistorial) : memoria_(memoria) {}

  // A step named 'nombre' was made from the state 'antes': it becomes the step to
  // undo, and the steps that were undone are forgotten.
  void anota(std::string nombre, InstantaneaEditor antes);
  // Exchanges 'actual' with the state before the step to undo; false when none.
  bool deshace(InstantaneaEditor& actual);
  // Exchanges 'actual' with the state after the step to redo; false when none.
  bool rehace(InstantaneaEditor& actual);
  // The state in use is the one in the file (a save or a load).
  void marcaLimpio() { limpio_ = indice_; }
  // True while the state in use is the one marked clean.
  bool enLimpio() const { return limpio_ == indice_; }
  // Forgets every step; the state in use is clean.
  void vacia();

  bool puedeDeshacer() const { return indice_ > 0; }
  bool puedeRehacer() const { return indice_ < pasos_.size(); }
  // The name of the step to undo ("" when none).
  std::string nombreDeshacer() const;
  // The name of the step to redo ("" when none).
  std::string nombreRehacer() const;
  // How many steps can be undone and how much memory all steps hold.
  std::size_t pasosDeshacibles() const { return indice_; }
  std::size_t memoria() const { return bytes_; }

 private:
  struct Paso {
    std::string nombre;
    InstantaneaEditor estado;  // before the step while undoable, after it once undone
  };
  void recorta();

  std::deque<Paso> pasos_;
  std::size_t indice_ = 0;  // steps [0, indice_) can be undone
  std::optional<std::size_t> limpio_ = 0;
  std::size_t bytes_ = 0;
  std::size_t memoria_;
};

}  // namespace vexdra
