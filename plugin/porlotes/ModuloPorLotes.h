// The state one loaded batch-algorithm library keeps behind its entry points: the
// network and pattern sets as Gradel loads, checks and saves them, the batch gradient
// over the training set and the library's learning rule. Qt-free, so tests drive it.
#pragma once

#include <cstdint>
#include <memory>

#include "plugin/motor/ModuloGradel.h"
#include "plugin/porlotes/GradientePorLotes.h"
#include "plugin/porlotes/ReglaPorLotes.h"

namespace gradel {

class ModuloPorLotes {
 public:
  // A module learning by 'regla'.
  explicit ModuloPorLotes(std::unique_ptr<ReglaPorLotes> regla) : Regla(std::move(regla)) {}

  // Loads a network as Gradel does (the same codes); a new network starts with the
  // rule's initial parameters and an empty memory.
  std::uint16_t inicializaRed(const char* archivo);
  // As Gradel's.
  std::uint16_t inicializaPat(const char* NA, std::int16_t tipo) { return Base.inicializaPat(NA, tipo); }
  // Random weights as Gradel draws them; the rule forgets what it learnt.
  void inicializaPeso();
  // The same from the generator seeded with 'semilla'.
  void inicializaPeso(std::uint32_t semilla);
  // One batch iteration over the training set: errors as Gradel measures them on the
  // weights before the change; nothing without a network and a fitting set.
  void iteracion(float& errorRMS, float& errorMAX);
  // As Gradel's.
  float errorGeneraliza() { return Base.errorGeneraliza(); }
  // As Gradel's.
  void salvar(const char* NA) { Base.salvar(NA); }
  // The threads an iteration computes with (0: one per core at hand, at most four).
  void putHilos(unsigned hilos);

  // The network being trained, or null.
  RedNeuEntBP* red() { return Lista ? Base.red() : nullptr; }
  // The rule, with its parameters.
  ReglaPorLotes& regla() { return *Regla; }
  // The threads an iteration computes with.
  unsigned hilos() const { return Gradiente ? Gradiente->hilos() : 1; }

 private:
  std::size_t entrenables() { return std::size_t(Base.red()->numConexiones()) + Base.red()->numNeuronas(); }

  ModuloGradel Base;
  std::unique_ptr<ReglaPorLotes> Regla;
  std::unique_ptr<GradientePorLotes> Gradiente;
  unsigned Hilos = 0;
  // The network loaded and its gradient prepared.
  bool Lista = false;
};

}  // namespace gradel
