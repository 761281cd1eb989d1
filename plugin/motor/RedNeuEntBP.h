// The training network: neurons and connections ordered once after loading so that
// a forward pass is one sweep up the neurons and a backward pass one sweep down.
//
// Everything the network holds and learns lives in one flat state (EstadoCompacto),
// on which its training kernel works. The element objects are built from that state
// when someone looks (neurona, conexion, consulta, copiar, printOn, the per-element
// actions): a NeuronaEnt or ConexionEnt in hand is a copy, and a change to it reaches
// the network only through putNeurona or putConexion.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <random>

#include "plugin/estado/ConexionEnt.h"
#include "plugin/estado/EstadoCompacto.h"
#include "plugin/estado/NeuronaEnt.h"
#include "plugin/nucleos/NucleoAgrupado.h"
#include "plugin/nucleos/NucleoCapas.h"
#include "plugin/nucleos/NucleoDiminuto.h"
#include "plugin/nucleos/NucleoEntrenamiento.h"
#include "plugin/nucleos/NucleoEscalar.h"
#include "containers/Object.h"
#include "core/RedNeu.h"

class Patrones;

namespace gradel {

class RedNeuEntBP : public RedNeu {
 public:
  // verifica's answer when no source sits at or after the neuron.
  static constexpr std::uint16_t kSinFuente = 0xFFFF;

  // No arrays, every count 0, Eta 2.0 and Alpha 0.9.
  RedNeuEntBP() = default;
  ~RedNeuEntBP() override = default;
  RedNeuEntBP(const RedNeuEntBP&) = delete;
  RedNeuEntBP& operator=(const RedNeuEntBP&) = delete;

  // Hands every neuron, then every connection with its ends turned back into IDs
  // (position + 1), to destino. Meant for an ordered network.
  void copiar(RedNeu& destino) override;
  // Stores the neuron in the next free element; 0 when full.
  std::uint16_t add(const Neurona& origen) override;
  // Stores the connection in the next free element; 0 when full.
  std::int16_t add(const Conexion& origen) override;
  std::uint16_t numNeuronas() override { return Estado.NumNeuronas; }
  std::uint16_t numConexiones() override { return Estado.NumConexiones; }

  // Replaces the neurons by room for 'nuevo' default ones; 1 when out of memory.
  int putMaxNeuronas(std::uint16_t nuevo);
  // Replaces the connections and the outgoing index by room for 'nuevo'; 1 when out
  // of memory.
  int putMaxConexiones(std::uint16_t nuevo);
  std::uint16_t getMaxNeuronas() const { return Estado.MaxNeuronas; }
  std::uint16_t getMaxConexiones() const { return Estado.MaxConexiones; }
  std::uint16_t getNumEntradas() const { return Estado.NumEntradas; }
  std::uint16_t getNumSalidas() const { return Estado.NumSalidas; }
  float getEta() const { return Estado.Eta; }
  float getAlpha() const { return Estado.Alpha; }
  void putEta(float v) { Estado.Eta = v; }
  void putAlpha(float v) { Estado.Alpha = v; }

  // Inputs first, outputs last (each in their loaded order), every hidden neuron
  // after its sources; renumbers neurons and connection ends to positions. 0 when
  // ordered, 1 when the hidden neurons form a cycle (or the neurons are not
  // numbered 1..N in order, or a record names a neuron the network does not hold).
  int ordena();
  // The first connection whose stored ends are (desde, hasta); all zeros when none.
  ConexionEnt consulta(std::uint16_t desde, std::uint16_t hasta) const;
  // Calls accion on every neuron, in array order; what it changes is kept.
  void cadaNeurona(iterFuncType accion, void* paramList);
  // Calls accion on every connection, in array order; what it changes is kept.
  void cadaConexion(iterFuncType accion, void* paramList);
  // Swaps everything held in positions a and b.
  void intercambiar(std::uint16_t a, std::uint16_t b);
  // iden[desde] of the first incoming connection of position i whose source sits
  // at i or later according to iden; kSinFuente when none.
  std::uint16_t verifica(std::uint16_t i, const std::uint16_t* iden) const;
  // Diagnostic dump; waits for a character on standard input between sections.
  void printOn(std::ostream& sal);

