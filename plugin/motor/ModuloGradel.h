// The state one loaded Gradel library keeps behind its entry points: the network
// being trained and the two pattern sets. Qt-free, so tests drive it directly.
#pragma once

#include <cstdint>
#include <memory>

#include "anfitrion/contrato/GradelAPI.h"
#include "core/PATRONES.h"
#include "plugin/motor/RedNeuEntBP.h"

namespace gradel {

// Result codes of inicializaRed: the contract's.
enum CodigoRed : std::uint16_t {
  RedOk = INICIALIZARED_CARGADA,
  RedSinMemoria = INICIALIZARED_SIN_MEMORIA,
  RedNoMulticapa = INICIALIZARED_NO_MULTICAPA,
  RedFormatoIncompatible = INICIALIZARED_FORMATO_INCOMPATIBLE,
};

// The record the parameter dialog edits.
struct Estructura {
  float eta;    // learning rate
  float alpha;  // momentum
};

class ModuloGradel {
 public:
  // Reads, checks and orders a network file; a code of CodigoRed. On 3 the network
  // loaded before stays loaded; on 1 or 2 none is.
  std::uint16_t inicializaRed(const char* archivo);
  // Loads the training set (tipo 0) or the generalization set; 0, a code of the
  // pattern file, or 5 when the rows do not fit the network (or none is loaded).
  std::uint16_t inicializaPat(const char* NA, std::int16_t tipo);
  // Random trainable weights and thresholds; nothing without a network.
  void inicializaPeso();
  // The same from the generator seeded with 'semilla'.
  void inicializaPeso(std::uint32_t semilla);
  // One training iteration; leaves both errors alone when there is nothing to train.
  void iteracion(float& errorRMS, float& errorMAX);
  // The generalization error; 0.5 without a usable generalization set.
  float errorGeneraliza();
  // Writes the network with the plug-in's count layout; nothing without a network.
  void salvar(const char* NA);
  // The network's learning parameters; the defaults without a network.
  Estructura parametros() const;
  // Sets the network's learning parameters; nothing without a network.
  void putParametros(const Estructura& datos);

  // The network being trained, or null.
  RedNeuEntBP* red() { return RedCargada ? Red.get() : nullptr; }
  // True when a set of that kind (0 training, else generalization) is loaded.
  bool hayPatrones(std::int16_t tipo) const { return tipo ? PatGenCargado : PatCargado; }
  // The set of that kind when it is loaded and fits the network, or null: what an
  // algorithm with its own iteration trains on.
  Patrones* patrones(std::int16_t tipo);

 private:
  bool encaja(const Patrones& patrones) const;

  std::unique_ptr<RedNeuEntBP> Red;
  int RedCargada = 0;
  std::unique_ptr<Patrones> Patron;
  int PatCargado = 0;
  std::unique_ptr<Patrones> PatronGen;
  int PatGenCargado = 0;
};

}  // namespace gradel
