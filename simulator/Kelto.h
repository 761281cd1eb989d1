// The simulation networks: flat arrays of neurons and connections, each neuron
// knowing the contiguous run of connections that feed it. The generated stand-alone
// programs compile against these names, so they are part of the interface.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "../containers/Object.h"
#include "../core/OrdenRed.h"
#include "../core/RedNeu.h"

namespace simulacion {
struct Plan;
}

// Class identifiers the containers report for the two element types.
inline constexpr classType kClaseNeuronaSim = 0x4B01;
inline constexpr classType kClaseConexionSim = 0x4B02;

// A neuron of a simulation network: its output and the run of incoming connections.
class NeuronaSim : public Neurona, public Object {
 public:
  // Every member 0, the logistic activation.
  NeuronaSim();
  // Copies the stored fields of 'origen', takes the four range values, outputs 0,
  // and chooses the activation function from FuncActiva.
  NeuronaSim(const Neurona& origen, std::uint16_t nEnt, std::uint16_t apunEnt,
             std::uint16_t nSal, std::uint16_t apunSal);

  // The current output.
  float getSalida() const { return salida; }

  classType isA() const override { return kClaseNeuronaSim; }
  const char* nameOf() const override { return "NeuronaSim"; }
  hashValueType hashValue() const override { return ID; }
  // Same identifier.
  int isEqual(const Object& obj) const override;
  // "ID Umbral Tipo FuncActiva FijoUmbral X Y", a line end, "sal:" and the output.
  void printOn(std::ostream& s) const override;

  float salida = 0.0f;
  float anterior = 0.0f;
  std::uint16_t nConexionesEnt = 0;
  std::uint16_t apunConexionesEnt = 0;
  std::uint16_t nConexionesSal = 0;
  std::uint16_t apunConexionesSal = 0;
  FuncionTransferencia funcTransf = funcSigmoide;
};

// A connection of a simulation network.
class ConexionSim : public Conexion, public Object {
 public:
  // Every member 0.
  ConexionSim() = default;
  // Copies desde, hasta, peso and fija.
  explicit ConexionSim(const Conexion& origen);

  classType isA() const override { return kClaseConexionSim; }
  const char* nameOf() const override { return "ConexionSim"; }
  hashValueType hashValue() const override;
  // Same endpoints.
  int isEqual(const Object& obj) const override;
  // "desde hasta peso fija" and a line end.
  void printOn(std::ostream& s) const override;

  float anterior = 0.0f;
};

// The activation of the neuron at position p from the current outputs: the plain
// pass's arithmetic, one addition after another, each rounded to a float.
float salidaCalculada(const NeuronaSim* neuronas, const ConexionSim* conexiones, std::uint16_t p);

// A general (possibly recurrent) network: one propagation is one synchronous step.
class RedNeuSim : public RedNeu {
 public:
  // Empty: no arrays, every count 0.
  RedNeuSim() = default;
  ~RedNeuSim() override;
  RedNeuSim(const RedNeuSim&) = delete;
  RedNeuSim& operator=(const RedNeuSim&) = delete;