  // The neuron at position i (i < numNeuronas()), built from the state.
  NeuronaEnt neurona(std::uint16_t i) const { return Estado.neurona(i); }
  // The connection at index k (k < numConexiones()), built from the state.
  ConexionEnt conexion(std::uint16_t k) const { return Estado.conexion(k); }
  // Stores every member of n at position i.
  void putNeurona(std::uint16_t i, const NeuronaEnt& n);
  // Stores every member of c at index k.
  void putConexion(std::uint16_t k, const ConexionEnt& c);
  // Element k of the outgoing index (meaningful once ordered).
  std::uint16_t conexionHasta(std::uint16_t k) const { return Estado.salientes[k]; }
  // The flat state itself, for a kernel or a check beside the network's own.
  const EstadoCompacto& estado() const { return Estado; }
  // The same for an algorithm that moves the weights and thresholds itself; the
  // structure (counts, runs, order) must stay as it is.
  EstadoCompacto& estadoPesos() { return Estado; }

  // Which kernel trains the ordered network.
  enum class Nucleo {
    Automatico,  // the tiny networks' kernel on small layered networks of narrow
                 // layers, the layered kernel where it runs and pays, the grouped one
                 // elsewhere
    Agrupado,    // always the grouped kernel
    Diminuto,    // the tiny networks' kernel wherever it runs, however large the network
    Capas,       // the layered kernel wherever it runs, however small the network
    Escalar,     // the plain scalar kernel, one neuron and one connection at a time
  };
  // Chooses the kernel (automatic unless told) and prepares it again.
  void eligeNucleo(Nucleo eleccion);
  // True when the layered kernel trains the network.
  bool entrenaEnCapas() const { return Ordenada && Activo == &Capas; }
  // True when the tiny networks' kernel trains the network.
  bool entrenaDiminuto() const { return Ordenada && Activo == &Diminuto; }
  // The threads the layered kernel trains with (0, the default: one per core at
  // hand, at most four), shared by the layers of at least 'minimo' connections;
  // prepared again.
  void putHilos(unsigned hilos, std::uint32_t minimo = NucleoCapas::kMinimoParaHilos);
  // The threads that train, this one included.
  unsigned getHilos() const { return Ordenada ? Activo->hilos() : 1; }

  // Forward pass; when entradas is not null the inputs take its first values.
  void propaga(const float* entradas);
  // Backward pass against NumSalidas targets.
  void Bpropaga(const float* objetivo);
  // One learning step on every trainable weight and threshold.
  void cambiaPesos();
  // Random trainable weights and thresholds in [-1, 1], reseeded from the clock.
  void inicializaPesos();
  // The same from the generator seeded with 'semilla', so that a run can be repeated.
  void inicializaPesos(std::uint32_t semilla);
  // Root of half the squared output error against the targets.
  float errorRMS(const float* objetivo) const;
  // Half the sum of the squared output error terms.
  float errorRMS() const;
  // The largest absolute output error against the targets; NaN when an output is.
  float errorMAX(const float* objetivo) const;

  // One online pass over 'numPatrones' rows of 'tamPatrones' values; the targets of
  // a row start at NumEntradas. Sets the mean root error and the largest error, a
  // NaN or infinity in either carried through.
  void iteracion(const float* filas, std::uint16_t numPatrones, std::uint16_t tamPatrones,
                 float& errorRMS, float& errorMAX);
  // The same over a loaded pattern set.
  void iteracion(Patrones& patrones, float& errorRMS, float& errorMAX);
  // The mean root error over the rows, without learning.
  float errorGeneraliza(const float* filas, std::uint16_t numPatrones, std::uint16_t tamPatrones);
  // The same over a loaded pattern set.
  float errorGeneraliza(Patrones& patrones);

 private:
  std::uint16_t primeraSalida() const { return Estado.primeraSalida(); }

  // The structure changed through the elements: the kernel derives it again.
  void reestructura();
  // Picks the kernel for the ordered state and prepares it: the one place that
  // chooses, for every pass the network runs.
  void preparaNucleo();
  // Draws every trainable weight and threshold from 'generador', momentum memories 0.
  void sorteaPesos(std::mt19937& generador);

  EstadoCompacto Estado;
  NucleoAgrupado Agrupado{Estado};
  NucleoCapas Capas{Estado};
  NucleoDiminuto Diminuto{Estado};
  NucleoEscalar Escalar{Estado};
  // The kernel preparaNucleo chose; it trains while the network is ordered.
  NucleoEntrenamiento* Activo = &Agrupado;
  Nucleo Eleccion = Nucleo::Automatico;
  unsigned Hilos = 0;
  std::uint32_t MinimoPorHilo = NucleoCapas::kMinimoParaHilos;
  // ordena returned 0 and the structure has not been refilled since: the kernel is
  // prepared for it, and only then does the network learn.
  bool Ordenada = false;
};

}  // namespace gradel
