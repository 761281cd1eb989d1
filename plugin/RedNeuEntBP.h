// The training network: neurons and connections in two fixed-capacity arrays,
// ordered once after loading so that a forward pass is one sweep up the neuron
// array and a backward pass one sweep down.
//
// While it learns, the network keeps the learning state in flat arrays and writes
// it back into the element objects whenever they are looked at (accessors,
// consulta, copiar, the per-element actions). A reference to an element shows
// later learning only when it is fetched again.
#pragma once

#include <cstdint>
#include <iosfwd>
#include <memory>

#include "ConexionEnt.h"
#include "EstadoCompacto.h"
#include "NeuronaEnt.h"
#include "Object.h"
#include "RedNeu.h"

class Patrones;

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
  std::uint16_t numNeuronas() override { return NumNeuronas; }
  std::uint16_t numConexiones() override { return NumConexiones; }

  // Replaces the neuron array by 'nuevo' default neurons; 1 when out of memory.
  int putMaxNeuronas(std::uint16_t nuevo);
  // Replaces both connection arrays by 'nuevo' elements; 1 when out of memory.
  int putMaxConexiones(std::uint16_t nuevo);
  std::uint16_t getMaxNeuronas() const { return MaxNeuronas; }
  std::uint16_t getMaxConexiones() const { return MaxConexiones; }
  std::uint16_t getNumEntradas() const { return NumEntradas; }
  std::uint16_t getNumSalidas() const { return NumSalidas; }
  float getEta() const { return Eta; }
  float getAlpha() const { return Alpha; }
  void putEta(float v) { Eta = v; }
  void putAlpha(float v) { Alpha = v; }

  // Inputs first, outputs last (each in their loaded order), every hidden neuron
  // after its sources; renumbers neurons and connection ends to positions. 0 when
  // ordered, 1 when the hidden neurons form a cycle (or the neurons are not
  // numbered 1..N in order, or a record names a neuron the network does not hold).
  int ordena();
  // The first connection whose stored ends are (desde, hasta); all zeros when none.
  ConexionEnt consulta(std::uint16_t desde, std::uint16_t hasta) const;
  // Calls accion on every neuron, in array order.
  void cadaNeurona(iterFuncType accion, void* paramList);
  // Calls accion on every connection, in array order.
  void cadaConexion(iterFuncType accion, void* paramList);
  // Swaps everything held in Neuronas[a] and Neuronas[b].
  void intercambiar(std::uint16_t a, std::uint16_t b);
  // iden[desde] of the first incoming connection of position i whose source sits
  // at i or later according to iden; kSinFuente when none.
  std::uint16_t verifica(std::uint16_t i, const std::uint16_t* iden) const;
  // Diagnostic dump; waits for a character on standard input between sections.
  void printOn(std::ostream& sal);

  // The neuron at position i (i < numNeuronas()).
  NeuronaEnt& neurona(std::uint16_t i);
  const NeuronaEnt& neurona(std::uint16_t i) const;
  // The connection at index k (k < numConexiones()).
  ConexionEnt& conexion(std::uint16_t k);
  const ConexionEnt& conexion(std::uint16_t k) const;
  // Element k of the outgoing index (meaningful once ordered).
  std::uint16_t conexionHasta(std::uint16_t k) const { return ConexionesHasta[k]; }

  // Forward pass; when entradas is not null the inputs take its first values.
  void propaga(const float* entradas);
  // Backward pass against NumSalidas targets.
  void Bpropaga(const float* objetivo);
  // One learning step on every trainable weight and threshold.
  void cambiaPesos();
  // Random trainable weights and thresholds in [-1, 1], reseeded from the clock.
  void inicializaPesos();
  // Root of half the squared output error against the targets.
  float errorRMS(const float* objetivo) const;
  // Half the sum of the squared output error terms.
  float errorRMS() const;
  // The largest absolute output error against the targets.
  float errorMAX(const float* objetivo) const;

  // One online pass over 'numPatrones' rows of 'tamPatrones' values; the targets of
  // a row start at NumEntradas. Sets the mean root error and the largest error.
  void iteracion(const float* filas, std::uint16_t numPatrones, std::uint16_t tamPatrones,
                 float& errorRMS, float& errorMAX);
  // The same over a loaded pattern set.
  void iteracion(Patrones& patrones, float& errorRMS, float& errorMAX);
  // The mean root error over the rows, without learning.
  float errorGeneraliza(const float* filas, std::uint16_t numPatrones, std::uint16_t tamPatrones);
  // The same over a loaded pattern set.
  float errorGeneraliza(Patrones& patrones);

 private:
  std::uint16_t primeraSalida() const { return NumNeuronas - NumSalidas; }
  // The flat learning state, loaded from the objects when they may have changed.
  EstadoCompacto& compacto() const;
  // Writes learning done in the flat state back into the objects.
  void actualizaObjetos() const;
  // The objects are about to change: flush, then reload the flat state on next use.
  void modificaObjetos();

  std::unique_ptr<ConexionEnt[]> Conexiones;
  std::unique_ptr<NeuronaEnt[]> Neuronas;
  std::unique_ptr<std::uint16_t[]> ConexionesHasta;
  std::uint16_t NumNeuronas = 0;
  std::uint16_t NumConexiones = 0;
  std::uint16_t MaxNeuronas = 0;
  std::uint16_t MaxConexiones = 0;
  std::uint16_t NumEntradas = 0;
  std::uint16_t NumSalidas = 0;
  float Eta = 2.0f;
  float Alpha = 0.9f;

  mutable EstadoCompacto Compacto;
  mutable bool CompactoVigente = false;  // Compacto holds what the objects hold
  mutable bool ObjetosVigentes = true;   // the objects hold what Compacto holds
};