  // Hands every neuron, then every connection (endpoints as identifiers), to destino.
  void copiar(RedNeu& destino) override;
  // Appends the neuron while there is room; 1 when taken, else 0.
  std::uint16_t add(const Neurona& origen) override;
  // Appends the connection while there is room; 1 when taken, else 0.
  std::int16_t add(const Conexion& origen) override;
  std::uint16_t numNeuronas() override { return NumNeuronas; }
  std::uint16_t numConexiones() override { return NumConexiones; }
  // Calls actionPtr with every neuron, in array order.
  virtual void cadaNeurona(iterFuncType actionPtr, void* paramList);
  // Calls actionPtr with every connection, in array order.
  virtual void cadaConexion(iterFuncType actionPtr, void* paramList);
  // The neuron with identifier i (1..NumNeuronas); a neuron of zeros otherwise.
  virtual NeuronaSim consulta(std::uint16_t i);
  // The first connection with these stored endpoints; a connection of zeros otherwise.
  virtual ConexionSim consulta(std::uint16_t desde, std::uint16_t hasta);
  // Sets the output of neuron i; out-of-range identifiers are ignored.
  virtual void cambiaSalida(std::uint16_t i, float valor);
  // Empties and resizes the connection arrays; 0, or 1 when they cannot be had.
  virtual std::uint16_t putMaxConexiones(std::uint16_t n);
  // Empties and resizes the neuron array; 0, or 1 when it cannot be had.
  virtual std::uint16_t putMaxNeuronas(std::uint16_t n);
  virtual std::uint16_t getMaxConexiones() { return MaxConexiones; }
  virtual std::uint16_t getMaxNeuronas() { return MaxNeuronas; }
  virtual std::uint16_t getNumEntradas() { return NumEntradas; }
  virtual std::uint16_t getNumSalidas() { return NumSalidas; }
  // Diagnostic dump of the whole network, pausing for a key three times.
  virtual void printOn(std::ostream& s);
  // Prepares the arrays for propagation. 0; 1 when the neurons are not numbered
  // 1..N in order or a connection names a neuron that is not there.
  virtual std::uint16_t ordena();
  // Exchanges the neurons at positions a and b, every member included.
  virtual void intercambiar(std::uint16_t a, std::uint16_t b);
  // The position of the first source of neuron i that does not stand before i,
  // or 0xFFFF; 'iden' maps identifiers to positions.
  virtual std::uint16_t verifica(std::uint16_t i, const std::uint16_t* iden);
  // One synchronous time step; the vector is ignored.
  virtual void propaga(float* vector = nullptr);
  // The output of neuron i, or 0 for an out-of-range identifier.
  virtual float consultaSalida(std::uint16_t i);

 protected:
  // The activation of the neuron at position p from the current outputs.
  float calculaSalida(std::uint16_t p) const;
  // Orders the arrays with the shared ordering; 0, or 1 when it refuses them.
  std::uint16_t ordenaComo(ModoOrden modo);

  std::unique_ptr<ConexionSim[]> Conexiones;
  std::unique_ptr<NeuronaSim[]> Neuronas;
  std::unique_ptr<std::uint16_t[]> ConexionesHasta;
  std::uint16_t NumNeuronas = 0;
  std::uint16_t NumConexiones = 0;
  std::uint16_t MaxNeuronas = 0;
  std::uint16_t MaxConexiones = 0;
  std::uint16_t NumEntradas = 0;
  std::uint16_t NumSalidas = 0;
  // Counts every change of the arrays, so that what was prepared from them is known
  // to be out of date.
  std::uint32_t Cambios = 0;
};

// A feed-forward network: inputs first, hidden neurons in dependency order, outputs
// last; one propagation is one pass.
class RedNeuSimBP : public RedNeuSim {
 public:
  RedNeuSimBP() = default;
  ~RedNeuSimBP() override;
  // Inputs first and outputs last, each in their file order, hidden neurons after
  // their sources. 0; 1 when the network has a cycle (or is numbered wrongly); the
  // network is then to be discarded.
  std::uint16_t ordena() override;
  // Sets the inputs from 'vector' when given, then computes every other neuron.
  void propaga(float* vector = nullptr) override;
  // Copies the outputs of the last NumSalidas neurons into 'vector' when given.
  virtual void salidas(float* vector);
  // The registers the last propagation used, in bits: 512 or 256 for the vector
  // pass, 0 for the plain one (no vectors allowed, or the network not ordered).
  int vectoresDelPase() const { return VectoresDelPase; }

 private:
  bool Ordenada = false;
  std::uint32_t OrdenadaEn = 0;
  int VectoresDelPase = 0;
  // The pass laid out for vector registers, prepared at the first propagation after
  // ordering (and again when the registers allowed change).
  // (shared_ptr: its type is complete only where it is prepared.)
  std::shared_ptr<simulacion::Plan> PlanVectorial;
};
